/*
 * Gives subclasses two ways to turn an object: by the finger's movement since the last step, or by
 * easing towards an angle.
 */
#include "puzzles/drag_turn.hpp"

#include <algorithm>

#include "platform/ui/input.hpp"

namespace quendral {

void DragTurn::onPointerDown() {
    if (!swinging()) isRotating = true;
    touchReference_ = input().pointer();
}

bool DragTurn::dragStep(Object& turned, Vec2 direction, double least, double most) {
    if (!isRotating || input().touchCount() > 1) return false;
    const Vec2 moved = input().pointer() - std::exchange(touchReference_, input().pointer());
    // The clamped value is what is stored, so movement past an end is dropped and turning back
    // takes effect at once.
    oldRotation.z = std::clamp(oldRotation.z + sensitivity * glm::dot(moved, direction), least, most);
    turned.setLocalEuler({0, 0, oldRotation.z});
    return true;
}

bool DragTurn::swingToward(double degrees) {
    const Quat target = fromEuler({0, 0, degrees});
    object().setLocalRotation(nlerp(object().localRotation(), target, 0.05));
    return sameRotation(object().localRotation(), target);
}

}  // namespace quendral
