// The meadow's three doors.
#include "puzzles/meadow/lever.hpp"
#include "puzzles/meadow/rock_door.hpp"
#include "restore/restore.hpp"

namespace quendral {
namespace {

const RestoreEntry doors(RestorePhase::Doors, "Base", [] {
    if (stored("WrongRockDoorOpened")) wrongRockDoor().showOpen();
    if (stored("RightRockDoorOpened")) rightRockDoor().showOpen();
    if (stored("Door1Opened")) {
        auto& lever = instance<RotateControllerForLever>();
        lever.Door1->setLocalY(RotateControllerForLever::openHeight);
        lever.setEnabled(false);
    }
});

}  // namespace
}  // namespace quendral
