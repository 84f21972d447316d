// The temple's ladder.
#include "puzzles/temple/button_timer.hpp"
#include "restore/restore.hpp"

namespace quendral {
namespace {

const RestoreEntry ladder(RestorePhase::Doors, "Base", [] {
    if (stored("TempleLadderActivated")) buttonTimer(3).showLadderRaised(1);
});

}  // namespace
}  // namespace quendral
