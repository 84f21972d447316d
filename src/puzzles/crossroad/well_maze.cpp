/*
 * Counts right presses and, at the full count, lights the lamp and records the puzzle; a restore
 * lights it without recording.
 */
#include "puzzles/crossroad/well_maze.hpp"

#include "aids/hints/hint_manager.hpp"
#include "controller/save_manager.hpp"
#include "platform/scene/classes.hpp"
#include "restore/restore.hpp"

namespace quendral {
namespace {

constexpr int answer[] = {0, 1, 0};
constexpr int presses = std::size(answer);

void recordSolved() {
    progress().saveStartOrCrossroadObjects = savedFlag("WellMaze") = true;
    completePuzzle("WellMaze");
}

const QuickSolutionEntry quickly("WellMaze", [] {
    instance<WellMaze>().showSolved();
    recordSolved();
});

const RestoreEntry restored(RestorePhase::Doors, "Base", [] {
    if (savedBefore("WellMaze")) instance<WellMaze>().showSolved();
});

}  // namespace

void WellMaze::pressed(int button) {
    if (rightPresses == presses) return;
    // A wrong press may still be the first of a new try: 0, 0, 1, 0 counts 1, 1, 2, 3 and solves
    // it, while 0, 1, 1 drops to 0.
    rightPresses = answer[rightPresses] == button ? rightPresses + 1 : (answer[0] == button ? 1 : 0);
    if (rightPresses < presses) return;
    showSolved();
    recordSolved();
}

void WellMaze::showSolved() {
    rightPresses = presses;
    lamp->setActive(true);
}

REGISTER(WellMaze) { type.singleton(); }

}  // namespace quendral
