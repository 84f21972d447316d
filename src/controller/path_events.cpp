/*
 * Gives waypoints their calls, which do their work by setting flags and names on the rig. Walking,
 * footsteps and the view then follow from those values, so a call takes effect when they are next
 * read.
 */
#include "controller/path_events.hpp"

#include "controller/rotate_cam.hpp"
#include "dispatcher/area.hpp"
#include "platform/scene/classes.hpp"

namespace quendral {

void PathEvents::OnTheWayFalse() {
    rig().onTheWay = false;
    rig().onWayCollider = "NO";
}

void PathEvents::OnWayFalseWithoutColliderChange() {
    // "NO" stands for no waiting tap.
    if (!arrivalKeeps(rig().onWayCollider)) rig().onWayCollider = "NO";
    rig().onTheWay = false;
}

void PathEvents::StopAllAudioSources() {
    // With the flags cleared, playFootsteps starts no further step, while one that is already
    // sounding plays to its end.
    if (rig().canvas->activeSelf()) rig().startSoundForward = rig().startSoundBackwards = false;
}

void PathEvents::retargetUndragged(std::string_view look) {
    if (rig().changeByY) rig().lookToward(thing(look));
}

REGISTER(PathEvents) {
    type.singleton();
    OPERATION(OnTheWayFalse);
    OPERATION(OnWayFalseWithoutColliderChange);
    OPERATION(StopAllAudioSources);
    type.operation("OnTheWayTrue", [] { rig().onTheWay = true; });
    type.operation("ItemActionAllowedToTrue", [] { rig().itemActionsAllowed = true; });
    type.operation("AdvCamAllowedToTrue", [] { rig().advCamAllowed = true; });
    type.operation("ChangeRotateNumberOn3", [] { rig().rotateNumber = 3; });
    for (const std::string surface : {"Grass", "Rock", "Metal"}) {
        // The name is a key to the lists in Footsteps; a surface without a list there would be
        // silent.
        type.operation("StepSoundTo" + surface, [surface] { rig().whatStepShouldPlay = surface; });
    }
    type.operation("BridgeMode", [] {
        rig().bridgeMovement = true;
        rig().B = thing("B_BridgeEnd");
        rig().rotateCam = true;
    });
}

}  // namespace quendral
