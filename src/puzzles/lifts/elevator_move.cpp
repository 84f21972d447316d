/*
 * While activate is set, each update holds the player still on the base and moves it one step
 * along a single axis. arrive() ends the ride and flips max, so the next one goes the other way.
 */
#include "puzzles/lifts/elevator_move.hpp"

#include <cmath>

#include "controller/rotate_cam.hpp"
#include "platform/animation/camera_shaker.hpp"
#include "platform/paths/path_follower.hpp"
#include "platform/scene/classes.hpp"
#include "puzzles/lifts/lifts.hpp"

namespace quendral {
namespace {

// The first three values also index a Vec3, so None has to be ruled out before they are used.
enum Axis { X, Y, Z, None };

}  // namespace

// If several flags are set, Y wins over X, and X over Z.
int ElevatorMove::axis() const {
    if (transformByY) return Y;
    if (transformByX) return X;
    return transformByZ ? Z : None;
}

void ElevatorMove::showAtMaximum() {
    if (axis() == None) return;
    Vec3 place = elevatorBase->localPosition();
    place[axis()] = maxElevatorTransform;
    elevatorBase->setLocalPosition(place);
    // The next ride then goes down to the minimum.
    max = false;
}

void ElevatorMove::onLoaded() { elevatorAnim = object().get<Animator>(); }

void ElevatorMove::update() {
    if (!activate) return;
    RotateCam& player = rig();
    player.follower->stop();
    player.rotateAtoB = false;
    player.changeByY = true;
    if (player.mainCharacter->parent() != elevatorBase.get()) player.mainCharacter->setParent(elevatorBase.get());
    // Without an axis the player is still held, but no arrival follows to clear activate.
    if (axis() == None) return;

    const double target = max ? maxElevatorTransform : minElevatorTransform;
    Vec3 place = elevatorBase->localPosition();
    place[axis()] = moveTowards(place[axis()], target, elevatorSpeed);
    // Near enough counts as there, but it is set down on the stop itself, where the walks back to that end arrive.
    const bool there = std::abs(place[axis()] - target) < 0.5;
    if (there) place[axis()] = target;
    elevatorBase->setLocalPosition(place);
    if (there) arrive();
}

void ElevatorMove::arrive() {
    RotateCam& player = rig();
    endLiftRide(elevatorName);
    player.camShaker->shakeOnce(16, 16, 0, 0.2);
    activate = false;
    // Usually the way back opens on arrival at the maximum. With backShouldWorkEnable2, or on a Z
    // lift, it opens at the minimum: there max is false and backAtMinimum true, so they differ.
    const bool backAtMinimum = backShouldWorkEnable2 || axis() == Z;
    if (max != backAtMinimum) player.backShouldWork = true;
    player.PlaySomeSound("metalHitSound");
    player.lastCollider = max ? upLastCollider : downLastCollider;
    // Flipped last, because the lines above still need the end just reached.
    max = !max;
}

REGISTER(ElevatorMove) {}

}  // namespace quendral
