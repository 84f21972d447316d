/*
 * Lets a touch either move a holder up and down or turn one of three rings, and eases a released
 * ring onto one of four sides. The work is done in fixedUpdate(), whose steps share the dragged
 * ring, the stage the holder is at and the last touch movement. Sensors set the stage, and a ring
 * turns only while the holder is at its stage. Since followTouch() runs after turnRing(), a
 * movement turns the ring one step later.
 */
#include "puzzles/control_room/rotate_maze.hpp"

#include <cmath>

#include "controller/fades.hpp"
#include "platform/scene/classes.hpp"
#include "platform/ui/input.hpp"
#include "puzzles/control_room/control_room.hpp"

namespace quendral {

void RotateMaze::onLoaded() {
    // Level is used as the index into this array, so the order here has to follow it.
    rings_ = {{{"lower", lowerRotator, lowerCheck, lowerTriggerCheck, lowerRotatorAudioSource},
               {"middle", middleRotator, middleCheck, middleTriggerCheck, middleRotatorAudioSource},
               {"upper", upperRotator, upperCheck, upperTriggerCheck, upperRotatorAudioSource}}};
    holder->range = {minHolderPos, maxHolderPos};
}

void RotateMaze::onEnable() {
    for (const Ring& ring : rings_) {
        // Started and paused at once, so that unpause() in soundTurn() has a sound to resume.
        ring.sound->play();
        ring.sound->pause();
    }
}

void RotateMaze::onPointerEnter() {
    // A touch already turning a ring cannot take hold of the holder as well.
    calculate_ |= !dragged_ && rig().at({"T_ControlRoomSymbolOne", "T_ControlRoomSymbolTwo", "T_ControlRoomSymbolThree",
                                         "T_ControlRoomSymbolFour"});
}

void RotateMaze::fixedUpdate() {
    if (controlRoom().controlRoomSwitchLeft && !controlRoom().controlRoomSymbolMazeCompleted) {
        // A touch on a stopped machine must not be taken up when it starts again.
        calculate_ = false;
        for (const Ring& ring : rings_) ring.check->onMouseDrag = false;
        return;
    }
    time_ -= deltaTime();
    knockAtStops();
    const bool moved = turnRing();
    snap();
    selectRing();
    readSensors();
    followTouch();
    driveHolder();
    soundTurn(moved);
}

void RotateMaze::knockAtStops() {
    const double height = holder->object().localPosition().y;
    if (height >= maxHolderPos && std::exchange(upperSFX_, false)) upperAudioSource->play();
    if (height <= minHolderPos && std::exchange(lowerSFX_, false)) lowerAudioSource->play();
    // A stop can knock again only after the holder has moved sfxRefresh away from it, so resting
    // or trembling at the end does not repeat the sound.
    upperSFX_ |= height <= maxHolderPos - sfxRefresh;
    lowerSFX_ |= height >= minHolderPos + sfxRefresh;
}

bool RotateMaze::turnRing() {
    if (!dragged_ || dragged_->stage != stage) return false;
    dragged_->rotator->setLocalEulerY(dragged_->rotator->localEuler().y + vertical_);
    // The ring turns even by less than the threshold; the result only tells soundTurn() whether to
    // sound it.
    return std::abs(vertical_) >= movementThreshold;
}

/// 0 for none.
int RotateMaze::sideOf(Level level) const {
    // Side 1 lies across the wrap from 360 to 0 degrees and so needs two ranges. An angle just
    // above firstThreshold is side 2, while one at or below fifthThreshold gives 0, which swipe()
    // ignores.
    const double angle = rings_[level].rotator->localEuler().y;
    if ((angle > fifthThreshold && angle < firstThreshold) || angle > fourthThreshold) return 1;
    if (angle > thirdThreshold) return 4;
    if (angle > secondThreshold) return 3;
    return angle > firstThreshold ? 2 : 0;
}

void RotateMaze::snap() {
    // One ring is eased in each step, upper first, then lower, then middle. Its swipe flag stays
    // set until a ring is dragged again.
    if (rings_[Upper].swipe) {
        UpperSwipe(sideOf(Upper));
    } else if (rings_[Lower].swipe) {
        LowerSwipe(sideOf(Lower));
    } else if (rings_[Middle].swipe) {
        MiddleSwipe(sideOf(Middle));
    }
}

void RotateMaze::swipe(Level level, int toSide) {
    const double sides[] = {side1, side2, side3, side4};
    if (toSide < 1 || toSide > std::ssize(sides)) return;
    Object& rotator = *rings_[level].rotator;
    rotator.setLocalEulerY(blendAngle(rotator.localEuler().y, sides[toSide - 1], deltaTime() * 10));
    // Only the ring of the right stage reports its side.
    if (rings_[level].stage == rightStage) side = toSide;
}

void RotateMaze::selectRing() {
    for (const Level level : {Lower, Upper, Middle}) {
        if (calculate_ || !std::exchange(rings_[level].check->onMouseDrag, false)) continue;
        dragged_ = &rings_[level];
        return;
    }
}

void RotateMaze::readSensors() {
    for (const Ring& ring : rings_) {
        if (std::exchange(ring.sensor->enteredTrigger, false)) stage = ring.stage;
    }
    // Exits are read after entries, so if both come in one step the stage ends as "null" and the
    // lamps go out.
    for (const Ring& ring : rings_) {
        if (std::exchange(ring.sensor->exitedTrigger, false)) stage = "null";
    }
    holderLamps->setActive(stage != "null");
}

void RotateMaze::followTouch() {
    if (input().touchCount() == 0) return;
    if (input().touch(0).over()) return endTouch();
    if (input().touch(0).phase == TouchPhase::Began || !(calculate_ || dragged_)) return;

    // The first movement of a touch is measured from its own position, giving an offset of 0
    // instead of a jump from where the last touch ended.
    if (std::exchange(firstTime_, false)) touchReference_ = input().pointer();
    const Vec2 touchOffset = input().pointer() - std::exchange(touchReference_, input().pointer());
    if (calculate_) {
        // The names run across the finger's direction: moving up or down sets horizontal_, which
        // drives the holder, and moving sideways sets vertical_, which turns the ring. From y 100
        // to 104 gives -4 * speed.
        horizontal_ = -touchOffset.y * speed;
    } else {
        // Stops the easing, which would otherwise pull against the finger.
        for (Ring& ring : rings_) ring.swipe = false;
        vertical_ = -touchOffset.x * symbolsSpeed;
    }
}

void RotateMaze::endTouch() {
    if (Ring* released = std::exchange(dragged_, nullptr)) {
        silence(*released);
        released->swipe = true;
    }
    calculate_ = false;
    horizontal_ = vertical_ = 0;
    firstTime_ = true;
}

void RotateMaze::driveHolder() {
    if (useGravity) holder->addForce({0, gravity * holder->mass, 0});
    holder->addForce(object().up() * (horizontal_ * holderSpeed));
    holderManipulator->addTorque(object().forward() * horizontal_);
}

void RotateMaze::soundTurn(bool moved) {
    if (!dragged_) return;
    if (moved && std::exchange(firstAudio_, false)) {
        dragged_->sound->unpause();
        // Cancels a pending StopAudioSources(), which would pause the sound just resumed.
        stopAllRoutines();
        start(StartFade(dragged_->sound, audioFadeTime, 1));
    }
    // Stillness is judged only once time_ has run out, so a short halt in the turning does not cut
    // the sound.
    if (time_ > 0) return;
    if (moved) {
        time_ = stillCheckTime;
    } else {
        silence(*dragged_);
    }
}

void RotateMaze::silence(const Ring& ring) {
    firstAudio_ = true;
    stopAllRoutines();
    start(StartFade(ring.sound, audioFadeTime, 0));
    start(StopAudioSources());
}

Routine RotateMaze::StopAudioSources() {
    // Leaves time for the fade-out; an audioFadeTime above two seconds would be cut off by the
    // pause.
    co_await seconds(2);
    for (const Ring& ring : rings_) ring.sound->pause();
}

REGISTER(RotateMaze) {
    OPERATION(LowerRotate);
    OPERATION(MiddleRotate);
    OPERATION(UpperRotate);
}

}  // namespace quendral
