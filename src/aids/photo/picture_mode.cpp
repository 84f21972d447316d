// The two controls of picture mode: the shutter and the way out.
#include "aids/photo/camera_button.hpp"
#include "aids/photo/photo_state.hpp"
#include "aids/photo/ui_controller.hpp"
#include "platform/scene/camera.hpp"
#include "platform/scene/classes.hpp"
#include "platform/storage/photo_folder.hpp"

namespace quendral {
namespace {

// The flash plays only once the picture has been written, so a failed attempt ends in a notice
// without a flash.
class PhotoShutter : public Component {
public:
    FIELD(Ref<Camera>, screenShotCamera);
    FIELD(Ref<Animator>, flash);

    void TakeAPicture() {
        PhotoState& photo = photoState();
        if (!photo.flashEnded) return;
        // The folder is counted at each press: with 8 pictures there the ninth is still taken, and
        // with 9 the press only shows the notice.
        if (std::ssize(listPhotos()) >= mostPictures) return showPhotoNotice("photoMemoryFull");
        switch (takePhoto(*screenShotCamera)) {
            case PhotoTaken::yes: break;
            case PhotoTaken::no: return showPhotoNotice("photoNotSaved");
            case PhotoTaken::diskFull: return showPhotoNotice("photoDiskFull");
        }
        photo.takeScreenShotOnNextFrame = true;
        flash->play("Flash", 0, 0);
    }
};

REGISTER(PhotoShutter) { OPERATION(TakeAPicture); }

// Leads from picture mode back to the raised camera, or to the plain view where there is no room
// for it. It does not lower the camera, which is left to CameraButton.
class PictureModeExit : public Component {
public:
    // The way out puts the camera model back at the pose that the world gives it in the hand.
    void onCreate() override {
        const Object& model = thing("adventureCamera_real");
        modelPosition_ = model.localPosition();
        modelEuler_ = model.localEuler();
    }

    void ExitPictureMode() {
        instance<UIController>().PictureModeExitAnim->play("TurningOffSmooth");
        if (rig().enoughSpaceForCamera) {
            // The camera is in the hand again, so the markers stay dark until lower() lights them.
            CameraButton::triggers->setActive(false);
            show({"adventureCamera_real", "T_PictureMode"});
        } else {
            // No lower() is due on this way out, so the view is restored at once.
            restoreViewAfterCamera();
        }
        Object& model = thing("adventureCamera_real");
        model.setLocalPosition(modelPosition_);
        model.setLocalEuler(modelEuler_);

        PhotoState& photo = photoState();
        // photoCameraInUse() counts inPictureMode, so leaving it set would go on holding back the
        // world's taps.
        photo.advCamEulerAnglesFollowingCam = photo.enoughSpaceAdvCamera = photo.inPictureMode = false;
        animator("ScreenFadeToBlack").play("PictureModeExit(FTB)");
    }

private:
    Vec3 modelPosition_;
    Vec3 modelEuler_;
};

// CameraButton::update() reaches the component and its operation by these names, as the class is
// local to this source file.
REGISTER(PictureModeExit) { OPERATION(ExitPictureMode); }

}  // namespace
}  // namespace quendral
