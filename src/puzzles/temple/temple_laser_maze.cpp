#include "puzzles/temple/temple_laser_maze.hpp"

#include "aids/hints/hint_manager.hpp"
#include "controller/save_manager.hpp"
#include "platform/scene/classes.hpp"

namespace quendral {
namespace {

constexpr int sequence[] = {4, 2, 1, 4, 3};
constexpr int sequenceLength = std::size(sequence);

void solve(int presses, double normalizedTime) {
    auto& maze = instance<TempleLaserMaze>();
    maze.progress = presses;
    maze.showSolved(normalizedTime);
    progress().saveStartOrCrossroadObjects = progress().templeLaserMazeCompleted = true;
    markSolved("TempleRoofMaze");
}

const QuickSolutionEntry onTheRoof("TempleRoofMaze", [] { solve(sequenceLength, 0); });
const QuickSolutionEntry atTheGenerator("AfterBridgeGreenMaze", [] { solve(sequenceLength, 1); });

}  // namespace

void TempleLaserMaze::press(int button) {
    progress = progress < sequenceLength && sequence[progress] == button ? progress + 1 : 0;
    animator("templeLaserMazeAnim").setBool("button" + std::to_string(button) + "Pressed", true);
}

void TempleLaserMaze::launch() {
    animator("templeLaserMazeAnim").setBool("launchButtonPressed", true);
    if (progress != sequenceLength) {
        progress = 0;
        return;
    }
    solve(sequenceLength + 1, 0);
    completePuzzle("AfterBridgeGreenMaze");
}

void TempleLaserMaze::showSolved(double normalizedTime) {
    completed = true;
    animator("templeLaserAnim").play("LaserRotateToSensor", 0, normalizedTime);
}

REGISTER(TempleLaserMaze) { type.singleton(); }

}  // namespace quendral
