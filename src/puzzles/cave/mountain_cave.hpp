// What the rig knows of the mountain cave, and what the cave's machines ask of each other.
#pragma once

#include "controller/rotate_cam.hpp"

namespace quendral {

class MechRotation;

struct MountainCave : Extension {
    FIELD(int, pickaxeMazeProgress, 1);  ///< One more than the pickaxes in the slots.
    FIELD(bool, pickaxeMazeCompleted);
    FIELD(bool, secondMinigameActivated);
    FIELD(bool, secondMinigameCompleted);
    FIELD(bool, thirdMinigameCompleted);
    FIELD(bool, finalDoorOpened);
    FIELD(std::vector<Ref<MechRotation>>, finalDoorGears);
};

inline MountainCave& cave() { return room<MountainCave>(); }

/// Powers the final door for good if both controllers hold a diamond and the third minigame is won.
void checkFinalDoorPower();
void closeFinalDoor();

}  // namespace quendral
