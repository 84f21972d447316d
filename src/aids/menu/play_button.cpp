/*
 * Takes the player from a press on play to the loading screen. PointerClick() settles the music
 * and volumes and starts the teleport, while PortalImpact() and LoadingEnable() are separate
 * operations for the portal's hit and the loading animation. Alongside them update() moves the
 * plate's tint toward the pressed or idle colour, going by the flag that PointerDown() and
 * PointerUp() set.
 */
#include "aids/menu/play_button.hpp"

#include <algorithm>

#include "aids/menu/menu_manager.hpp"
#include "aids/menu/move_touch.hpp"
#include "controller/rotate_cam.hpp"
#include "controller/save_manager.hpp"
#include "platform/drawing/renderer.hpp"
#include "platform/physics/collider.hpp"
#include "platform/scene/classes.hpp"
#include "platform/storage/store.hpp"
#include "puzzles/music/music_box.hpp"
#include "puzzles/music/portal_transition_sound.hpp"

namespace quendral {

void PlayButton::PointerClick() {
    const std::string& saved = progress().savedScene;
    if (store().getString("PlayerPositionSave") == "DiamondMachine") instance<MusicBox>().StopMusic(1);
    // The saved position and the saved scene are tested apart, so one press can stop both tracks.
    if (saved == "FirstDungeon" || saved == "Portals") instance<MusicBox>().StopMusic(2);
    rig().PlaySomeSound("screenTouchSound");
    MenuManager::musicVolume = room<VolumeSliders>().musicVolume->decibels();
    MenuManager::SFXVolume = room<VolumeSliders>().SFXVolume->decibels();
    playButtonPressed = true;
    rig().lookToward(teleporter->object());
    teleporter->play("StartTeleport", 0, 0);
    // The plate stays lit through the teleport, as it was pressed, but takes no second press.
    if (Collider* button = object().find<Collider>()) button->setEnabled(false);
}

void PlayButton::PortalImpact() { portalImpact->play("PortalImpact", 0, 0); }

void PlayButton::LoadingEnable() {
    instance<PortalTransitionSound>().PortalEnter();
    canvas->setActive(false);
    loadingAnim->play("LoadingEnable", 0, 0);
}

void PlayButton::update() {
    if (!check) return;
    // Without the clamp a factor above 1 would overshoot the target. The default speed of 5
    // becomes 1, so the tint arrives within a frame; 0.25 would close a quarter of the gap each
    // frame.
    setColor_ += ((pointerDown_ ? pressedColor : idleColor) - setColor_) * std::clamp(colorsetSpeed, 0.0, 1.0);
    thisRenderer->ownMaterial().setColor("_ContentColor", setColor_);
}

REGISTER(PlayButton) {
    type.singleton();
    OPERATION(PointerDown);
    OPERATION(PointerUp);
    OPERATION(PointerClick);
    OPERATION(PortalImpact);
    OPERATION(LoadingEnable);
}

}  // namespace quendral
