/*
 * Runs the photo camera in the player's hand: advCamUseOrRemove() raises or lowers it, and
 * EnterPictureMode() goes on from the raised camera to looking through it. raise() clears the
 * markers and the inset away, and lower() brings them back. camUsed changes with the press, while
 * advCamUsed follows through a delayed operation. Where there is no room to raise the camera, the
 * button leads straight into picture mode.
 */
#include "aids/photo/camera_button.hpp"

#include "aids/assistance_view.hpp"
#include "aids/items/inventory_button.hpp"
#include "aids/notes/notes_manager.hpp"
#include "aids/photo/gallery_view_mode.hpp"
#include "aids/photo/photo_state.hpp"
#include "controller/layers.hpp"
#include "platform/scene/camera.hpp"
#include "platform/scene/classes.hpp"
#include "restore/restore.hpp"

namespace quendral {
namespace {

constexpr double settlingSeconds = 0.2;
// Width over height: a screen of 1080 by 2160 gives 0.5 and takes the tall animations, while one
// of 1080 by 1920 gives 0.56 and takes the plain ones.
constexpr double widestTallScreen = 0.5;

const Names viewpointsWithInset = {"T_ToTheLabEnterMaze", "T_ToThePlatformActivator", "T_YellowPower",
                                   "T_RedPower",          "T_SecondHouseArrows",      "T_FirstHouseArrows",
                                   "T_Crystals",          "T_NurseryTreeController"};

bool screenIsCovered() { return rig().inInspectItemsMode || overlayOpen() || instance<NotesManager>().inNoteMode; }

void clearViewForCamera() {
    showAssistance(false);
    // The flag is set only at the listed viewpoints, so that putting the camera away elsewhere
    // does not call up an inset.
    if (rig().at(viewpointsWithInset)) photoState().shouldShowUpAfterPictureMode = true;
    CameraButton::triggers->setActive(false);
}

void fadeToPictureMode() {
    photoState().inPictureMode = true;
    animator("ScreenFadeToBlack").play("FadeToBlack");
}

}  // namespace

bool photoCameraInUse() {
    const auto& button = instance<CameraButton>();
    // camUsed covers the 0.2 s after raising in which advCamUsed is not yet set, and advCamUsed
    // covers the same time after lowering. An open overlay can also set camUsed, so it does not
    // count while one is open.
    return button.advCamUsed || (button.camUsed && !overlayOpen()) || photoState().inPictureMode;
}

void restoreViewAfterCamera() {
    // Reading the flag also clears it, so a second call lights the markers but does not open the
    // inset again.
    if (std::exchange(photoState().shouldShowUpAfterPictureMode, false)) showAssistance(true);
    CameraButton::triggers->setActive(true);
}

void CameraButton::onCreate() {
    // The markers are reached through the static, without an instance, so it has to be pointed at
    // this scene's own.
    triggers = triggersT;
    if (!rig().inMenu()) camUsed = false;
}

void CameraButton::onFirstFrame() {
    if (rig().inMenu() || !stored("CameraPickedUp")) return;
    // The holder must hang on the rig's camera before the next call gives it its pose, since that
    // pose is local to the parent.
    ChildAdvCameraToCamera();
    SetcameraPickedUpToTrueAndChangeAdvCameraPosition();
    hide("adventureCamera_real");
}

/// A cut-scene takes the interface away, button and all, so the camera is put away step by step: left raised, it would
/// hang in front of the cut-scene with no button to lower it.
void CameraButton::update() {
    if (rig().canvas->activeSelf() || !photoCameraInUse() || thing("Eyelid").activeSelf()) return;
    // The gallery can lie over picture mode, and picture mode over the raised camera, so they are
    // closed in that order, one in a call.
    if (auto& gallery = instance<GalleryViewMode>(); gallery.galleryOverviewHolder->activeSelf()) {
        gallery.GalleryExit();
    } else if (photoState().inPictureMode) {
        thing("PictureModeExit").get("PictureModeExit").call("ExitPictureMode");
    } else if (advCamUsed) {
        lower();
    }
}

void CameraButton::advCamUseOrRemove() {
    if (screenIsCovered()) return;
    const bool hasRoom = rig().enoughSpaceForCamera;
    if (advCamUsed) {
        lower();
    } else if (hasRoom) {
        raise();
    }
    // Without room, a raised camera is lowered first and picture mode opens all the same. The view
    // is cleared after lower(), which has just lit the markers again.
    if (hasRoom) return;
    clearViewForCamera();
    photoState().enoughSpaceAdvCamera = true;
    fadeToPictureMode();
}

void CameraButton::raise() {
    clearViewForCamera();
    dropSelection();
    playForScreen("UseCamera");
    invoke("SetAdvCamUsedToTrue", settlingSeconds);
    camUsed = true;
}

void CameraButton::lower() {
    restoreViewAfterCamera();
    hide("T_PictureMode");
    playForScreen("RemoveCamera");
    invoke("SetAdvCamUsedToFalse", settlingSeconds);
    camUsed = false;
}

void CameraButton::playForScreen(const std::string& state) {
    photoState().advCamAnimEnded = false;
    // On a tall screen UseCamera becomes UseCamera(18on9), so a state played here needs both
    // versions in the animator.
    advCamAnimator->play(rig().mainCamera->aspect() <= widestTallScreen ? state + "(18on9)" : state);
}

// raise() has already cleared the markers and the inset, so they are not cleared again here.
void CameraButton::EnterPictureMode() {
    if (screenIsCovered()) return;
    hide("T_PictureMode");
    photoState().advCamEulerAnglesFollowingCam = true;
    fadeToPictureMode();
}

// Also runs on the first frame of a scene entered with the key already stored, where writing true
// again changes nothing. The pose is copied from CameraInHand, so it is adjusted in the world and
// not here.
void CameraButton::SetcameraPickedUpToTrueAndChangeAdvCameraPosition() {
    SaveManager::SaveBool("CameraPickedUp", true);
    photoState().cameraPickedUp = true;
    Object& holder = thing("adventureCameraHolder");
    const Object& inHand = thing("CameraInHand");
    holder.setLocalPosition(inHand.localPosition());
    holder.setLocalEuler(inHand.localEuler());
    thing("CameraButtonPlace").get("PositionAdaptation").call("Adapt");
}

void CameraButton::ChildAdvCameraToCamera() {
    for (const auto& part : cameraDetails) part->setLayerOfTree(inHandLayer);
    thing("adventureCameraHolder").setParent(rig().cam.get());
}

REGISTER(CameraButton) {
    type.singleton();
    OPERATION(advCamUseOrRemove);
    OPERATION(EnterPictureMode);
    OPERATION(SetcameraPickedUpToTrueAndChangeAdvCameraPosition);
    OPERATION(ChildAdvCameraToCamera);
    // raise() and lower() start these two by name through invoke(), so the strings must stay the
    // same in both places.
    type.operation("SetAdvCamUsedToTrue", [](CameraButton& self) { self.advCamUsed = true; });
    type.operation("SetAdvCamUsedToFalse", [](CameraButton& self) { self.advCamUsed = false; });
    type.operation("SetAdvCamAnimEndedToTrue", [] { photoState().advCamAnimEnded = true; });
    type.operation("EnablePictureModeTrigger", [] { show("T_PictureMode"); });
    type.operation("EnableAdventureCamera", [] { show("adventureCamera_real"); });
    type.operation("DisableAdventureCamera", [] { hide("adventureCamera_real"); });
}

}  // namespace quendral
