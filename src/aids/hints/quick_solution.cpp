/*
 * Runs the quick solutions in two stages. Entries fill one map from puzzle key to effect and
 * availability test; QuickSolution() then marks the current puzzle solved and sends the drone off,
 * and droneArrived() closes the overlay and lets HintyHelp() apply the effect behind the flash.
 * Both stages look the solution up afresh through hints().currentMaze, and hintyActivated keeps a
 * second flight from starting meanwhile.
 */
#include "aids/hints/quick_solution.hpp"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "aids/hints/overlays.hpp"
#include "aids/hints/puzzle_table.hpp"
#include "aids/photo/gallery_view_mode.hpp"
#include "dispatcher/area.hpp"

namespace quendral {
namespace {

struct Solution {
    Action effect;
    Test available;
};

std::map<std::string_view, Solution>& solutions() {
    // A local static is built on first use, so entries made by static initialisers in any source
    // file find the map ready. Its keys are views, so their text must outlive it.
    static std::map<std::string_view, Solution> entered;
    return entered;
}

const Solution* currentSolution() {
    const std::string& key = hints().currentMaze;
    return hasQuickSolutionHere(key) ? &solutions().at(key) : nullptr;
}

void fly(const DroneFlight& flight) {
    LerpItemsTransforms& mover = hintMover();
    for (const DroneTarget& target : flight.targets) {
        // The first target that suits the viewpoint wins, so the order of the targets matters.
        if (target.at.anyOr(rig().lastCollider)) return mover.moveTo(thing(target.id), flight.speed);
    }
    mover.moveTo(*mover.transformTarget, mover.transformSpeed);
}

}  // namespace

QuickSolutionEntry::QuickSolutionEntry(std::string_view key, Action effect, Test available) {
    if (!solutions().try_emplace(key, std::move(effect), std::move(available)).second) {
        throw std::logic_error("the quick solution " + std::string(key) + " is entered twice");
    }
}

bool hasQuickSolutionHere(std::string_view key) {
    const Puzzle* puzzle = findPuzzle(key);
    // With no targets any_of gives false, so an entered effect alone is not enough.
    return puzzle && solutions().contains(key) &&
           std::ranges::any_of(puzzle->flight.targets, [](const DroneTarget& target) { return findNamed(target.id); });
}

bool quickSolutionAtHand() {
    const Solution* solution = currentSolution();
    return solution && holds(solution->available);
}

void HintManager::QuickSolution() {
    // Runs before the checks, so a refused request is recorded too.
    recordUse();
    if (hintyActivated || !overlayOpen() || !quickSolutionAtHand()) return;
    const DroneFlight& flight = findPuzzle(currentMaze)->flight;
    markSolved(currentMaze);
    for (const std::string_view other : flight.alsoSolves) markSolved(other);
    animator("camDroneHolderAnim").play("CamDroneAppearing");
    offsetForHinty = flight.tolerance;
    hintyActivated = true;
    fly(flight);
}

void droneArrived() {
    closeHintOverlay();
    hints().hintyActivated = false;
    hints().HintyHelp();
}

void HintManager::HintyHelp() {
    const Solution* solution = currentSolution();
    if (!solution) return;
    hintyActivated = false;
    animator("solutionHidingFlashAnim").play("SolutionHideCanvasFlash", 0, 0);
    animator("camDroneAnim").play("SolutionHideFlash", 0, 0);
    markSolved(currentMaze);
    solution->effect();
    leavePuzzle();
}

}  // namespace quendral
