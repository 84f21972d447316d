// The two controls of picture mode: the shutter and the way out.
#include "aids/photo/camera_button.hpp"
#include "aids/photo/photo_state.hpp"
#include "aids/photo/ui_controller.hpp"
#include "platform/scene/camera.hpp"
#include "platform/scene/classes.hpp"
#include "platform/storage/photo_folder.hpp"

namespace quendral {
namespace {

class PhotoShutter : public Component {
public:
    FIELD(Ref<Camera>, screenShotCamera);
    FIELD(Ref<Animator>, flash);

    void TakeAPicture() {
        PhotoState& photo = photoState();
        if (!photo.flashEnded) return;
        if (std::ssize(listPhotos()) >= mostPictures) return showPhotoNotice("photoMemoryFull");
        if (!takePhoto(*screenShotCamera)) return showPhotoNotice("photoNotSaved");
        photo.takeScreenShotOnNextFrame = true;
        flash->play("Flash", 0, 0);
    }
};

REGISTER(PhotoShutter) { OPERATION(TakeAPicture); }

class PictureModeExit : public Component {
public:
    void ExitPictureMode() {
        instance<UIController>().PictureModeExitAnim->play("TurningOffSmooth");
        if (rig().enoughSpaceForCamera) {
            CameraButton::triggers->setActive(false);
            show({"adventureCamera_real", "T_PictureMode"});
        } else {
            restoreViewAfterCamera();
        }
        Object& model = thing("adventureCamera_real");
        model.setLocalPosition({0.4107593, -0.3428829, -0.6379902});
        model.setLocalEuler({0, 143.587, 0});

        PhotoState& photo = photoState();
        photo.advCamEulerAnglesFollowingCam = photo.enoughSpaceAdvCamera = photo.inPictureMode = false;
        animator("ScreenFadeToBlack").play("PictureModeExit(FTB)");
    }
};

REGISTER(PictureModeExit) { OPERATION(ExitPictureMode); }

}  // namespace
}  // namespace quendral
