// Holds the table of puzzles against the scenes and against the zones' quick solutions.
#include <set>

#include "aids/hints/puzzle_table.hpp"
#include "aids/hints/quick_solution.hpp"
#include "controller/stored_flags.hpp"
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

// Scripts and world files reach a row's flags by name, and no two flags share a stored key.
TEST_F(RealGame, DeclaresTheFlagsThatThePuzzlesRowsName) {
    game.loadSceneNow(1);
    std::set<std::string_view> keys;
    for (const StoredFlag& flag : storedFlags()) EXPECT_TRUE(keys.insert(flag.key).second) << flag.key;
    for (const Puzzle& puzzle : allPuzzles()) {
        EXPECT_TRUE(puzzle.flag.empty() || hints().findField(puzzle.flag)) << puzzle.flag;
        if (puzzle.saved.field.empty()) continue;
        EXPECT_TRUE(progress().findField(puzzle.saved.field)) << puzzle.saved.field;
        EXPECT_TRUE(keys.insert(puzzle.saved.key).second) << puzzle.saved.key;
        savedFlag(puzzle.key) = true;
        EXPECT_TRUE(progress().field<bool>(puzzle.saved.field)) << puzzle.saved.field;
    }
}

}  // namespace
}  // namespace quendral
