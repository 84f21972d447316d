// A sensor on a trigger collider. It only sets its flags; its owner reads and clears them.
#pragma once

#include <functional>
#include <string_view>

#include "platform/scene/component.hpp"

namespace quendral {

class OnTriggerEnterCheck : public Component {
public:
    FIELD(bool, enteredTrigger);  ///< An obstacle or a "StageChangeTrigger" was entered.
    FIELD(bool, exitedTrigger);   ///< A "StageChangeTrigger" was left.
    FIELD(bool, finished);        ///< The "FinishLine" was entered.

    void onTriggerEnter(Object& other) override;
    void onTriggerExit(Object& other) override;
};

/// A puzzle that acts at once on a contact enters its rule from its own file; it is given the other collider's name:
///
///     const SensorRule treeStages("Dungeon", [](std::string_view entered) { ... });
class SensorRule {
public:
    SensorRule(std::string_view zone, std::function<void(std::string_view)> onEnter);
};

}  // namespace quendral
