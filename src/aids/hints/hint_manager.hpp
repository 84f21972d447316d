// Which puzzle the player stands at, and which are solved.
#pragma once

#include "platform/scene/scene.hpp"

namespace quendral {

class HintManager : public Component {
public:
    FIELD(std::string, currentMaze, "DiamondReplaceMaze");
    FIELD(std::string, currentMazeTrue, "DiamondReplaceMaze");
};

enum class Help;

/// The player has come to a puzzle: the drone offers its help while the puzzle is unsolved.
inline void offerPuzzle(std::string_view, Help) {}

}  // namespace quendral
