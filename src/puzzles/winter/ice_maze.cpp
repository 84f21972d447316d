/*
 * Runs the ice machine, whose two halves travel along numbered steps. The left total grows through
 * addLeftPower(), which moves its half at once; the right total counts the switches that are on,
 * and play() moves that half only when the totals match. Both moves only shift a target object:
 * WinterMech::update() draws the halves after their targets, clears processing when both have
 * arrived and calls Completed() when both stand at the last step. The drone and a restore set the
 * halves there directly.
 */
#include "puzzles/winter/ice_maze.hpp"

#include "dispatcher/buttons.hpp"
#include "platform/drawing/renderer.hpp"
#include "platform/scene/classes.hpp"
#include "puzzles/animation_manager.hpp"
#include "puzzles/effects/mech_rotation.hpp"
#include "puzzles/winter/timing_sliders.hpp"
#include "restore/restore.hpp"

namespace quendral {
namespace {

constexpr std::string_view puzzleKey = "WinterZoneIceMaze";
constexpr double arrived = 0.1;

/// One pulse for each step gained, each higher than the last.
Routine pulses(Ref<AudioSource> generators, int count) {
    // A gain of 3 sounds at pitches 1, 1.1 and 1.2, a second apart.
    for (int pulse = 0; pulse < count; ++pulse) {
        generators->pitch = 1 + 0.1 * pulse;
        generators->play();
        co_await seconds(1);
    }
}

/// Moves a half toward its target, and says whether it is there.
bool follow(Object& mech, const Object& target, double share) {
    mech.setLocalPosition(blend(mech.localPosition(), target.localPosition(), share));
    // Arrival is judged on x alone, the axis along which the targets are sent.
    return QuendralStandartFunctions::MyApproximation(mech.localPosition().x, target.localPosition().x, arrived);
}

const QuickSolutionEntry quick(puzzleKey, [] {
    showIceMachineSolved();
    instance<IceMaze>().Completed();
    for (const TimingSliders* puzzle : timingPuzzles()) savedFlag(puzzle->kind().key) = true;
});

}  // namespace

void IceMaze::addLeftPower(int power) {
    progressLeft += power;
    showPowers();
    const auto& halves = instance<WinterMech>();
    // A total above lastStep is kept, but it sends the half nowhere.
    if (progressLeft <= WinterMech::lastStep) advance(*halves.leftMech, *halves.leftMechTransform, progressLeft);
}

// The index runs from 0 to 3 and is not checked; 0 is the first switch.
void IceMaze::toggleSwitch(int index) {
    bool& on = *std::array{&scr1enabled, &scr2enabled, &scr3enabled, &scr4enabled}[index];
    on = !on;
    progressRight += on ? 1 : -1;
    std::array{scr1, scr2, scr3, scr4}[index]->setMaterial(named<Material>(on ? "switcherOn" : "switcherOff"));
    rig().PlaySomeSound("screenTouchSound");
    showPowers();
}

void IceMaze::play() {
    // While a move is under way the button does not even go down, as press() is not reached.
    if (processing || !press(*playButtonAnim)) return;
    processing = true;
    if (completed || solved(puzzleKey)) return;  // also while the ice is still melting

    auto& halves = instance<WinterMech>();
    // Two zeros would match, so an empty side is turned away before the totals are compared.
    if (progressLeft == 0 || progressRight == 0) {
        processing = false;
    } else if (progressLeft != progressRight) {
        Deactivaton();
        halves.sendBothTo(0);
    } else if (!halves.standsAt(*halves.rightMech, progressRight)) {
        advance(*halves.rightMech, *halves.rightMechTransform, progressRight);
    }
}

void IceMaze::advance(const Object& mech, Object& target, int step) {
    const auto& halves = instance<WinterMech>();
    int gained = step;
    // Steps already climbed are not sounded again: going to 3 from rest at 1 gives 2 pulses, and
    // to 4 from 3 gives 1. A half that stands at neither place gets the full number.
    for (const int rest : {1, 3}) {
        if (rest < step && halves.standsAt(mech, rest)) gained -= rest;
    }
    start(pulses(generatorsAS, gained));
    target.setLocalX(halves.steps.at(step));
}

void IceMaze::showPowers() {
    int level = 0;
    for (const auto* gears : {&gears1, &gears2, &gears3, &gears4}) {
        // With 2 on the left, levels 0 and 1 run and light up while 2 and 3 stay off. The gears
        // follow the left total only.
        runGears(*gears, level < progressLeft);
        leftLamps.at(level)->setActive(level < progressLeft);
        rightLamps.at(level)->setActive(level < progressRight);
        ++level;
    }
}

void IceMaze::Deactivaton() {
    for (TimingSliders* puzzle : timingPuzzles()) puzzle->undo();
    // Only the left total is emptied; the switches stay as set, so progressRight still counts
    // them.
    progressLeft = 0;
    processing = false;
    showPowers();
    deactivationAS->play();
}

void IceMaze::Completed() {
    completePuzzle(puzzleKey);
    progress().winterZoneIceMazeCompleted = true;
    mechAnim->play("WarmUp");
}

bool WinterMech::standsAt(const Object& mech, int step, double tolerance) const {
    return QuendralStandartFunctions::MyApproximation(mech.localPosition().x, steps.at(step), tolerance);
}

void WinterMech::sendBothTo(int step) {
    leftMechTransform->setLocalX(steps.at(step));
    rightMechTransform->setLocalX(steps.at(step));
}

void WinterMech::update() {
    const bool leftThere = follow(*leftMech, *leftMechTransform, speed);
    const bool rightThere = follow(*rightMech, *rightMechTransform, speed);
    if (ft && standsAt(*leftMech, lastStep, arrived) && standsAt(*rightMech, lastStep, arrived)) {
        // Lowered first, so that later frames with both halves at the last step do not complete
        // the puzzle again.
        ft = false;
        instance<IceMaze>().Completed();
    }
    if (leftThere && rightThere) instance<IceMaze>().processing = false;
}

void showIceMachineSolved() {
    auto& halves = instance<WinterMech>();
    halves.sendBothTo(WinterMech::lastStep);
    // The halves are put onto their targets outright, so update() has no distance left to cover.
    halves.leftMech->setLocalPosition(halves.leftMechTransform->localPosition());
    halves.rightMech->setLocalPosition(halves.rightMechTransform->localPosition());
    for (TimingSliders* puzzle : timingPuzzles()) puzzle->showSolved();
}

REGISTER(IceMaze) { type.singleton(); }
REGISTER(WinterMech) { type.singleton(); }

EXTEND(AnimationManager) {
    // Completed() records the key at once, but this flag waits for the operation.
    type.operation("IceMazeCompleted", [] { instance<IceMaze>().completed = true; });
}

namespace {

const RestoreEntry restored(RestorePhase::Doors, "WinterZone", [] {
    if (!stored("WinterZoneIceMazeCompleted")) return;
    showIceMachineSolved();
    instance<IceMaze>().completed = true;
    PlayAtEnd(*instance<IceMaze>().mechAnim, "WarmUp");
});

}  // namespace
}  // namespace quendral
