// The rig's share of the photo camera's state.
#pragma once

#include "controller/rotate_cam.hpp"

namespace quendral {

inline constexpr int mostPictures = 9;

struct PhotoState : Extension {
    FIELD(bool, cameraPickedUp);
    FIELD(bool, advCamAnimEnded, true);
    FIELD(bool, inPictureMode);
    FIELD(bool, advCamEulerAnglesFollowingCam);  ///< Picture mode was entered through the raised camera.
    FIELD(bool, enoughSpaceAdvCamera);           ///< Picture mode was entered where there is no room to raise it.
    FIELD(bool, shouldShowUpAfterPictureMode);   ///< The inset waits for the camera to be put away.
    FIELD(bool, flashEnded, true);
    FIELD(bool, takeScreenShotOnNextFrame);
    FIELD(bool, updateScreenPrew);
    FIELD(LayerMask, defaultCullingMask);
    FIELD(LayerMask, noInventoryItems);
};

inline PhotoState& photoState() { return room<PhotoState>(); }

/// The rig's turn: hands its request for a refresh on to the previews.
void passOnPreviewRequest();

/// Shows a text of world/texts/ over the photo interface for a moment.
void showPhotoNotice(std::string_view wording);

}  // namespace quendral
