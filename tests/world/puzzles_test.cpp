// Holds the table of puzzles against the scenes and against the zones' quick solutions.
#include <set>

#include "aids/hints/puzzle_table.hpp"
#include "aids/hints/quick_solution.hpp"
#include "game_fixture.hpp"

namespace quendral {
namespace {

// A quick solution that lacks its entry or its targets is no fault in play: the drone just shows no signal.
TEST_F(RealGame, HasEveryQuickSolutionInOneScene) {
    std::multiset<std::string_view> entered;
    for (int index = 0; index < sceneCount; ++index) {
        game.loadSceneNow(index);
        for (const Puzzle& puzzle : allPuzzles()) {
            if (!hasQuickSolutionHere(puzzle.key)) continue;
            entered.insert(puzzle.key);
            for (const DroneTarget& target : puzzle.flight.targets) EXPECT_TRUE(findNamed(target.id)) << target.id;
        }
    }
    for (const Puzzle& puzzle : allPuzzles()) {
        EXPECT_EQ(entered.count(puzzle.key), puzzle.flight.targets.empty() ? 0U : 1U) << puzzle.key;
    }
    EXPECT_EQ(entered.size(), 29U);
}

}  // namespace
}  // namespace quendral
