// A coloured or pictured rectangle, on a canvas or in the world.
#pragma once

#include "platform/drawing/picture.hpp"
#include "platform/drawing/roster.hpp"

namespace quendral {

class Material;

class Image : public Rostered<Image> {
public:
    FIELD(Vec2, size, 100, 100);
    FIELD(bool, fill);  ///< As large as the canvas, whatever `size` says.
    FIELD(Color, color, 1, 1, 1, 1);
    FIELD(double, round);  ///< The corners' radius.
    FIELD(bool, circle);
    FIELD(Picture, picture);
    FIELD(Ref<Material>, material);  ///< Gives a tint, and a picture in place of the image's own.
    FIELD(bool, catchesPointer);     ///< Set at load for the image of a button.
    SharedBitmap texture;            ///< Shown in place of any picture.

    Vec2 extent() const;
    Color tint() const;
    /// What it shows when a local unit covers that many pixels; null for plain colour.
    SharedBitmap bitmap(double pixelsPerUnit);

private:
    SharedBitmap rounded_;
    SharedBitmap roundedFrom_;
    Vec3 roundedShape_{};
};

}  // namespace quendral
