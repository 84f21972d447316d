// The yellow diamond.
#include "aids/items/item_rows.hpp"
#include "puzzles/portals/yellow_diamond_maze.hpp"

namespace quendral {
namespace {

// Lets the yellow diamond be picked up at T_YellowDiamond, but only while the yellow diamond maze
// counts as completed.
const ItemsEntry portals([] {
    return ItemRows{.finds = {{.item = "yellowDiamond", .at = "T_YellowDiamond", .speed = 4, .when = [] {
                                   return yellowDiamondMaze().completed;
                               }}}};
});

}  // namespace
}  // namespace quendral
