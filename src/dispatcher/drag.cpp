/*
 * Turns touches into a turning view and, on the bridge, into movement forward, with its state on
 * the RotateCam. measureYaw reads the view's yaw and has to run first for the others to see the
 * present one. dragView adds the finger's movement to oldRotation and clamps it by the preset in
 * force, while releaseRotationLock exchanges the way's preset for the destination's once the yaw
 * is inside that range. followTouchPhase sets the flags that permit or end a drag, and SmoothStop
 * lets the crossing run on after the finger lifts.
 */
#include "dispatcher/drag.hpp"

#include <algorithm>

#include "aids/notes/notes_collection.hpp"
#include "aids/notes/notes_manager.hpp"
#include "aids/photo/gallery_view_mode.hpp"
#include "controller/rotate_cam.hpp"
#include "controller/walk.hpp"
#include "dispatcher/clamp_presets.hpp"
#include "platform/scene/engine.hpp"
#include "platform/ui/input.hpp"

namespace quendral {
namespace {

constexpr double bridgeSpeed = 23;

/// Degrees before the edge of a view's turn over which a drag toward it slows, down to `slowestAtEdge` of its pace, so
/// that the player feels the edge coming and does not run into it unawares.
constexpr double edgeEasing = 8;
constexpr double slowestAtEdge = 0.35;

/// On a lift a drag turns the view without taking it from the walk's blend, which a touch ends instead.
const Names liftViewpoints = {"T_MountainFirstElevator",
                              "T_MountainFirstElevatorUp",
                              "T_MountainSecondElevator",
                              "T_MountainSecondElevatorUp",
                              "T_MountainTeleportElevator",
                              "T_MountainTeleportElevatorUp",
                              "T_NatureZoneElevator",
                              "T_NatureZoneElevatorUp",
                              "T_MountainCaveBigElevator",
                              "T_MountainCaveBigElevatorUp",
                              "T_MountainCaveBigRightElevator",
                              "T_MountainCaveBigRightElevatorUp",
                              "T_MountainCaveBigLeftElevator",
                              "T_MountainCaveBigLeftElevatorUp",
                              "T_MountainCaveBridgeElevator",
                              "T_MountainCaveBridgeElevatorUp",
                              "T_MountainCaveBridgeRightElevator",
                              "T_MountainCaveBridgeRightElevatorUp",
                              "T_MountainCaveSwitchElevator",
                              "T_MountainCaveSwitchElevatorUp",
                              "T_MountainCaveSecondSwitchElevator",
                              "T_MountainCaveSecondSwitchElevatorUp",
                              "T_DungeonDescent",
                              "T_DungeonDescentElevatorUp",
                              "T_PortalsExitElevator",
                              "T_PortalsExitElevator2",
                              "T_PortalsExitElevator3",
                              "T_PortalsEnd"};

/// The yaw in the form in which the destination's range is given; one such as 200 to 340 can only mean [0, 360).
double comparableYaw(const RotateCam& player) {
    // Otherwise the folded yaw is used, in which 350 reads as -10 and fits a range such as -50 to
    // 50.
    const bool wide = player.useBetterAngle || (player.minRotation >= 0 && player.maxRotation > 180);
    return wide ? player.betterAngle : player.angle;
}

/// The turn, slowed where it nears the edge of the range toward which it goes.
double easedIntoEdge(const YawRange& range, double yaw, double turn) {
    if (range.wraps && yaw < 0) yaw += 360;
    const double room = turn > 0 ? range.max - yaw : yaw - range.min;
    if (room >= edgeEasing) return turn;
    // With -50 to 50 and a turn of 2: at yaw 46 the room is 4 of the 8 degrees, so the turn is 1;
    // at 49 an eighth would remain, but the floor gives 0.7. Without the floor the view would
    // creep ever more slowly toward the edge.
    return turn * std::max(room / edgeEasing, slowestAtEdge);
}

// A finger that moved while turning was off stays without effect until touchBegan clears
// movedWhileShouldRotateOff.
bool mayDrag(const RotateCam& player) {
    return player.isRotating && player.shouldRotate1 && !player.movedWhileShouldRotateOff &&
           !player.independentRotation && input().touchCount() == 1 && !overlayOpen() &&
           instance<NotesCollection>().off;
}

void turnByFinger(RotateCam& player) {
    player.lerpCamRotation = false;
    player.touchOffset = {input().touch(0).delta, 0};

    // Outside the destination's range the view turns only toward it.
    double& across = player.touchOffset.x;
    const double yaw = comparableYaw(player);
    // The turn has the opposite sign to across: at yaw 190 in a range of 200 to 340, a positive
    // movement would lead further down and is dropped, while a negative one passes.
    const bool turnsAway = (yaw < player.minRotation && across > 0) || (yaw > player.maxRotation && across < 0);
    if (player.lockRotation && player.rotateNumber != unheldPreset && turnsAway) {
        across = 0;
        player.blockRotation = true;
    }

    // The first drag after a frame under blockUI is spent on clearing the flag and turns nothing.
    const double turn = std::exchange(player.onBlockUI, false) ? 0 : -across * player.sensitivity;
    player.rotation = player.object().localEuler();
    const YawRange range = presetRange(player, player.rotateNumber);
    // Built on oldRotation, not on the yaw just read, so the result must be stored there again
    // below or the movements would not add up.
    player.rotation.y = range.clamp(player.oldRotation.y + easedIntoEdge(range, player.oldRotation.y, turn));
    player.object().setLocalEuler(player.rotation);
    player.oldRotation.y = player.rotation.y;
}

/// Over the bridge, whether the finger or the ease after it has brought the player there.
void reachBridgeEnd(RotateCam& player) {
    // No range for the way is given, so nothing clamps the view until its yaw lies within 200 to
    // 340; then preset 7, the same range, takes over.
    QuendralStandartFunctions::ChangeRotation({200, 340, 7});
    player.bridgeMovement = player.smoothStop = player.startSoundForward = false;
    player.shouldRotateOnTouch = true;
    player.lastCollider = player.raycastCheckOptimization = "AfterBridge";
}

void crossBridge(RotateCam& player) {
    if (!player.bridgeMovement || player.blockUI) {
        if (player.lastCollider == "T_ToTheBridge") player.startSoundForward = false;
        return;
    }
    player.smoothFirstTime = true;
    player.whatStepShouldPlay = "Wood";
    player.startSoundForward = true;
    const Vec3 end = thing("B_BridgeEnd").position();
    const Vec3 reached = moveTowards(player.cam->position(), end, bridgeSpeed * deltaTime());
    player.cam->setPosition(reached);
    // The crossing runs toward smaller x, so a camera already past the end counts as there too.
    if (samePoint(reached, end) || reached.x < end.x) reachBridgeEnd(player);
}

void touchBegan(RotateCam& player) {
    if (auto& notes = instance<NotesManager>(); notes.noteShow) notes.HideNote();
    // A drag on a lift leaves changeByY set, so with this cleared blendView returns early and the
    // drag's rotation stands.
    if (player.shouldRotate1 && player.at(liftViewpoints)) player.rotateAtoB = false;
    if (player.shouldRotateOnTouch && !player.blockUI) {
        player.shouldRotateOnTouch = false;
        // Set before the last test below, so that the same touch can already drag.
        player.shouldRotate1 = true;
    }
    player.isRotating = true;
    if (player.shouldRotate1) player.movedWhileShouldRotateOff = false;
}

void touchMoved(RotateCam& player) {
    crossBridge(player);
    player.shouldRayCastAfterEnd = false;
    if (!player.shouldRotate1) {
        player.movedWhileShouldRotateOff = true;
    } else if (!player.blockUI && !player.blockRotation) {
        player.inTransitionFirstTime = false;
        // Hands the yaw to the finger; blendView then goes on with pitch and roll only.
        if (!player.at(liftViewpoints)) player.changeByY = false;
        if (std::exchange(player.norm, false)) player.backShouldWork = true;
    }
}

void touchLifted(RotateCam& player) {
    player.lastFix = player.touchEnded = player.isRotating = false;
    if (player.bridgeMovement) {
        player.smoothStop = true;
        player.startSoundForward = false;
    }
    player.invoke("SetShouldRayCastAfterEndToTrue", 0.2);
}

}  // namespace

void releaseRotationLock(RotateCam& player) {
    const double yaw = comparableYaw(player);
    // Tested whether or not the lock is set: while the yaw is in the range, rotateNumber is
    // overwritten on each call, and another number put there does not last.
    if (yaw >= player.minRotation && yaw <= player.maxRotation) {
        player.lockRotation = player.blockRotation = false;
        player.rotateNumber = player.rotatePref;
    }
    const YawRange range = presetRange(player, player.rotatePref);
    player.yawLimitMin = range.min;
    player.yawLimitMax = range.max;
}

void measureYaw(RotateCam& player) {
    player.betterAngle = player.object().localEuler().y;
    player.angle = foldAngle(player.betterAngle);
    if (player.oldRotationEqualsCamRotation) player.oldRotation.y = player.angle;
}

void dragView(RotateCam& player) {
    if (player.blockUI) {
        player.onBlockUI = true;
    } else if (mayDrag(player)) {
        turnByFinger(player);
    }
    if (player.inTransitionFirstTime) player.oldRotation.y = player.angle;
    // Comes after the turn above, so that blendView is given the new yaw and does not undo the
    // drag.
    if (!player.changeByY) player.rotateController.y = player.rotation.y;
}

void followTouchPhase(RotateCam& player) {
    if (input().touchCount() == 0) return;
    switch (input().touch(0).phase) {
        case TouchPhase::Began: return touchBegan(player);
        case TouchPhase::Moved: return touchMoved(player);
        // A finger held still keeps the player moving over the bridge.
        case TouchPhase::Stationary: return crossBridge(player);
        case TouchPhase::Ended:
        case TouchPhase::Cancelled: return touchLifted(player);
    }
}

void SmoothStop(RotateCam& player) {
    if (!player.smoothStop) return;
    Vec3 position = player.cam->position();
    if (std::exchange(player.smoothFirstTime, false)) player.temp = position.x;
    // Heads for a point 5 units beyond the place of release, covering a share of the rest each
    // time: 6 percent in a frame of 0.02 seconds.
    position.x = blend(position.x, player.temp - 5, 3 * deltaTime());
    // An ease that reaches the bridge's end ends the crossing there, as the finger would.
    const Vec3 end = thing("B_BridgeEnd").position();
    if (position.x > end.x) return player.cam->setPosition(position);
    // Takes the end's whole position, as the ease itself changes only x.
    player.cam->setPosition(end);
    reachBridgeEnd(player);
}

}  // namespace quendral
