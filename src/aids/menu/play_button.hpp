// The main menu's play control, which starts the teleport into the saved game.
#pragma once

#include "controller/stage.hpp"

namespace quendral {

class Renderer;

class PlayButton : public Component {
public:
    FIELD(Ref<Renderer>, thisRenderer);
    FIELD(Color, pressedColor, 3, 4, 3, 1);
    FIELD(Color, idleColor, 3, 4, 3, 1);
    FIELD(double, colorsetSpeed, 5);  ///< The share of the way that the tint goes in a frame.
    FIELD(bool, check, true);         ///< The tint follows the finger.
    FIELD(bool, playButtonPressed);
    FIELD(Ref<Animator>, teleporter);
    FIELD(Ref<Animator>, portalImpact);
    FIELD(Ref<Animator>, loadingAnim);
    FIELD(Ref<Object>, canvas);

    void PointerDown() { pointerDown_ = true; }
    void PointerUp() { pointerDown_ = false; }
    void PointerClick();
    void PortalImpact();
    void LoadingEnable();

    void update() override;

private:
    bool pointerDown_ = false;
    Color setColor_{};
};

}  // namespace quendral
