// The control room's solved puzzles.
#include "puzzles/control_room/control_room.hpp"

#include "puzzles/control_room/electro_ball_maze.hpp"
#include "puzzles/control_room/scanner_machine_maze.hpp"
#include "puzzles/control_room/sound_maze.hpp"
#include "puzzles/control_room/switcher.hpp"
#include "restore/restore.hpp"

namespace quendral {
namespace {

// Each puzzle goes by its own saved flag, so any mix of solved and unsolved comes back. With a
// scanner door, the room's flag is set along with the animation, so that the two agree.
void restorePuzzles() {
    if (savedBefore("PanningMaze")) {
        instance<SoundMaze>().Completed();
        controlRoom().controlRoomScannerDoorOpened = true;
        PlayAtEnd(firstScannerDoor(), "ControlRoomScannerDoorOpen");
    }
    if (savedBefore("ScanMachineMaze")) {
        instance<ScannerMachineMaze>().showSolved();
        controlRoom().controlRoomScannerSecondDoorOpened = true;
        PlayAtEnd(secondScannerDoor(), "ControlRoomScannerDoorOpen");
    }
    if (savedBefore("SymbolsMaze")) showSymbolsSolved(1);
    if (savedBefore("SymbolsRiddleMaze")) {
        auto& riddle = instance<ControlRoomElectroBallMaze>();
        riddle.showSolved();
        PlayAtEnd(*riddle.holderAnim, "ControlRoomHolderOpen");
    }
}

// Runs only for a resume at this checkpoint, while the puzzles below come back whenever the scene
// FirstDungeon is restored.
const CheckpointEntry machines("ControlRoomSave", startSymbolMachines);
const RestoreEntry puzzles(RestorePhase::PillarsAndDungeon, "FirstDungeon", restorePuzzles);

}  // namespace
}  // namespace quendral
