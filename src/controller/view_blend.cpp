/*
 * Turns the view for the game, in two ways that share state on the RotateCam. blendView mixes the
 * rotation that the view had at the start with the look target's, by the distance still left, and
 * gives up the yaw once a drag has cleared changeByY. turnViewAtSaveMachine finds the present
 * viewpoint in a table and eases the view toward that row's target until it is near enough or a
 * drag ends the turn.
 */
#include "controller/view_blend.hpp"

#include <algorithm>
#include <cmath>

#include "controller/rotate_cam.hpp"
#include "platform/scene/engine.hpp"

namespace quendral {
namespace {

constexpr double firstLiftPitch = 11.94;

// The weight is the share still to go: with 10 units at the start and 2.5 left, delta is 0.25 and
// a quarter of the initial rotation remains. A start practically on the target gives 0, the
// target's own rotation, and avoids a division by zero.
Vec3 blendedAngles(RotateCam& player) {
    const Object& view = player.object();
    if (!player.B) return view.euler();
    const double left = glm::distance(view.position(), player.B->position());
    player.delta = player.startDistance > 1e-6 ? left / player.startDistance : 0;
    return blendAngles(player.B->euler(), player.initialRotation, player.delta);
}

/// One end of the turn between a save machine and its diamond holder.
struct Turn {
    // Yaw is measured in degrees, QuaternionY in the bare y component, so a tolerance of 0.005
    // means a different angle under each.
    enum Measure { Yaw, QuaternionY };

    std::string_view viewpoint;
    std::string_view target;  ///< None for straight ahead.
    double tolerance = 0;     ///< Without one the turn goes on until a drag.
    Measure measure = Yaw;
    bool holder = false;
    double releaseBelow = 0;  ///< On the way back to the machine, the yaw at which the player has control again.
};

constexpr Turn turns[] = {
    {"CrossroadDiamonds", "B_CrossroadSaveDiamonds", 0.51, Turn::Yaw, true},
    {"AfterBridgeDiamonds", "B_AfterBridgeSaveDiamonds", 0.005, Turn::Yaw, true},
    {"MountainCaveDiamonds", "B_MountainCaveDiamonds", 0.5, Turn::Yaw, true},
    {"GameEndDiamonds", "B_GameEndDiamonds", 0.5, Turn::Yaw, true},
    {"NurseryDiamonds", "B_NurseryDiamonds", 0.005, Turn::QuaternionY, true},
    {"ControlRoomDiamonds", "B_ControlRoomDiamonds", 0.005, Turn::QuaternionY, true},
    {.viewpoint = "T_ToTheCrossroadCenter", .tolerance = 0.005, .releaseBelow = 25},
    {.viewpoint = "T_ToAfterBridgeSave", .target = "WayPoint_ToAfterBridgeSave", .releaseBelow = -10},
    {.viewpoint = "T_MountainCaveSave", .target = "WayPoint_ToMountainCaveSave", .releaseBelow = -60},
    {.viewpoint = "T_EndRoomSave", .target = "WayPoint_ToEndRoomSave", .releaseBelow = -20},
    {.viewpoint = "T_NurserySave", .target = "WayPoint_ToNurserySave", .releaseBelow = 50},
    {.viewpoint = "T_ControlRoomSave", .target = "WayPoint_ToControlRoomSave", .releaseBelow = -20},
};

double distanceLeft(const Turn& turn, const Quat& view, const Quat& target) {
    // A quaternion and its negative are the same rotation.
    if (turn.measure == Turn::QuaternionY) return std::abs(view.y - (view.w * target.w < 0 ? -target.y : target.y));
    // Folding makes 359 and 1 two degrees apart, not 358.
    return std::abs(foldAngle(toEuler(view).y - toEuler(target).y));
}

}  // namespace

void blendView(RotateCam& player) {
    Object& view = player.object();
    if (player.rotateCam) {
        // The request is used up here, so the rotation to blend from is captured once and not
        // again in each frame.
        player.rotateCam = false;
        player.delta = 1;
        player.initialRotation = view.euler();
        player.changeByY = player.rotateAtoB = true;
    }
    if (player.changeByY) {
        if (!player.rotateAtoB) return;
        player.rotateController = blendedAngles(player);
        view.setEuler(player.rotateController);
        return;
    }

    // The yaw is the finger's now; pitch and roll still follow the walk.
    if (player.lastCollider == "T_MountainFirstElevator") {
        player.rotateController.x = firstLiftPitch;
        view.setEuler(player.rotateController);
        return;
    }
    const Vec3 blended = blendedAngles(player);
    player.rotateController = {blended.x, player.rotateController.y, blended.z};
    view.setEuler(player.rotateController);
    if (!player.B) return;
    const Vec3 reached = view.euler();
    const Vec3 target = player.B->euler();
    if (approximately(reached.x, target.x) || approximately(reached.z, target.z)) player.rotateAtoB = false;
}

void turnViewAtSaveMachine(RotateCam& player) {
    // Makes dragView copy the view's yaw into oldRotation, so that a later drag goes on from where
    // the turn has brought it.
    if (player.lerpCamRotation) player.inTransitionFirstTime = true;
    const Turn* turn = std::ranges::find(turns, player.lastCollider, &Turn::viewpoint);
    if (turn == std::end(turns)) return;

    player.rotateController.y = player.rotation.y = player.betterAngle;
    if (!player.lerpCamRotation) return;

    // Control can return before the turn ends: toward T_ToTheCrossroadCenter a yaw of 24 lifts the
    // hold on drags, while the turn goes on toward 0.
    if (!turn->holder && player.angle < turn->releaseBelow) {
        player.independentRotation = false;
        player.backShouldWork = true;
    }
    Object& view = player.object();
    const Quat target = turn->target.empty() ? Quat{1, 0, 0, 0} : thing(turn->target).rotation();
    view.setRotation(slerp(view.rotation(), target, 1.4 * deltaTime()));
    // With a tolerance of 0 this returns every time, as a distance is not below 0; such a turn
    // ends when turnByFinger clears lerpCamRotation.
    if (distanceLeft(*turn, view.rotation(), target) >= turn->tolerance) return;

    player.lerpCamRotation = player.independentRotation = false;
    if (turn->holder) player.backShouldWork = player.shouldRotate1 = true;
}

}  // namespace quendral
