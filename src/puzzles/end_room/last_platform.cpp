/*
 * ridePlatform() plays one of the platform's states, with the player as its child and the motor
 * fading in. The operations added to AnimationManager finish a ride by name: they give back the
 * controls, set lastCollider and fade the motor out.
 */
#include "puzzles/end_room/last_platform.hpp"

#include "controller/fades.hpp"
#include "controller/rotate_cam.hpp"
#include "platform/scene/classes.hpp"
#include "puzzles/animation_manager.hpp"

namespace quendral {
namespace {

bool inBase() { return rig().sceneName == "Base"; }

/// A restore also plays the ride's end, with the player at one of these.
void LastPlatformEnd() {
    RotateCam& player = rig();
    if (!inBase() || player.at({"T_EndRoomSave", "T_DIAMONDMACHINE", "T_StoryTunnelSave"})) return;
    player.backShouldWork = player.itemActionsAllowed = true;
    player.lastCollider = "T_EndRoomDoor";
}

// Outside "Base" only lastCollider changes, and backShouldWork stays as it was.
void LastPlatformBackEnd() {
    if (inBase()) rig().backShouldWork = true;
    rig().lastCollider = inBase() ? "T_LastPlatform2" : "T_EndingPlatform3";
}

}  // namespace

void ridePlatform(std::string_view state) {
    Animator& platform = animator("lastPlatformAnim");
    AudioSource& motor = sound("lastPlatformAS");
    platform.play(state);
    // Silent before it plays, so that the fade starts from nothing and the motor is not heard at
    // full volume first.
    motor.volume = 0;
    motor.play();
    rig().start(StartFade(motor, 0.5, 1));
    rig().mainCharacter->setParent(&platform.object());
}

EXTEND(AnimationManager) {
    type.operation("LastPlatformEnd", LastPlatformEnd);
    type.operation("LastPlatformBackEnd", LastPlatformBackEnd);
    type.operation("LastPlatformSoundOff", [] { rig().start(StartFadeWithStop(sound("lastPlatformAS"), 1, 0)); });
}

}  // namespace quendral
