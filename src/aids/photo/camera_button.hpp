// The photo camera in hand: picked up once, then raised and lowered by its button.
#pragma once

#include "platform/scene/scene.hpp"

namespace quendral {

class Animator;

class CameraButton : public Component {
public:
    FIELD(Ref<Animator>, advCamAnimator);
    FIELD(bool, advCamUsed);  ///< It is raised; follows the button 0.2 s late.
    FIELD(bool, camUsed);     ///< It is raised or an overlay is open, so the back control is out of use.
    FIELD(Ref<Object>, triggersT);
    FIELD(std::vector<Ref<Object>>, cameraDetails);
    STATIC_FIELD(CameraButton, Ref<Object>, triggers);  ///< The markers, dark while the camera is in use.

    void advCamUseOrRemove();
    /// From the raised camera.
    void EnterPictureMode();
    void SetcameraPickedUpToTrueAndChangeAdvCameraPosition();
    void ChildAdvCameraToCamera();

    void onCreate() override;
    void onFirstFrame() override;
    void update() override;

private:
    void raise();
    void lower();
    void playForScreen(const std::string& state);
};

/// The camera is raised or looked through. The world takes no taps meanwhile.
bool photoCameraInUse();

/// Brings back the markers and the inset, which made way for the camera.
void restoreViewAfterCamera();

}  // namespace quendral
