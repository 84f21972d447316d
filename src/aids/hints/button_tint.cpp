// Darkens a screen of the hint drone, or a key of the first minigame, while it is pressed.
#include "aids/hints/hint_manager.hpp"
#include "aids/photo/gallery_view_mode.hpp"
#include "controller/rotate_cam.hpp"
#include "platform/drawing/renderer.hpp"
#include "platform/scene/classes.hpp"

namespace quendral {

class ButtonTint : public Component {
public:
    FIELD(Ref<Renderer>, buttonRenderer);
    FIELD(double, colorsetSpeed, 5);  ///< The share of the way covered in a frame.
    FIELD(Color, pressedColor, 0.518, 0.518, 0.518, 1);
    FIELD(Color, idleColor, 1, 1, 1, 1);
    FIELD(std::string, colorName, "_MainColor");
    FIELD(bool, pointerDown);
    FIELD(Color, setColor);

    void PointerDown() {
        if (answers()) pointerDown = true;
    }

    void PointerUp() {
        if (answers()) pointerDown = false;
    }

    void onCreate() override { setColor = idleColor; }

    /// The finger may be lifted after the overlay has closed, and the screen would never hear it: it comes back idle
    /// rather than dark for good.
    void onDisable() override {
        pointerDown = false;
        setColor = idleColor;
        if (buttonRenderer) buttonRenderer->ownMaterial().setColor(colorName, setColor);
    }

    void update() override {
        setColor = blend(setColor, pointerDown ? pressedColor : idleColor, colorsetSpeed);
        buttonRenderer->ownMaterial().setColor(colorName, setColor);
    }

private:
    static bool answers() {
        return (overlayOpen() && hints().currentMaze != noPuzzle) || rig().at("T_MountainCaveFirstMinigame");
    }
};

REGISTER(ButtonTint) {
    OPERATION(PointerDown);
    OPERATION(PointerUp);
}

}  // namespace quendral
