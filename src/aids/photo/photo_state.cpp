/*
 * Ties the photo camera's flags to the rig and to the operations that change them by name.
 * PhotoState is attached to RotateCam as an extension, and photoState() reaches it from the other
 * photo code. A request for a refresh goes from updateScreenPrew to the previews' own static flag
 * through passOnPreviewRequest().
 */
#include "aids/photo/photo_state.hpp"

#include "aids/photo/screenshot_preview.hpp"
#include "platform/loading/texts.hpp"
#include "platform/scene/classes.hpp"
#include "platform/ui/text.hpp"
#include "puzzles/meadow/audio_player.hpp"

namespace quendral {

void passOnPreviewRequest() {
    if (!photoState().updateScreenPrew) return;
    ScreenshotPreview::updateScreenShotPreview = true;
    // The operation that runs after the delay is registered on RotateCam below, so the rig has to
    // start it.
    rig().invoke("UpdateScreenPrewToFalse", 0.1);
}

void showPhotoNotice(std::string_view wording) {
    auto& text = named<Text>("photoNoticeText");
    text.wording = named<Wording>(wording);
    text.takeWording();
    animator("PhotoNotice").play("Show", 0, 0);
}

EXTEND(RotateCam) {
    type.extension<PhotoState>();
    type.operation("UpdateScreenPrewToTrue", [] { photoState().updateScreenPrew = true; });
    type.operation("UpdateScreenPrewToFalse", [] { photoState().updateScreenPrew = false; });
    type.operation("SetTakeScreenShotOnNextFrameToFalse", [] { photoState().takeScreenShotOnNextFrame = false; });
    type.operation("InvokeSaveFile", [] {});  // A picture is written as it is taken, so nothing is left to save.
}

EXTEND(AudioPlayer) {
    type.operation("CameraFlashSound", [](AudioPlayer& self) {
        // TakeAPicture() refuses while this is false, so FlashEnded has to follow before another
        // picture can be taken.
        photoState().flashEnded = false;
        self.audioSource().play();
    });
    type.operation("FlashEnded", [] { photoState().flashEnded = true; });
    type.operation("advCameraSetActiveToFalse", [] { hide("adventureCamera_real"); });
}

}  // namespace quendral
