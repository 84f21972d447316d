// What the rig knows of the temple.
#pragma once

#include "controller/rotate_cam.hpp"

namespace quendral {

struct TempleRoom : Extension {
    // The lift stands at its top, and its button now sends it down.
    FIELD(bool, elevatorUsed);
    FIELD(bool, elevator1Used);
    FIELD(bool, templeLadderActivated);
};

inline TempleRoom& temple() { return room<TempleRoom>(); }

/// Starts the fade behind which the player takes the few rungs between a lift's top and its floor.
void fadeToOtherFloor(bool upward);

}  // namespace quendral
