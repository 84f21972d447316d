// Holds the table of puzzles against the scenes, the zones' quick solutions and the scripts' counts.
#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "aids/hints/puzzle_table.hpp"
#include "aids/hints/quick_solution.hpp"
#include "controller/stored_flags.hpp"
#include "game_fixture.hpp"

namespace quendral {
namespace {

/// The keys of a list of playthrough/support/counts.lua.
std::set<std::string> listed(const std::string& name) {
    std::ifstream file(COUNTS_FILE);
    std::stringstream text;
    text << file.rdbuf();
    const std::string all = text.str();
    std::smatch found;
    std::set<std::string> keys;
    if (!std::regex_search(all, found, std::regex("\\b" + name + " = \\{([^}]*)\\}"))) return keys;
    const std::string list = found[1];
    const std::regex quoted("\"(\\w+)\"");
    for (auto key = std::sregex_iterator(list.begin(), list.end(), quoted); key != std::sregex_iterator(); ++key) {
        keys.insert((*key)[1]);
    }
    return keys;
}

// A quick solution that lacks its entry or its targets is no fault in play: the drone just offers none.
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
}

TEST(PuzzleRows, AreListedForTheScripts) {
    const auto compare = [](const std::string& list, auto has) {
        const std::set<std::string> keys = listed(list);
        std::set<std::string> rows;
        for (const Puzzle& row : allPuzzles()) {
            if (has(row)) rows.emplace(row.key);
        }
        for (const std::string& key : rows) EXPECT_TRUE(keys.contains(key)) << key << " is not in the list " << list;
        for (const std::string& key : keys)
            EXPECT_TRUE(rows.contains(key)) << key << " of the list " << list << " is no such row";
    };
    compare("quick_solutions", [](const Puzzle& row) { return !row.flight.targets.empty(); });
    compare("hints", [](const Puzzle& row) { return !row.hint.pictures.empty(); });
    compare("rests", [](const Puzzle& row) { return !row.hint.until.empty(); });
}

// A hint's pictures are its own puzzle's: a row that names another's would show that one's answer over its text.
TEST(PuzzleRows, ShowPicturesOfTheirOwn) {
    std::map<std::string_view, std::string_view> shownBy;
    for (const Puzzle& puzzle : allPuzzles()) {
        if (puzzle.hint.pictures.empty()) continue;
        const auto [first, added] = shownBy.emplace(puzzle.hint.pictures, puzzle.key);
        EXPECT_TRUE(added) << puzzle.key << "'s hint shows " << first->second << "'s pictures, \""
                           << puzzle.hint.pictures << "\"";
    }
}

// Scripts and world files reach a row's flags by name, and no two flags share a stored key.
TEST_F(RealGame, DeclaresTheFlagsThatThePuzzlesRowsName) {
    game.loadSceneNow(1);
    std::set<std::string_view> keys;
    for (const StoredFlag& flag : storedFlags()) EXPECT_TRUE(keys.insert(flag.key).second) << flag.key;
    for (const Puzzle& puzzle : allPuzzles()) {
        EXPECT_TRUE(puzzle.flag.empty() || hints().findField(puzzle.flag)) << puzzle.flag;
        for (std::size_t which = 0; which < puzzle.saved.size(); ++which) {
            const Saved& saved = puzzle.saved[which];
            EXPECT_TRUE(progress().findField(saved.field)) << saved.field;
            EXPECT_TRUE(keys.insert(saved.key).second) << saved.key;
            EXPECT_FALSE(progress().field<bool>(saved.field)) << saved.field;
            savedFlag(puzzle.key, which) = true;
            EXPECT_TRUE(progress().field<bool>(saved.field)) << saved.field;
        }
    }
}

// Asking for a flag that a row does not list is a fault, and writes none of the flags that follow it.
TEST(PuzzleRows, RefuseAFlagThatTheRowDoesNotList) {
    TemporaryFolder data;
    std::vector<std::string> faults;
    Engine game({.worldFolder = defaultWorldFolder(),
                 .dataFolder = data.path(),
                 .onFault = [&](const std::string& fault) { faults.push_back(fault); }});
    game.loadSceneNow(1);
    const std::pair<std::string_view, std::size_t> asked[] = {
        {"FirstHouseLightsMaze", 2}, {"AfterBridgeGreenMaze", 0}, {"NoSuchMaze", 0}};
    for (const auto& [key, which] : asked) {
        faults.clear();
        savedFlag(key, which) = true;
        EXPECT_FALSE(savedBefore(key, which)) << key;
        EXPECT_EQ(faults.size(), 2U) << key;
    }
    for (const Puzzle& puzzle : allPuzzles()) {
        for (const Saved& saved : puzzle.saved) EXPECT_FALSE(progress().field<bool>(saved.field)) << saved.field;
    }
}

}  // namespace
}  // namespace quendral
