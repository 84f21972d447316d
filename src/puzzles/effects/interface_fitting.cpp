// Fits pieces of the interface to the scene's camera and to the screen's shape.
#include "controller/rotate_cam.hpp"
#include "platform/scene/camera.hpp"
#include "platform/scene/classes.hpp"
#include "platform/ui/canvas.hpp"

namespace quendral {
namespace {

class CanvasCamera : public Component {
public:
    void onFirstFrame() override { takeCamera(); }
    void onSceneLoaded() override { takeCamera(); }

private:
    // Runs again after a scene load, since the camera is looked up by name in the current scene.
    // If there is no such camera, the canvas keeps the one it has.
    void takeCamera() {
        const Object* holder = scene().findByName("SunImpactCamera");
        if (Camera* camera = holder ? holder->find<Camera>() : nullptr) object().get<Canvas>().camera = camera;
    }
};

class UITriggerPositionCorrector : public Component {
public:
    FIELD(Ref<Object>, itemToCorrect);
    FIELD(double, howMuchFix, 16);

    void onFirstFrame() override {
        // Width over height: a 9:16 screen gives 0.5625 and is corrected, a 3:4 screen gives 0.75
        // and is left alone.
        constexpr double widestNarrowScreen = 0.6;
        if (rig().mainCamera->aspect() > widestNarrowScreen) return;
        // The shift is relative, so a second run would move the item twice.
        itemToCorrect->setLocalX(itemToCorrect->localPosition().x + howMuchFix);
    }
};

REGISTER(CanvasCamera) {}
REGISTER(UITriggerPositionCorrector) {}

}  // namespace
}  // namespace quendral
