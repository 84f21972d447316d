// A temple lift stops a few rungs short of its floor. The player climbs them, up or down, behind a fade.
#include "aids/photo/ui_controller.hpp"
#include "platform/scene/classes.hpp"
#include "puzzles/effects/world_boxes.hpp"
#include "puzzles/temple/button_timer.hpp"
#include "puzzles/temple/temple_room.hpp"

namespace quendral {
namespace {

/// At a view that the world puts there. The pose is local to the rig's carrier, which the fade has put back at the
/// origin.
void standAt(std::string_view viewpoint, const Object& view, int preset) {
    RotateCam& player = rig();
    const Vec3 angles = view.euler();
    player.lastCollider = viewpoint;
    player.cam->setLocalPosition(view.position());
    player.cam->setLocalEuler(angles);
    player.setPreset(preset);
    player.advCamAllowed = player.raycastAllowed = player.inTransitionFirstTime = player.changeByY = true;
    player.rotateAtoB = player.shouldRotate1 = false;
    player.oldRotation.y = angles.y;
    player.touchReference = player.touchOffset = {};
}

/// Where the world puts the floor's first view.
void stepOntoFloor(std::string_view viewpoint, const Object& view) {
    standAt(viewpoint, view, 5);
    RotateCam& player = rig();
    player.B = thing("emptyObjectTransform");
    player.rotateCam = player.backShouldWork = player.shouldRotate1 = true;
}

void leaveSecondFloor() {
    WorldBoxes::DeactivateBox(worldBoxes().templeSecondFloor);
    setCollider("T_TempleElevatorButton", true);
    standAt("T_ToTheTempleElevator", thing("firstTempleLiftTop"), 4);
}

void leaveThirdFloor() {
    WorldBoxes::DeactivateBox(worldBoxes().templeThirdFloor);
    hide("templeWindSound");
    rig().backShouldWork = false;
    armTempleButton(3, false);
    armTempleButton(2, true);
    standAt("T_ToTheTempleElevator1", thing("secondTempleLiftTop"), 5);
}

void reachSecondFloor() {
    WorldBoxes::ActivateBox(worldBoxes().templeSecondFloor);
    armTempleButton(1, false);
    stepOntoFloor("TempleSecondFloor", thing("SecondFloorView"));
}

void reachThirdFloor() {
    WorldBoxes::ActivateBox(worldBoxes().templeThirdFloor);
    armTempleButton(2, false);
    if (!temple().templeLadderActivated) armTempleButton(3, true);
    show("templeWindSound");
    stepOntoFloor("TempleThirdFloor", thing("ThirdFloorView"));
}

void SceneChange() {
    if (rig().at("TempleSecondFloor")) return leaveSecondFloor();
    if (rig().at("TempleThirdFloor")) return leaveThirdFloor();
    if (rig().at("TempleElevator1UP")) return reachThirdFloor();
    if (rig().at("TempleElevatorUP")) return reachSecondFloor();
}

EXTEND(UIController) { type.operation("SceneChange", SceneChange); }

}  // namespace

void fadeToOtherFloor(bool upward) {
    animator("ScreenFadeToBlack").play("FadeToBalck(No Events)", 0, 0);
    rig().raycastAllowed = rig().backShouldWork = false;
    rig().enoughSpaceForCamera = upward;
}

}  // namespace quendral
