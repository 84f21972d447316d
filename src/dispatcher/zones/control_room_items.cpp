// The last electro ball, in its holder behind the riddle.
#include "aids/items/item_rows.hpp"
#include "puzzles/control_room/control_room.hpp"

namespace quendral {
namespace {

const ItemsEntry ball([] {
    return ItemRows{.finds = {{.item = "electroBallDungeon5", .at = "T_ControlRoomCenter", .speed = 25, .when = [] {
                                   return controlRoom().controlRoomElectroBallMazeCompleted;
                               }}}};
});

}  // namespace
}  // namespace quendral
