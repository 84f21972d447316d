// What the rig knows of the nursery.
#pragma once

#include "controller/rotate_cam.hpp"

namespace quendral {

struct NurseryRoom : Extension {
    FIELD(bool, nurseryDoorOpened);
    FIELD(bool, nurseryTreeMazeCompleted);
    FIELD(bool, rightSwitchActivated, true);  ///< It still feeds the green diamond's force field.
    FIELD(bool, leftSwitchActiveted, true);
    FIELD(bool, nurserySwitchesDeactivated);
};

/// The ladder has its three stairs back.
bool ladderIsWhole();

/// Shows both of the generator's switches off and the force field down, from that normalised time of their clips.
void showGeneratorOff(double normalizedTime);

}  // namespace quendral
