// What a save keeps of the hints. A key is only ever written true, so nothing solved is lost by saving.
#include <algorithm>

#include "aids/hints/puzzle_table.hpp"
#include "platform/storage/store.hpp"
#include "restore/restore.hpp"

namespace quendral {
namespace {

// "PanningMaze" gives "PanningMazeUnlocked" here and "PanningMazeCompleted" below, so renaming a
// key in the table cuts it off from what existing saves hold.
std::string unlockedKey(const Puzzle& puzzle) { return std::string(puzzle.key) + "Unlocked"; }
std::string completedKey(const Puzzle& puzzle) { return std::string(puzzle.key) + "Completed"; }

const SaveEntry save(SaveStep::Hints, {}, [] {
    store().setString("currentMaze", hints().currentMaze);
    for (const Puzzle& puzzle : allPuzzles()) {
        // Rows such as MusicMaze leave neither key in the store.
        if (puzzle.kept == Kept::Nothing) continue;
        if (std::ranges::count(hints().unlockedMazes, puzzle.key) > 0) store().setBool(unlockedKey(puzzle), true);
        if (solved(puzzle.key)) store().setBool(completedKey(puzzle), true);
    }
});

const RestoreEntry currentPuzzle(RestorePhase::CurrentPuzzle, {},
                                 [] { hints().currentMaze = store().getString("currentMaze"); });

const RestoreEntry record(RestorePhase::Hints, {}, [] {
    for (const Puzzle& puzzle : allPuzzles()) {
        if (puzzle.kept == Kept::Nothing) continue;
        if (stored(unlockedKey(puzzle))) hints().unlockedMazes.emplace_back(puzzle.key);
        // A UseOnly puzzle such as ActivatorBridgeMaze gets its use back but is not marked as
        // solved here. This calls markSolved because completePuzzle would also clear the
        // `currentMaze` that the entry above restores.
        if (puzzle.kept == Kept::Both && stored(completedKey(puzzle))) markSolved(puzzle.key);
    }
});

}  // namespace
}  // namespace quendral
