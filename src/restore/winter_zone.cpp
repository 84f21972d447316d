// The winter zone. Its powers are not stored: the timing puzzles give theirs again as they complete themselves.
#include "puzzles/winter/ice_maze.hpp"
#include "puzzles/winter/timing_sliders.hpp"
#include "restore/restore.hpp"

namespace quendral {
namespace {

const RestoreEntry iceMachine(RestorePhase::Doors, "WinterZone", [] {
    for (TimingSliders* puzzle : timingPuzzles()) {
        if (stored(std::string(puzzle->kind().key) + "Completed")) puzzle->showSolved();
    }
    if (!stored("WinterZoneIceMazeCompleted")) return;
    showIceMachineSolved();
    instance<IceMaze>().completed = true;
    PlayAtEnd(*instance<IceMaze>().mechAnim, "WarmUp");
});

}  // namespace
}  // namespace quendral
