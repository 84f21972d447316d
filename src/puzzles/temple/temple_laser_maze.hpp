// The laser on the temple's roof. Five presses and the launch button turn it onto the sensor beyond the bridge.
#pragma once

#include "platform/ui/text.hpp"
#include "puzzles/laser_maze.hpp"

namespace quendral {

class TempleLaserMaze : public LaserMaze {
public:
    TempleLaserMaze() : LaserMaze("templeLaserMazeAnim", {4, 2, 1, 4, 3}, Row::Shown) {}

    FIELD(std::vector<std::string>, signs);  ///< On the keys, from the first.
    FIELD(Ref<Text>, codeText);              ///< The window over the keys, with a place for each symbol.
    FIELD(Ref<Animator>, codeAnimator);      ///< Lights the window red for a refused launch, green once launched.

    /// Turns the laser onto the sensor, starting that far into the turn.
    void showSolved(double normalizedTime);
    /// Writes the row into the window, or the sequence once launched.
    void showEntered() override;

private:
    void launched() override;
    void refused() override;
};

}  // namespace quendral
