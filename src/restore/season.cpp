// The season machine's solved puzzles. The selector always starts at its first step, with the doors shut.
#include "puzzles/season/season_puzzle.hpp"
#include "restore/restore.hpp"

namespace quendral {
namespace {

const RestoreEntry puzzles(RestorePhase::BaseWorld, "Base", [] {
    for (const SeasonStep& step : seasonSteps()) {
        if (savedBefore(step.puzzleKey)) puzzleAt(step).showSolved();
    }
});

}  // namespace
}  // namespace quendral
