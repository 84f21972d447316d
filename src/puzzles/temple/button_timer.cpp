/*
 * Counts the presses of a floor's button and acts on the total once the time runs out. press()
 * restarts a countdown that update() runs down; at zero Results() compares the count with
 * rightAmount and refuses it, starts the lift or raises the ladder. The temple's flags hold
 * whether a lift is up, and a press on such a lift skips the count and sends it down. For a lift,
 * press() also bars the way back until the count is refused or later steps allow it again.
 */
#include "puzzles/temple/button_timer.hpp"

#include "controller/save_manager.hpp"
#include "platform/scene/classes.hpp"
#include "platform/scene/engine.hpp"
#include "puzzles/temple/temple_room.hpp"

namespace quendral {
namespace {

// The last three fields serve a lift, so the ladder's row leaves them at their defaults.
struct Floor {
    const char* timer;
    const char* button;
    const char* pressClip;
    const char* liftFoot = "";
    const char* liftRising = "";
    double fadeAfter = 0;
};

constexpr Floor floors[] = {
    {"ButtonTimerMech", "T_TempleElevatorButton", "ActivateOnElevator", "T_ToTheTempleElevator", "TempleElevatorUP",
     1.4},
    {"ButtonTimerMech1", "T_TempleElevatorButton1", "ActivateOnElevator2", "T_ToTheTempleElevator1",
     "TempleElevator1UP", 2},
    {"ButtonTimerMech2", "T_TempleElevatorButton2", "ActivateOnElevator3"},
};

// The table starts at 0, so floor 3 reads floors[2]; only 1 to 3 are valid.
const Floor& rowOf(int floor) { return floors[floor - 1]; }

// Gives null when the second lift's handler is not found, and ride() then does nothing.
Object* liftOf(int floor) {
    if (floor == 1) return findNamed("Elevator1");
    const Object* handler = findNamed("ELEVATORHandler");
    return handler ? &handler->child(0) : nullptr;
}

}  // namespace

ButtonTimer& buttonTimer(int floor) { return instance<ButtonTimer>(rowOf(floor).timer); }

void armTempleButton(int floor, bool armed) {
    if (floor == 1) {
        thing(rowOf(floor).button).setActive(armed);
    } else {
        setCollider(rowOf(floor).button, armed);
    }
}

// Hands out a reference so that callers can set the flag through it. Only floors 1 and 2 have a
// lift, so callers check servesLift() first; floor 3 would get the second lift's flag.
bool& ButtonTimer::liftIsUp() const { return floor == 1 ? temple().elevatorUsed : temple().elevator1Used; }

void ButtonTimer::playPress(Animator& on) const { on.play(rowOf(floor).pressClip, 0, 0); }

void ButtonTimer::press() {
    // The button takes no further press until it is armed again, as operations such as
    // "ElevatorFirstFloorButtontriggerToTrue" do.
    armTempleButton(floor, false);
    if (servesLift()) {
        rig().backShouldWork = false;
        if (liftIsUp()) return sendLiftDown();
        rig().advCamAllowed = false;
    }
    amountOfTime = 2;
    startTimer = true;
    ++timesPressed;
    playPress(*buttonAnimator);
    // The count is shown as it runs, and stays on the bar when it is judged.
    countText->text = sign + " × " + std::to_string(timesPressed);
    resultAnimator->play("Counting", 0, 0);
    showTimeLeft();
}

void ButtonTimer::showTimeLeft() const {
    Object& strip = *timeLeft;
    strip.setActive(startTimer);
    Vec3 scale = strip.localScale();
    // The full 2 seconds give a scale of 1 and half a second gives 0.25; max keeps a frame that
    // overruns zero from turning the strip inside out.
    scale.x = std::max(amountOfTime, 0.0) / 2;
    strip.setLocalScale(scale);
}

void ButtonTimer::update() {
    if (!startTimer) return;
    // The sound starts on the first frame of a count, not on each press; Results() sets the flag
    // again for the next count.
    if (std::exchange(firstTime, false)) audioSource->play();
    amountOfTime -= deltaTime();
    if (amountOfTime > 0) return showTimeLeft();
    // Cleared before the strip is drawn, because showTimeLeft() hides the strip by this flag.
    startTimer = false;
    showTimeLeft();
    Results();
}

void ButtonTimer::Results() {
    audioSource->stop();
    firstTime = true;
    rig().rotateAtoB = false;
    // The count is emptied whichever way it is judged, so the next press starts again from 1.
    if (std::exchange(timesPressed, 0) != rightAmount) return refuse();

    armTempleButton(floor, false);
    resultAnimator->play(rightAnimation, 0, 0);
    if (servesLift()) {
        startLift();
    } else {
        raiseLadder();
    }
}

void ButtonTimer::refuse() {
    resultAnimator->play(wrongAnimation, 0, 0);
    // The ladder's count lets the player leave, and from a lift's top the only way back is down.
    const bool stillHere = servesLift() || (rig().at("TempleThirdFloor") && rig().raycastAllowed);
    if (stillHere) rig().backShouldWork = rig().advCamAllowed = true;
}

void ButtonTimer::startLift() {
    invoke("SceneChange", rowOf(floor).fadeAfter);
    rig().lastCollider = rowOf(floor).liftRising;
    liftIsUp() = true;
}

void ButtonTimer::sendLiftDown() {
    rig().lastCollider = rowOf(floor).liftFoot;
    liftIsUp() = false;
    playPress(*resultAnimator);
    ride(elevatorDownAnimation);
}

void ButtonTimer::rideUp() { ride(elevatorUpAnimation); }

void ButtonTimer::ride(const std::string& clip) {
    Object* lift = liftOf(floor);
    if (!lift) return;
    // The player becomes a child of the lift before the clip starts, so the lift carries them
    // along.
    rig().mainCharacter->setParent(lift);
    buttonAnimator->play(clip, 1, 0);
}

void ButtonTimer::SceneChange() const {
    if (floor == 1) show("T_ToTheTempleElevator1");
    fadeToOtherFloor(true);
}

void ButtonTimer::raiseLadder() {
    AudioSource& source = sound("backUpSfxAudioSource");
    source.clip = named<AudioClip>("ladderActivationSound");
    source.volume = 0.6;
    source.play();
    progress().saveStartOrCrossroadObjects = progress().templeLadderActivated = true;
    showLadderRaised(0);
}

// A time of 0 plays the whole rise, as raiseLadder() asks; 1 would show the ladder already up.
void ButtonTimer::showLadderRaised(double normalizedTime) {
    show("T_ToTheTempleRoof");
    temple().templeLadderActivated = true;
    buttonAnimator->play(ladderActivationAnimation, 1, normalizedTime);
}

REGISTER(ButtonTimer) {
    OPERATION(SceneChange);
    // The variants take their names from the same table that buttonTimer() looks them up by, so
    // the two cannot drift apart.
    for (const int floor : {1, 2, 3}) {
        type.variant(rowOf(floor).timer, [floor](ButtonTimer& timer) { timer.floor = floor; });
    }
}

}  // namespace quendral
