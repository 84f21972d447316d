#include "puzzles/control_room/control_room.hpp"

#include "aids/hints/hint_manager.hpp"
#include "platform/drawing/renderer.hpp"
#include "platform/scene/classes.hpp"

namespace quendral {

void recordControlRoomPuzzle(std::string_view key) {
    completePuzzle(key);
    progress().saveDungeonObjects = savedFlag(key) = true;
}

void lightLamps(const Object& row, int count) {
    for (Object* lamp : row.children()) lamp->setActive(count-- > 0);
}

EXTEND(RotateCam) { type.extension<ControlRoom>(); }

}  // namespace quendral
