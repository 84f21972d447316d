/*
 * Swaps the normal interface for the photo camera's and back. Both operations run one routine with
 * opposite flags, so the objects, layer and culling mask that one changes are set back by the
 * other.
 */
#include "aids/photo/ui_controller.hpp"

#include "aids/photo/photo_state.hpp"
#include "controller/layers.hpp"
#include "platform/scene/camera.hpp"
#include "platform/scene/classes.hpp"

namespace quendral {
namespace {

void playBackpackSound() {
    AudioSource& source = sound("backUpSfxAudioSource");
    source.clip = named<AudioClip>("backpackSound");
    source.volume = 0.7;
    source.play();
}

}  // namespace

void UIController::showReadouts(bool shown) {
    recImage->setActive(shown);
    advCamMemoryTracker->setActive(shown);
}

void UIController::showPhotoInterface(bool shown) {
    RotateCam& player = rig();
    showReadouts(shown);
    Gallery->setActive(shown);
    PictureModeExit->setActive(shown);
    named<Camera>("inventoryCamera").setEnabled(!shown);
    player.mainCamera->cullingMask = shown ? photoState().noInventoryItems : photoState().defaultCullingMask;
    player.shouldActivateUI = !shown;
    // The canvas changes layer but stays active, so code that tests its active state, such as
    // StopAllAudioSources, still sees it as on.
    player.canvas->layer = shown ? undrawnLayer : interfaceLayer;

    if (shown) {
        playBackpackSound();
        PictureModeExitAnim->play("TurningOnSmooth");
    } else {
        animator("PhotoNotice").play("Hidden");
        // Without enoughSpaceForCamera this is skipped, and the animator stays in the state it was
        // in.
        if (player.enoughSpaceForCamera) animator("adventureCamAnimator").play("AdvCameraEnable");
    }
}

REGISTER(UIController) {
    type.singleton();
    OPERATION(AllButtonsOff);
    OPERATION(AllButtonsOn);
    type.operation("AllowTakingPictures", [] { show("T_TakeAPicture"); });
    type.operation("NotAllowTakingPictures", [] { hide("T_TakeAPicture"); });
}

}  // namespace quendral
