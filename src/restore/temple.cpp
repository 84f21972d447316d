// The temple's ladder and the laser on its roof.
#include "puzzles/temple/button_timer.hpp"
#include "puzzles/temple/temple_laser_maze.hpp"
#include "restore/restore.hpp"

namespace quendral {
namespace {

const RestoreEntry puzzles(RestorePhase::Doors, "Base", [] {
    if (stored("TempleLadderActivated")) buttonTimer(3).showLadderRaised(1);
    if (savedBefore("TempleRoofMaze")) instance<TempleLaserMaze>().showSolved(1);
});

}  // namespace
}  // namespace quendral
