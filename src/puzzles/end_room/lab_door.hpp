// A door with a keypad. Its counted buttons open it, in any order, if nothing else is tapped in between.
#pragma once

#include <array>
#include <span>

#include "controller/save_manager.hpp"
#include "platform/drawing/renderer.hpp"

namespace quendral {

class LabDoor : public Component {
public:
    FIELD(int, desiredProgress);
    FIELD(int, currentProgress);
    FIELD(std::vector<Ref<Renderer>>, buttons);  ///< The counted ones first, in their order.
    FIELD(Ref<Renderer>, doorSensor);
    FIELD(Ref<Material>, redMaterial);
    FIELD(Ref<Material>, greenMaterial);
    FIELD(Ref<Animator>, doorAnim);
    FIELD(Ref<Animator>, rotationAnim);
    FIELD(bool, opened);  ///< It has sunk far enough to walk through.

    LabDoor();

    bool isPressed(std::size_t button) const { return activated_[button]; }
    /// Says whether that completes the code.
    bool press(std::size_t button);
    void reset();
    void showOpen();

private:
    std::array<bool, 8> activated_{};
};

struct CodeDoor {
    std::string_view name;  ///< Of its object.
    std::string_view script;
    std::string_view viewpoint;
    Names counted;
    bool SaveManager::*flag;

    LabDoor& door() const { return named<LabDoor>(script); }
};

std::span<const CodeDoor> codeDoors();

/// Every tap in the zone counts for one door at most, and resets the others.
void offerToKeypads(std::string_view tap);

/// Puts a door's leaf where its opening leaves it.
void sinkDoor(Animator& doorAnim);

}  // namespace quendral
