// The control room's solved puzzles.
#include "puzzles/control_room/control_room.hpp"

#include "puzzles/control_room/electro_ball_maze.hpp"
#include "puzzles/control_room/scanner_machine_maze.hpp"
#include "puzzles/control_room/sound_maze.hpp"
#include "puzzles/control_room/switcher.hpp"
#include "restore/restore.hpp"

namespace quendral {
namespace {

void restorePuzzles() {
    if (stored("SoundMazeCompleted")) {
        instance<SoundMaze>().Completed();
        controlRoom().controlRoomScannerDoorOpened = true;
        PlayAtEnd(firstScannerDoor(), "ControlRoomScannerDoorOpen");
    }
    if (stored("ScannerMachineMazeCompleted")) {
        instance<ScannerMachineMaze>().showSolved();
        controlRoom().controlRoomScannerSecondDoorOpened = true;
        PlayAtEnd(secondScannerDoor(), "ControlRoomScannerDoorOpen");
    }
    if (stored("SymbolMazeCompleted")) showSymbolsSolved(1);
    if (stored("ControlRoomMazeCompleted")) {
        auto& riddle = instance<ControlRoomElectroBallMaze>();
        riddle.showSolved();
        PlayAtEnd(*riddle.holderAnim, "ControlRoomHolderOpen");
    }
}

const CheckpointEntry machines("ControlRoomSave", startSymbolMachines);
const RestoreEntry puzzles(RestorePhase::PillarsAndDungeon, "FirstDungeon", restorePuzzles);

}  // namespace
}  // namespace quendral
