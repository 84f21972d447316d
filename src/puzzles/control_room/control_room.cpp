/*
 * Gives the control room's puzzles one way to record a win, restore a scanner door and light
 * lamps.
 */
#include "puzzles/control_room/control_room.hpp"

#include "aids/hints/hint_manager.hpp"
#include "platform/drawing/renderer.hpp"
#include "platform/scene/classes.hpp"

namespace quendral {

void recordControlRoomPuzzle(std::string_view key) {
    completePuzzle(key);
    progress().saveDungeonObjects = savedFlag(key) = true;
}

// The door is passed as a function, so its animator is looked up during the load and not when the
// entry is built.
RestoreEntry restoreScannerDoor(std::string_view puzzle, Action showSolved, Animator& (*door)(),
                                bool ControlRoom::*opened, std::source_location where) {
    const auto restore = [=] {
        if (!savedBefore(puzzle)) return;
        showSolved();
        controlRoom().*opened = true;
        PlayAtEnd(door(), "ControlRoomScannerDoorOpen");
    };
    return RestoreEntry(RestorePhase::PillarsAndDungeon, "FirstDungeon", restore, 0, where);
}

void lightLamps(const Object& row, int count) {
    // A count of 2 lights two lamps and turns the rest off; 0 turns all off.
    for (Object* lamp : row.children()) lamp->setActive(count-- > 0);
}

EXTEND(RotateCam) { type.extension<ControlRoom>(); }

}  // namespace quendral
