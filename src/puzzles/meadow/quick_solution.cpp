// The drone opens both rocks, starts the right one's engine and lets the first door down.
#include "aids/hints/hint_manager.hpp"
#include "controller/rotate_cam.hpp"
#include "controller/save_manager.hpp"
#include "puzzles/meadow/lever.hpp"
#include "puzzles/meadow/meadow_room.hpp"
#include "puzzles/meadow/rock_door.hpp"

namespace quendral {
namespace {

const QuickSolutionEntry firstDoor("DiamondReplaceMaze", [] {
    instance<RotateControllerForLever>().doorPosition.y = RotateControllerForLever::openHeight;
    meadow().rightRockEngineActivated = true;
    rightRockDoor().showOpen();
    wrongRockDoor().showOpen();
    SaveManager& saved = progress();
    saved.saveStartOrCrossroadObjects = saved.door1Opened = saved.wrongRockDoorOpened = saved.rightrockDoorOpened =
        true;
});

}  // namespace
}  // namespace quendral
