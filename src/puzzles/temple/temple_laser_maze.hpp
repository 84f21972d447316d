// The laser on the temple's roof. Five presses and the launch button turn it onto the sensor beyond the bridge.
#pragma once

#include "puzzles/laser_maze.hpp"

namespace quendral {

class TempleLaserMaze : public LaserMaze {
public:
    TempleLaserMaze() : LaserMaze("templeLaserMazeAnim", {4, 2, 1, 4, 3}) {}

    /// Turns the laser onto the sensor, starting that far into the turn.
    void showSolved(double normalizedTime);

private:
    void launched() override;
};

}  // namespace quendral
