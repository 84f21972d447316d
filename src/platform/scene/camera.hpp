// A view of the scene, looking along its object's z axis.
#pragma once

#include <vector>

#include "platform/drawing/roster.hpp"

namespace quendral {

/// What a camera wipes before it draws: everything with the sky or a colour, or only the depth.
enum class Clear { Sky, Colour, Depth };

template <> struct Codec<Clear> {
    static Clear read(const Value& value, const Scope& scope);
    static Value show(const Clear& clear);
};

class Camera : public Rostered<Camera> {
public:
    FIELD(double, fieldOfView, 60);  ///< Vertical, on a 9:16 screen. A taller one sees more above and below.
    FIELD(double, near, 0.1);
    FIELD(double, far, 3000);
    FIELD(LayerMask, cullingMask);
    FIELD(Vec4, viewport, 0, 0, 1, 1);  ///< Left, bottom, width and height, as shares of the screen.
    FIELD(int, order);                  ///< Higher ones draw later.
    FIELD(Clear, clear, Clear::Sky);
    FIELD(Color, background, 0, 0, 0, 1);  ///< For Clear::Colour.
    FIELD(bool, main);                     ///< The pointer reaches colliders through this one.
    FIELD(LayerMask, pointerMask);

    Vec4 pixelRect() const;  ///< The viewport in screen pixels.
    double aspect() const;   ///< Width over height.
    Vec2 halfView() const;   ///< Half the width and height of what it sees at a distance of one.

    Ray rayThrough(Vec2 pixel) const;
    /// The pixel of a point, with its distance in front of the camera as z; behind it only z has meaning.
    Vec3 toScreen(const Vec3& point) const;
    bool sees(const Vec3& center, double radius) const;  ///< May say yes of a sphere just off a corner.

    void onLoaded() override;
};

/// Whether a sphere, given in the eye's own frame, reaches into a view with that `halfView`.
bool inFrustum(const Vec3& seen, double radius, const Vec2& half, double near, double far);

/// The enabled cameras of active objects, in drawing order.
std::vector<Camera*> cameras();
/// Of those, the last that is `main`; or null.
Camera* mainCamera();

}  // namespace quendral
