// Colours and positions that ease toward a target by a share of the way in each frame.
#include "platform/drawing/renderer.hpp"
#include "platform/scene/classes.hpp"
#include "platform/scene/engine.hpp"
#include "platform/ui/image.hpp"

namespace quendral {
namespace {

/// Slides into place once in a run of the game.
class SmoothStart : public Component {
public:
    FIELD(double, smoothSpeed, 1);
    STATIC_FIELD(SmoothStart, bool, startSmooth, true);

    void update() override {
        if (!startSmooth) return;
        constexpr Vec3 rest{-0.4, 0, 0};
        object().setPosition(blend(object().position(), rest, smoothSpeed * deltaTime()));
        const Vec3 left = glm::abs(object().position() - rest);
        if (left.x >= 0.1 || left.y >= 0.2 || left.z >= 0.2) return;
        startSmooth = false;
        setEnabled(false);
    }
};

/// Whatever colour its material is given fades back.
class ColorLerping : public Component {
public:
    FIELD(Color, startColor, 1, 1, 1, 1);
    FIELD(double, speed, 1);

    void onFirstFrame() override { colour() = startColor; }
    void update() override { colour() = blend(colour(), startColor, speed * deltaTime()); }

private:
    Color& colour() { return object().get<Renderer>().ownMaterial().color; }
};

class ButtonsTint : public Component {
public:
    FIELD(Ref<Image>, buttonToTint);
    FIELD(int, tintSpeed, 8);
    FIELD(bool, shouldTint);

    void update() override {
        constexpr Color pressed{0.71, 0.71, 0.71, 1};
        constexpr Color idle{1, 1, 1, 0.749};
        buttonToTint->color = blend(buttonToTint->color, shouldTint ? pressed : idle, tintSpeed * deltaTime());
    }
};

REGISTER(SmoothStart) {}
REGISTER(ColorLerping) {}
REGISTER(ButtonsTint) {
    type.operation("PressedTint", [](ButtonsTint& self) { self.shouldTint = true; });
    type.operation("ReleasedTint", [](ButtonsTint& self) { self.shouldTint = false; });
}

}  // namespace
}  // namespace quendral
