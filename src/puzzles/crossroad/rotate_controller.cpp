/*
 * Turns the hatch with the finger and, on release, picks the end to which fixedUpdate() carries it
 * on. The two flags set in onPointerUp() mark that swing and block a new grip while it lasts.
 */
#include "puzzles/crossroad/rotate_controller.hpp"

#include "platform/physics/collider.hpp"
#include "platform/scene/classes.hpp"

namespace quendral {

void RotateController::onLoaded() {
    scriptOwnerName = name();
    thisCollider = object().get<Collider>();
}

void RotateController::setWithinReach(bool within) { thisCollider->setEnabled(within && !shouldDoRotateToMax); }

bool RotateController::stepToward(double degrees) {
    const Vec3 target{0, 0, degrees};
    const Vec3 reached = moveTowards({0, 0, angle}, target, lerpSpeed);
    rotateTransform->setLocalEuler(reached);
    return samePoint(reached, target);
}

void RotateController::fixedUpdate() {
    // The angle has to be fresh, as stepToward() starts from it: from 30 towards 0 at 0.05, one
    // step sets 29.95.
    measure(*rotateTransform);
    if (shouldDoRotateToMin && stepToward(minRotateAngle)) shouldDoRotateToMin = false;
    // Unlike the other flag this one is not cleared on arrival, so the collider stays off.
    if (shouldDoRotateToMax) {
        setWithinReach(false);
        stepToward(maxRotateAngle);
    }
    const Vec2 direction{touchOffsetAxis == 1 ? -1 : 0, touchOffsetAxis == 2 ? -1 : 0};
    dragStep(*rotateTransform, direction, minRotateAngle, maxRotateAngle);
}

void RotateController::onPointerUp() {
    isRotating = false;
    if (angle == angleMax) return;
    const bool opens = angle > angleMax;
    (opens ? shouldDoRotateToMax : shouldDoRotateToMin) = true;
    // The next drag adds to this value, so it must start where the swing ends.
    oldRotation.z = opens ? maxRotateAngle : minRotateAngle;
}

REGISTER(RotateController) { type.singleton(); }

}  // namespace quendral
