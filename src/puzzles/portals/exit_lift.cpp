/*
 * Drives the lift's two rides from its one button. pressExitLiftButton chooses by the lift's
 * animation state and the rig's place, both rides go through ride(), and the two end-sound
 * operations registered on AnimationManager swap the motor's sound and move the rig's last
 * collider on.
 */
#include "puzzles/portals/exit_lift.hpp"

#include "aids/items/item.hpp"
#include "controller/diamond_holder.hpp"
#include "controller/rotate_cam.hpp"
#include "platform/paths/path_follower.hpp"
#include "platform/scene/classes.hpp"
#include "puzzles/animation_manager.hpp"
#include "puzzles/portals/cues.hpp"

namespace quendral {
namespace {

const Names shaftGlows = {"fakeBloomPortalsExitElevator1", "fakeBloomPortalsExitElevator2"};

Animator& lift() { return animator("portalsExitElevatorAnim"); }
AudioSource& motor() { return sound("portalsExitElevatorAS"); }

void ride(std::string_view state) {
    RotateCam& player = rig();
    player.follower->stop();
    // Has to come before the fade below, which is itself a routine of the rig and would be ended
    // with the rest.
    player.stopAllRoutines();
    player.backShouldWork = false;
    // rise() sets no starting volume of its own, so the silence is set here.
    motor().volume = 0;
    cue::rise("portalsExitElevatorAS", 1, 0.3)();
    player.mainCharacter->setParent(&lift().object().child(0));
    lift().play(state);
    animator("portalsExitElevatorButtonAnim").setBool("pressed", true);
}

void rideToPinkPortal() {
    show(shaftGlows);
    auto& lighting = instance<LightingChanging>();
    lighting.ChangeAmbientLighting(lighting.defaultSky, lighting.defaultGround, 0.004, lighting.defaultEquator);
    ride("PortalsExitElevator");
}

void rideToLab() {
    hide(shaftGlows);
    moveDiamondSaver(HolderStand::Crossroad);
    // The clip goes in before ride(), which starts the source.
    motor().clip = named<AudioClip>("fastElevator");
    ride("PortalsExitElevator2");
    // These fades run on the rig too, so ahead of ride() they would be stopped at once.
    cue::out({"pinkPortal1AS", "lava7AS"})();
}

void PortalsExitElevatorEndSound() {
    rig().lastCollider = "T_PortalsExitElevator2";
    motor().clip = named<AudioClip>("elevatorEndSound");
    motor().loop = false;
    motor().play();
}

void PortalsExitElevatorEndSound2() {
    // Sets lastCollider to the first arrival's, so this arrival's own is written afterwards.
    PortalsExitElevatorEndSound();
    motor().volume = 1;
    show("T_QuendralLabDoor");
    rig().raycastCheckOptimization = "Crossroad";
    rig().lastCollider = "T_PortalsExitElevator3";
    rig().PlaySomeSound("metalHitSound");
}

}  // namespace

bool exitLiftAtPinkPortal() { return lift().isIn("PortalsExitElevator"); }

void pressExitLiftButton() {
    // The first ride's state lasts until the second is played, so it tells the two presses apart.
    // Without the yellow diamond the second press brings only the hint.
    if (!exitLiftAtPinkPortal()) {
        if (rig().at("T_PortalsExitElevator")) rideToPinkPortal();
    } else if (rig().at("T_PortalsExitElevator2")) {
        itemOf("yellowDiamond").picked() ? rideToLab() : AnimationManager::HintButton();
    }
}

EXTEND(AnimationManager) {
    type.operation("PortalsExitElevatorEndSound", PortalsExitElevatorEndSound);
    type.operation("PortalsExitElevatorEndSound2", PortalsExitElevatorEndSound2);
}

}  // namespace quendral
