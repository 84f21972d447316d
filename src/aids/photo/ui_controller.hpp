// Swaps the interface for the photo camera's and back, while the screen is black.
#pragma once

#include "platform/scene/component.hpp"

namespace quendral {

class Animator;

class UIController : public Component {
public:
    FIELD(Ref<Object>, PictureModeExit);
    FIELD(Ref<Animator>, PictureModeExitAnim);
    FIELD(Ref<Object>, Gallery);
    FIELD(Ref<Object>, recImage);
    FIELD(Ref<Object>, advCamMemoryTracker);

    void AllButtonsOff() { showPhotoInterface(true); }
    void AllButtonsOn() { showPhotoInterface(false); }
    /// The recording mark and the memory counter.
    void showReadouts(bool shown);

private:
    void showPhotoInterface(bool shown);
};

}  // namespace quendral
