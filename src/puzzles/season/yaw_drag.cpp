/*
 * Reads a one-finger drag and turns an object by it, with a flag from the caller that marks the
 * drag's first move.
 */
#include "puzzles/season/yaw_drag.hpp"

#include "controller/rotate_cam.hpp"
#include "platform/ui/input.hpp"

namespace quendral {

bool loneFingerLifted() { return input().touchCount() == 1 && input().touch(0).over(); }

bool loneFingerMovedAt(std::string_view viewpoint) {
    return rig().at(viewpoint) && rig().itemActionsAllowed && input().touchCount() == 1 &&
           input().touch(0).phase == TouchPhase::Moved;
}

void turnWithFinger(Object& object, double sensitivity, bool& firstTime) {
    if (std::exchange(firstTime, false)) return;
    // A sideways move of 10 at a sensitivity of 0.5 adds 5 to the yaw.
    object.setEuler(object.euler() + Vec3{0, sensitivity * input().touch(0).delta.x, 0});
}

}  // namespace quendral
