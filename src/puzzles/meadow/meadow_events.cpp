// What the meadow's waypoints and clips call.
#include "aids/items/item.hpp"
#include "controller/path_events.hpp"
#include "controller/rotate_cam.hpp"
#include "platform/scene/classes.hpp"
#include "puzzles/animation_manager.hpp"
#include "puzzles/meadow/rock_door.hpp"

namespace quendral {
namespace {

// Shows the marker only while the lid is open, unlike the clip operation for the same marker
// below, which does not ask.
void offerWrongRock() {
    if (wrongRockDoor().isOpened) show("T_InspectDimondDoor");
}

void offerRightRock() {
    if (rightRockDoor().isOpened) show("T_InspectDimondDoor2");
}

EXTEND(PathEvents) {
    type.operation("ActivateLever1", [] {
        rig().backShouldWork = true;
        setCollider("Rich", true);
    });
    type.operation("ActivateWrongRockDoor", [] {
        setCollider("DimondDoor", true);
        show("T_PressButtonDimondDoor");
    });
    type.operation("ActivateRightRock", [] {
        setCollider("DimondDoor2", true);
        show("T_PressButtonDimondDoor2");
    });
    type.operation("ActivateInspectWrongRock", offerWrongRock);
    // Both names run the same check on the right rock's lid, so a change to offerRightRock affects
    // both.
    type.operation("ActivateInspectRock", offerRightRock);
    type.operation("ActivateInspectRightRock", offerRightRock);
    type.operation("ActivateToTheCrossroadTrigger", [] { show("T_ToTheCrossroad"); });
    type.operation("CrossroadRotation", [] { PathEvents::retargetUndragged("WayPoint_ToTheCrossroad2"); });
    type.operation("CrossroadRotationBack", [] { PathEvents::retargetUndragged("WayPoint_FromTheCrossroad2"); });
}

// The same marker as "ActivateToTheCrossroadTrigger", registered on RotateCam so that it can be
// called through the rig as well.
EXTEND(RotateCam) {
    type.operation("SetActiveCrossroadTrigger", [] { show("T_ToTheCrossroad"); });
}

// Registers one rock's set of operations under names assembled from `rock` and `door`. "WrongRock"
// and "DimondDoor" give, among others,
// "T_InspectDimondDoorSetActiveTruePlusSetBackShouldWorkTrue". Callers find them by the whole
// text, so its spelling and the mix of "Plus" and "PLUS" must stay as they are.
void describeRock(ClassBuilder<AnimationManager>& type, const std::string& rock, const std::string& door) {
    const std::string socket = "RP_DimondTo" + rock;
    // `socket` and, further down, `door` are captured by copy: the parameters refer to temporary
    // strings that end with the call, long before an operation runs.
    type.operation("SetRPDimondTo" + rock + "ToFalsePlusSetDimondColliderToFalse", [socket] {
        setCollider("dimondCollider", false);
        thing(socket).setActive(false);
    });
    type.operation("SetBackShouldWorkTruePLUSSetDimondColliderToTruePLUSSetRPDimondTo" + rock + "ToTrue", [socket] {
        thing(socket).setActive(true);
        rig().backShouldWork = true;
        // The diamond can be tapped again only if it has not been picked; otherwise its collider
        // would come alive for an item the player already has.
        if (!itemOf("blueDiemond").picked()) setCollider("dimondCollider", true);
    });
    type.operation("T_Inspect" + door + "SetActiveTruePlusSetBackShouldWorkTrue", [door] {
        thing("T_Inspect" + door).setActive(true);
        rig().backShouldWork = true;
    });
    type.operation("T_PressButton" + door + "SetActiveTrue", [door] { thing("T_PressButton" + door).setActive(true); });
}

EXTEND(AnimationManager) {
    describeRock(type, "WrongRock", "DimondDoor");
    describeRock(type, "RightRock", "DimondDoor2");
    // Unlike the rock's own operation above, this one and the next enable the collider without
    // asking whether the diamond has been picked.
    type.operation("SetDimondColliderToTrue", [] { setCollider("dimondCollider", true); });
    type.operation("SetBackShouldWorkTruePLUSSetDimondColliderToTrue", [] {
        rig().backShouldWork = true;
        setCollider("dimondCollider", true);
    });
    // Makes the diamond tappable and puts its animator into the idle shine; the parent stays as it
    // is and the animator keeps running.
    type.operation("SetParentToOriginalAndDisableAnimatorAndEnableDimondCollider", [](AnimationManager& self) {
        setCollider("dimondCollider", true);
        self.thisAnimator().play("IdleShiningDimond");
    });
    type.operation("Test", [](AnimationManager& self) { self.thisAnimator().play("IdleShiningDimond(RightRock)"); });
    // Deliberately empty in effect: the name resolves to an operation, and calling it changes
    // nothing.
    type.operation("SetDimondHolderPositionAndRotationAsCamera", [] {});

    // Yields "PlayWaterSplash1" to "PlayWaterSplash4", each tied to the animator "waterSplash"
    // with the same number, which is copied into the operation.
    for (const std::string number : {"1", "2", "3", "4"}) {
        type.operation("PlayWaterSplash" + number, [number](AnimationManager& self) {
            // A clip played backward passes the same events, and must not splash on its way back.
            // The splash restarts from its first frame even if it is still playing.
            if (self.playsForward()) animator("waterSplash" + number).play("WaterSplash", 0, 0);
        });
    }
    type.operation("PlayEnviromentSunImpactAnimationWaterStartEnable",
                   [] { animator("enviromentSunImpact").play("WaterStartENVSunImpact"); });
    // Has its own animation state for the way back, rather than changing the speed of the one
    // above.
    type.operation("PlayEnviromentSunImpactAnimationWaterStartDisable",
                   [] { animator("enviromentSunImpact").play("WaterStartENVSunImpact(Minus Speed)"); });
}

}  // namespace
}  // namespace quendral
