// The nature zone's two lasers. The right one, once launched, wakes the left one, which cuts the plants off the ladder.
#pragma once

#include "puzzles/laser_maze.hpp"

namespace quendral {

struct NatureZoneRoom : Extension {
    FIELD(bool, natureZoneCompleted);  ///< The ladder is clear.
};

class NatureZoneLaserMaze : public LaserMaze {
public:
    NatureZoneLaserMaze() : LaserMaze("natureZoneLaserMazeAnim", {4, 2, 4, 2}) {}

    /// Skips to the end of the cutting.
    void showSolved();

private:
    void launched() override;
};

}  // namespace quendral
