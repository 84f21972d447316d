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

void TempleLaserMaze::showSolved(double normalizedTime) {
    completed = true;
    animator("templeLaserAnim").play("LaserRotateToSensor", 0, normalizedTime);
}

REGISTER(TempleLaserMaze) { type.singleton(); }

}  // namespace quendral
