/*
 * Moves the selector through four steps and opens the doors where the step's season matches the
 * crystal's. An arrow press closes open doors; events in the animations then call turn, which
 * picks the step and starts the motion, and comeToRest, which ends it. A matching step shows its
 * own scenery and lets its puzzle display its progress before the doors open. Steps, flags and
 * scenery are tied together by one table of member pointers.
 */
#include "puzzles/season/season_machine.hpp"

#include <algorithm>

#include "controller/fades.hpp"
#include "dispatcher/buttons.hpp"
#include "platform/drawing/renderer.hpp"
#include "platform/scene/classes.hpp"
#include "puzzles/animation_manager.hpp"
#include "puzzles/season/season_puzzle.hpp"

namespace quendral {
namespace {

using Machine = SeasonCrystalChoose;

// The rows must keep the order of SeasonStepNumber, because stepRef indexes this table and the
// list of yaws alike.
constexpr SeasonStep stepTable[] = {
    {"Winter", "WinterSeason1Maze", "WinterSeason1Maze", &Machine::winterSeason1Completed, &Machine::winterSeason1},
    {"Nature", "NatureSeason1Maze", "SeasonLaserGun", &Machine::natureSeason1Completed, &Machine::natureSeason1},
    {"Nature", "NatureSeason2Maze", "NatureSeason2Maze", &Machine::natureSeason2Completed, &Machine::natureSeason2},
    {"Winter", "WinterSeason2Maze", "SeasonLaserGunWinter", &Machine::winterSeason2Completed, &Machine::winterSeason2},
};

void SeasonMachineSFX() {
    const Machine& machine = seasonSelector();
    // Silent before it plays, so that the fade starts from nothing.
    machine.seasonMachinesSparksAS->volume = 0;
    machine.seasonMachinesSparksAS->play();
    rig().start(StartFade(machine.seasonMachinesSparksAS, 1, 1));
    machine.seasonMachineAS->play();
}

}  // namespace

std::span<const SeasonStep> seasonSteps() { return stepTable; }

const SeasonStep* SeasonCrystalChoose::matchingStep() const {
    const SeasonStep& step = stepTable[stepRef];
    // With the season at "null" no row matches, so the doors stay shut.
    return step.season == season ? &step : nullptr;
}

bool SeasonCrystalChoose::seasonSolved() const {
    const auto solved = [&](const SeasonStep& step) { return step.season == season && this->*step.completed; };
    // Two is the number of rows for each season; "null" counts none and so is never solved.
    return std::ranges::count_if(stepTable, solved) == 2;
}

void SeasonCrystalChoose::setSeason(std::string_view word) {
    season = word;
    canBeRotated = season != "null";
    // The lights take 0 for no crystal, 1 for nature and 2 for winter.
    lights->setInt("season", !canBeRotated ? 0 : season == "Nature" ? 1 : 2);
}

void SeasonCrystalChoose::pressArrow(Animator& arrow) {
    // This only closes the doors; the step changes later, when the arrow's animation calls turn.
    if (press(arrow) && doorsOpen()) moveDoors("SeasonDoorsClose");
}

void SeasonCrystalChoose::turn(int direction) {
    if (!canBeRotated) return;
    switchScreenOff();
    setRotating(true);
    const int count = std::ssize(stepTable);
    // Adding count keeps the remainder from going negative: from step 0 to the left, (0 - 1 + 4) %
    // 4 is 3, and from 3 to the right, 8 % 4 is 0.
    stepRef = (stepRef + direction + count) % count;
    // Sets only the target angle; update brings the visible hand after it.
    selectorRef->setLocalEulerY(steps.at(stepRef));
}

// The motion and its sound end at every step, but the screen, force field and doors answer only on
// a matching one.
void SeasonCrystalChoose::comeToRest() {
    if (const SeasonStep* step = matchingStep()) {
        if (this->*step->completed) screenAnim->play("SeasonMachineScreenEnable");
        forceField->setBool("deactivate", true);
    }
    rig().start(StartFadeWithStop(seasonMachinesSparksAS, 0.3, 0));
    setRotating(false);
    SeasonMachineEnd();
}

void SeasonCrystalChoose::switchScreenOff() const {
    if (screenAnim->isIn("SeasonMachineScreenEnable")) screenAnim->play("SeasonMachineScreenDisable");
}

void SeasonCrystalChoose::SeasonMachineEnd() {
    const SeasonStep* step = matchingStep();
    if (!step) return;
    hideInteriors();  // first, because the two puzzles of a season share its scenery
    for (const auto& part : this->*step->interior) part->setActive(true);
    // The parts are active by now, so the puzzle can play its animations on them.
    puzzleAt(*step).showProgress();
    moveDoors("SeasonDoorsOpen");
}

void SeasonCrystalChoose::setRotating(bool rotating) const {
    seasonMachine->setBool("rotate", rotating);
    seasonMachineImpact->setBool("rotate", rotating);
}

void SeasonCrystalChoose::moveDoors(std::string_view state) const {
    doors->play(state);
    doors->object().get<AudioSource>().play();
}

void SeasonCrystalChoose::hideInteriors() {
    for (const SeasonStep& step : stepTable) {
        for (const auto& part : this->*step.interior) part->setActive(false);
    }
}

void SeasonCrystalChoose::onCreate() {
    if (rig().language == "Russian") destroyScreen->setMaterial(*destroyRusMaterial);
}

void SeasonCrystalChoose::onFirstFrame() { hideInteriors(); }

void SeasonCrystalChoose::update() {
    // The hand closes in a little each frame: at 0.3, a gap of 90 degrees shrinks to 27, then to
    // about 8.
    selector->setLocalEuler({0, blendAngle(selectorRef->localEuler().y, selector->localEuler().y, speed), 0});
}

REGISTER(SeasonCrystalChoose) { type.singleton(); }

EXTEND(AnimationManager) {
    type.operation("SeasonMachineSFX", SeasonMachineSFX);
    // The event shares its name with a method but runs comeToRest, which calls that method last.
    type.operation("SeasonMachineEnd", [] { seasonSelector().comeToRest(); });
    type.operation("SeasonSelectorButtons", [](AnimationManager& arrow) {
        // Any arrow other than the right one turns the selector left.
        seasonSelector().turn(arrow.name() == "SeasonSelectorRightButton" ? 1 : -1);
    });
    type.operation("SeasonSelectorButtonsBoolToFalse",
                   [](AnimationManager& arrow) { arrow.thisAnimator().setBool("pressed", false); });
}

}  // namespace quendral
