/*
 * Lets a lid follow the drag and, once let go, swings it shut or open. onPointerUp only picks the
 * swing by setting flags; fixedUpdate carries it out step by step and, through recordOpen, marks
 * the lid open in the saved progress. showOpen sets the lid at its resting angle directly, for a
 * lid that is to stand open without being dragged.
 */
#include "puzzles/meadow/rock_door.hpp"

#include "controller/rotate_cam.hpp"
#include "controller/save_manager.hpp"
#include "controller/stage.hpp"
#include "platform/scene/classes.hpp"

namespace quendral {
namespace {

constexpr double wrongRockRest = 130;
/// The right rock's door is pulled toward both 0 and -110, and the two pulls balance here.
constexpr double rightRockRest = 127.6;

}  // namespace

RockDoor& wrongRockDoor() { return instance<RockDoor>("RotateControllerForDimondDoor"); }
RockDoor& rightRockDoor() { return instance<RockDoor>("RotateControllerForDimondDoor2"); }

void RockDoor::showOpen() {
    shouldDoRotateTo110 = isOpened = true;
    object().setLocalEuler({0, 0, rightRock ? rightRockRest : wrongRockRest});
}

// Runs on each update of an opening swing, so whatever should happen once is guarded: the sound by
// `isOpened`, the marker by `FT`. The sound must therefore be asked for before `isOpened` is set.
void RockDoor::recordOpen() {
    if (!isOpened) rig().PlaySomeSound("lidOpen");
    if (std::exchange(FT, false)) show(rightRock ? "T_InspectDimondDoor2" : "T_InspectDimondDoor");
    animator(rightRock ? "secondHint2" : "secondHint").setBool("start", false);
    isOpened = progress().saveStartOrCrossroadObjects = true;
    (rightRock ? progress().rightrockDoorOpened : progress().wrongRockDoorOpened) = true;
}

void RockDoor::fixedUpdate() {
    measure(object());
    if (shouldDoRotateTo0 && swingToward(0)) shouldDoRotateTo0 = false;
    // The right lid settles where its two pulls balance and not at its target of -110, so standing
    // at that rest is what counts as the end of its swing.
    if (shouldDoRotateTo110 && !(rightRock && samePoint(object().localEuler(), {0, 0, rightRockRest}))) {
        recordOpen();
        if (swingToward(rightRock ? -110 : wrongRockRest) && rightRock) shouldDoRotateTo110 = false;
    }
    dragStep(object(), {0, 1}, 0, 110);
    lift->setActive(!isOpened);
}

void RockDoor::onPointerUp() {
    isRotating = false;
    // The wrong rock's lid let go at 50 falls back to 0, and at 100 it swings open. The right one
    // at 100 passes both tests, so it is pulled both ways at once and comes to rest at
    // `rightRockRest`.
    if (rightRock ? angle > -96 : angle > 0 && angle < 96) {
        shouldDoRotateTo0 = true;
        oldRotation.z = 0;
    }
    if (angle > (rightRock ? 91 : 97)) {
        shouldDoRotateTo110 = true;
        oldRotation.z = rightRock ? -110 : 110;
    }
}

REGISTER(RockDoor) {
    type.variant("RotateControllerForDimondDoor", [](RockDoor&) {});
    type.variant("RotateControllerForDimondDoor2", [](RockDoor& door) { door.rightRock = true; });
}

}  // namespace quendral
