/*
 * Recolours a season puzzle's crystals, compares them with their targets and records the result.
 * Completed() saves the solution, plays the selector's clip and counts the puzzle, while
 * showSolved() gives the crystals their targets, counts the puzzle and poses the rest. Both go
 * through count(), whose flag on the season selector lets a puzzle raise the diamond bar once
 * only. Colour changes pass through recolour(), which keeps a crystal's word and its material in
 * step.
 */
#include "puzzles/season/season_puzzle.hpp"

#include <algorithm>

#include "aids/hints/hint_manager.hpp"
#include "platform/drawing/renderer.hpp"
#include "puzzles/season/laser_gun.hpp"
#include "puzzles/season/purple_diamond_progress_bar.hpp"
#include "restore/restore.hpp"

namespace quendral {
namespace {

QuickSolutionEntry quickSolutionOf(SeasonStepNumber number) {
    const SeasonStep& step = seasonSteps()[number];
    // The entry keeps a reference to the step, so the table behind seasonSteps() has to outlive
    // it.
    return {step.puzzleKey, [&step] {
                // This already counts the puzzle, so the count() inside Completed() finds the flag
                // set and the bar rises by one, not two.
                puzzleAt(step).showSolved();
                puzzleAt(step).Completed();
            }};
}

const QuickSolutionEntry quickSolutions[] = {quickSolutionOf(WinterButtons), quickSolutionOf(NatureGun),
                                             quickSolutionOf(NatureButtons), quickSolutionOf(WinterGun)};

// The selector always starts at its first step, with the doors shut.
const RestoreEntry restored(RestorePhase::BaseWorld, "Base", [] {
    for (const SeasonStep& step : seasonSteps()) {
        if (savedBefore(step.puzzleKey)) puzzleAt(step).showSolved();
    }
});

}  // namespace

SeasonPuzzle::SeasonPuzzle(SeasonStepNumber step, std::vector<Crystal> crystals)
    : crystals_(std::move(crystals)), step_(seasonSteps()[step]) {
    for (Crystal& crystal : crystals_) {
        declare(crystal.name + "Crystal", crystal.renderer);
        declare(crystal.name + "CrystalColor", crystal.colour);
    }
}

// With no crystals this is true, as all_of holds for an empty range.
bool SeasonPuzzle::ColorsCheck() const { return std::ranges::all_of(crystals_, &Crystal::isRight); }

void SeasonPuzzle::Completed() const {
    markSolved(step_.puzzleKey);
    savedFlag(step_.puzzleKey) = true;
    seasonSelector().screenAnim->play("SeasonMachineScreenEnable");
    count();
}

void SeasonPuzzle::showSolved() {
    for (Crystal& crystal : crystals_) recolour(crystal, crystal.target);
    count();
    showProgress();
}

/// The drone, or a shot that was still in flight, can complete a puzzle for a second time.
void SeasonPuzzle::count() const {
    if (std::exchange(seasonSelector().*step_.completed, true)) return;
    auto& bar = instance<PurpleDiamondProgressBar>();
    ++bar.progress;
    bar.Progress();
}

void SeasonPuzzle::recolour(Crystal& crystal, std::string_view colour) const {
    const LaserGun::Hue* hue = palette().findHue(colour);
    if (!hue) return;
    crystal.renderer->setMaterial(*hue->material);
    crystal.colour = hue->word;
}

// Paints each crystal from the word its field holds after loading, so that the material agrees
// with it.
void SeasonPuzzle::onLoaded() {
    for (Crystal& crystal : crystals_) recolour(crystal, crystal.colour);
}

}  // namespace quendral
