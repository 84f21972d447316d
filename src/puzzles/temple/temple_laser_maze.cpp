#include "puzzles/temple/temple_laser_maze.hpp"

#include "platform/scene/classes.hpp"

namespace quendral {

REGISTER(TempleLaserMaze) { type.singleton(); }

}  // namespace quendral
