// Turns a gear steadily while it is enabled.
#pragma once

#include "platform/scene/component.hpp"

namespace quendral {

class MechRotation : public Component {
public:
    FIELD(Ref<Object>, mechToRotate);
    FIELD(double, speed, 2);  ///< In 30 degrees a second.
    FIELD(bool, direction);   ///< True turns the negative way.
    FIELD(bool, selfRotate);
    FIELD(bool, randomDirection);
    FIELD(std::string, axis, "Y");

    void onEnable() override;
    void update() override;
};

void runGears(const std::vector<Ref<MechRotation>>& gears, bool running);

}  // namespace quendral
