/*
 * Turns the lever's angle into the height of the door, where a lower y means further open. While
 * the lever is dragged, fixedUpdate moves the door at a speed set by the angle; on release,
 * onPointerUp decides whether the door goes on by itself, the pull is refused, and the lever
 * swings back to 0. `doorPosition` is the working height and is copied to Door1, so code that
 * moves the door must change that field too.
 */
#include "puzzles/meadow/lever.hpp"

#include <algorithm>
#include <cmath>

#include "aids/hints/hint_manager.hpp"
#include "controller/rotate_cam.hpp"
#include "controller/save_manager.hpp"
#include "platform/scene/classes.hpp"
#include "platform/scene/engine.hpp"
#include "puzzles/meadow/meadow_room.hpp"

namespace quendral {
namespace {

constexpr double stop = 60;
/// Less than this is a touch, not a pull.
constexpr double leastPull = 5;

}  // namespace

void RotateControllerForLever::onCreate() {
    doorPosition = Door1->localPosition();
    closedHeight_ = doorPosition.y;
}

// The knock sounds once per arrival: `shouldPlayAudio` is cleared at the stop and set again only
// when the lever has left it.
void RotateControllerForLever::knockAtStop() {
    const bool atStop = std::abs(oldRotation.z) == stop;
    auto& knock = object().get<AudioSource>();
    if (atStop && shouldPlayAudio && !knock.isPlaying()) knock.play();
    shouldPlayAudio = !atStop;
}

void RotateControllerForLever::openByItself() {
    // `fast` lets the solved puzzle be reported and saved once, though this runs on each update
    // while the door opens.
    if (std::exchange(fast, false)) {
        completePuzzle("DiamondReplaceMaze");
        progress().saveStartOrCrossroadObjects = progress().door1Opened = true;
    }
    doorPosition.y = moveTowards(doorPosition.y, openHeight, 7 * deltaTime());
    Door1->setLocalPosition(doorPosition);
}

void RotateControllerForLever::fixedUpdate() {
    measure(object());
    if (shouldDoRotateTo0 && swingToward(0)) shouldDoRotateTo0 = false;

    const bool powered = meadow().rightRockEngineActivated;
    if (dragStep(object(), {0, -1}, -stop, stop)) {
        knockAtStop();
        if (!powered) return;
        Door1->setLocalPosition(doorPosition);
        // The speed grows with the angle up to 20 degrees: at 10 the door moves 2 units a second,
        // at 20 or more it moves 4, against 7 when it opens by itself.
        const double speedUp = std::min(std::abs(oldRotation.z), 20.0);
        const double end = oldRotation.z < 0 ? closedHeight_ : openHeight;
        doorPosition.y = moveTowards(doorPosition.y, end, deltaTime() * speedUp * 0.2);
    } else if (powered && !isRotating && (doorPosition.y <= middleHeight || pulledHome_)) {
        openByItself();
    }
}

void RotateControllerForLever::fallShort() {
    animator("LeverRefused").play("Refused", 0, 0);
    sound("LeverRefused").play();
}

void RotateControllerForLever::onPointerUp() {
    const bool wasHeld = std::exchange(isRotating, false);
    const bool powered = meadow().rightRockEngineActivated;
    // Must precede `opens`, so that a release at the lower stop counts at once, even with the door
    // still above the middle.
    if (powered && oldRotation.z == stop) pulledHome_ = true;
    const bool opens = powered && (pulledHome_ || doorPosition.y <= middleHeight);
    // With `leastPull` at 5, letting go at 3 is ignored, while letting go at 30 is refused if the
    // door will not open and is not open yet. This also holds with the engine off.
    if (wasHeld && oldRotation.z >= leastPull && !opens && !doorIsOpen()) fallShort();
    if (angle == 0) return;
    shouldDoRotateTo0 = true;
    // Cleared last, because the tests above still need the angle at which the lever was let go.
    oldRotation.z = 0;
}

REGISTER(RotateControllerForLever) { type.singleton(); }

}  // namespace quendral
