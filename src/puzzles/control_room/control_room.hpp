// The rig's state in the control room, and what its four puzzles have in common.
#pragma once

#include "controller/rotate_cam.hpp"
#include "controller/save_manager.hpp"
#include "restore/restore.hpp"

namespace quendral {

struct ControlRoom : Extension {
    FIELD(bool, controlRoomScannerDoorOpened);
    FIELD(bool, controlRoomScannerSecondDoorOpened);
    FIELD(bool, controlRoomSwitchLeft);  ///< The ring machines are stopped for a check.
    FIELD(int, controlRoomSymbolProgress);
    FIELD(bool, controlRoomSymbolMazeCompleted);
    FIELD(bool, controlRoomElectroBallMazeCompleted);
    FIELD(std::vector<Ref<Renderer>>, controlRoomLeftRenderers);  ///< Row by row.
};

inline ControlRoom& controlRoom() { return room<ControlRoom>(); }

inline Animator& firstScannerDoor() { return animator("controlRoomFirstScannerDoorAnim"); }
inline Animator& secondScannerDoor() { return animator("controlRoomSecondScannerDoorAnim"); }

/// Tells the hint drone and the next save that a puzzle is solved.
void recordControlRoomPuzzle(std::string_view key);

/// The restore of a puzzle that opens a scanner door: a load that finds it solved shows it so, with its door open.
RestoreEntry restoreScannerDoor(std::string_view puzzle, Action showSolved, Animator& (*door)(),
                                bool ControlRoom::*opened,
                                std::source_location where = std::source_location::current());

/// Shows the first `count` children of a row of lamps.
void lightLamps(const Object& row, int count);

}  // namespace quendral
