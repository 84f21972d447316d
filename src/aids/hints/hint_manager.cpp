/*
 * Keeps a solved flag for each puzzle row and the two names of the puzzle at hand, and sets which
 * help the rig allows. Offering an unsolved puzzle sets both names and the help; completing it
 * sets the flag and clears `currentMaze`, while `currentMazeTrue` goes on naming it.
 */
#include "aids/hints/hint_manager.hpp"

#include <algorithm>

#include "aids/hints/puzzle_table.hpp"
#include "controller/rotate_cam.hpp"
#include "platform/scene/classes.hpp"
#include "platform/scene/engine.hpp"

namespace quendral {
namespace {

// Null for an unknown key, which is reported, and silently null for a row without a flag name, so
// such a puzzle never counts as solved.
bool* completedFlag(std::string_view key) {
    const Puzzle* puzzle = findPuzzle(key);
    if (!puzzle) reportFault("there is no puzzle '" + std::string(key) + "'");
    return puzzle && !puzzle->flag.empty() ? &hints().solvedFlag(*puzzle) : nullptr;
}

}  // namespace

// The array has its final size, all false, before declare is handed references into it.
HintManager::HintManager() : solved_(std::make_unique<bool[]>(allPuzzles().size())) {
    for (const Puzzle& row : allPuzzles()) {
        if (!row.flag.empty()) declare(std::string(row.flag), solvedFlag(row));
    }
}

HintManager::~HintManager() = default;

// The index comes from the row's address, so the row must be the one in allPuzzles() and not a
// copy: the second row gives 1.
bool& HintManager::solvedFlag(const Puzzle& row) { return solved_[&row - allPuzzles().data()]; }

HintManager& hints() { return instance<HintManager>(); }

void HintManager::recordUse() {
    if (std::ranges::count(unlockedMazes, currentMazeTrue) == 0) unlockedMazes.push_back(currentMaze);
}

bool solved(std::string_view key) {
    const bool* flag = completedFlag(key);
    return flag && *flag;
}

void offerPuzzle(std::string_view key, Help help) {
    // Set even when the puzzle is solved; `currentMaze` and the allowed help then stay as they
    // were.
    hints().currentMazeTrue = key;
    if (!solved(key)) setPuzzle(key, help);
}

void setPuzzle(std::string_view key, Help help) {
    hints().currentMaze = hints().currentMazeTrue = key;
    allowHelp(help);
}

void allowHelp(Help help) {
    if (help == Help::AsBefore) return;
    // HintOnly gives true here and false below, QuickOnly the reverse, and Both true twice.
    rig().hintSolutionCanBeUsed = help != Help::QuickOnly;
    rig().quickSolutionCanBeUsed = help != Help::HintOnly;
}

void leavePuzzle() { hints().currentMaze = noPuzzle; }

void markSolved(std::string_view key) {
    if (bool* flag = completedFlag(key)) *flag = true;
}

void completePuzzle(std::string_view key) {
    markSolved(key);
    leavePuzzle();
}

REGISTER(HintManager) {
    type.singleton();
    OPERATION(HintSolution);
    OPERATION(HintSolutionExit);
    OPERATION(QuickSolution);
    OPERATION(HintyHelp);
}

}  // namespace quendral
