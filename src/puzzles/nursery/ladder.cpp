// The ladder to the nursery's gallery lacks three stairs.
#include <algorithm>

#include "aids/hints/hint_manager.hpp"
#include "aids/items/item_rows.hpp"
#include "puzzles/nursery/nursery_room.hpp"

namespace quendral {
namespace {

struct Stair {
    std::string_view item;
    std::string_view place;
};

constexpr Stair stairs[] = {{"firstStair", "FirstStair"}, {"secondStair", "SecondStair"}, {"thirdStair", "ThirdStair"}};

const QuickSolutionEntry quickSolution("NurseryLadderMaze", [] {
    // Stairs already picked are skipped: with the first one picked, only the second and third are
    // laid.
    for (const Stair& stair : stairs) {
        if (!itemOf(stair.item).picked()) layItem(itemOf(stair.item), stair.place);
    }
});

}  // namespace

// A stair counts only in its own place, so one laid in another's place, or not laid at all, leaves
// the ladder incomplete.
bool ladderIsWhole() {
    return std::ranges::all_of(stairs,
                               [](const Stair& stair) { return itemOf(stair.item).record().place == stair.place; });
}

}  // namespace quendral
