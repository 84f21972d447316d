/*
 * Writes the row of symbols into the window, and on a launch turns the laser and records the
 * puzzle. A launch, the drone's entries and a restore all reach showSolved(), where a time of 0
 * plays the turn and 1 shows it finished.
 */
#include "puzzles/temple/temple_laser_maze.hpp"

#include "controller/save_manager.hpp"
#include "platform/scene/classes.hpp"
#include "restore/restore.hpp"

namespace quendral {
namespace {

void solve(double normalizedTime) {
    instance<TempleLaserMaze>().showSolved(normalizedTime);
    progress().saveStartOrCrossroadObjects = savedFlag("TempleRoofMaze") = true;
    markSolved("TempleRoofMaze");
}

const RestoreEntry restored(RestorePhase::Doors, "Base", [] {
    if (savedBefore("TempleRoofMaze")) instance<TempleLaserMaze>().showSolved(1);
});

void solveByDrone(double normalizedTime) {
    auto& maze = instance<TempleLaserMaze>();
    // The row is counted as fully entered before solving, since the drone presses no keys.
    maze.progress = maze.sequenceLength();
    solve(normalizedTime);
}

const QuickSolutionEntry onTheRoof("TempleRoofMaze", [] { solveByDrone(0); });
const QuickSolutionEntry atTheGenerator("AfterBridgeGreenMaze", [] { solveByDrone(1); });

}  // namespace

void TempleLaserMaze::launched() {
    solve(0);
    completePuzzle("AfterBridgeGreenMaze");
}

void TempleLaserMaze::showEntered() {
    const std::vector<int>& row = completed ? sequence() : entered();
    std::string shown;
    for (int place = 0; place < sequenceLength(); ++place) {
        if (place > 0) shown += "  ";
        // Keys count from 1 and signs from 0. With 4 and 2 entered, the window shows signs 3 and 1
        // and then three question marks.
        shown += place < std::ssize(row) ? signs.at(row[place] - 1) : "?";
    }
    codeText->text = shown;
}

// The refused row stays in the window while it is red, and the window's animator empties it then.
void TempleLaserMaze::refused() { codeAnimator->play("Refused", 0, 0); }

void TempleLaserMaze::showSolved(double normalizedTime) {
    // Set before showEntered(), which would otherwise write the entered row instead of the
    // sequence.
    completed = true;
    showEntered();
    codeAnimator->play("Solved", 0, normalizedTime);
    animator("templeLaserAnim").play("LaserRotateToSensor", 0, normalizedTime);
}

REGISTER(TempleLaserMaze) {
    type.singleton();
    OPERATION(showEntered);
}

}  // namespace quendral
