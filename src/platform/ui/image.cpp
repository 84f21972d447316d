/*
 * Works out an image's size, tint and bitmap for the pixels it covers. A texture goes before a
 * material's picture, and that before the image's own. Rounded corners are cut into the alpha of a
 * copy, which is kept until the source, pixel size or relative radius changes.
 */
#include "platform/ui/image.hpp"

#include <algorithm>

#include "platform/drawing/material.hpp"
#include "platform/drawing/strokes.hpp"
#include "platform/scene/classes.hpp"
#include "platform/ui/canvas.hpp"

namespace quendral {
namespace {

SharedBitmap withRoundCorners(Bitmap bitmap, const Vec2& extent, double radius) {
    const Vec2 pixel = extent / Vec2{bitmap.width, bitmap.height};
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const double distance = distanceToBox((Vec2{x, y} + 0.5) * pixel - extent / 2.0, extent / 2.0, radius);
            // Alpha fades across one pixel around the edge: a pixel centred on it keeps half, one
            // half a pixel inside keeps all. Those deeper inside are skipped.
            if (distance > -pixel.x) bitmap.at(x, y)[3] *= clamp01(0.5 - distance / pixel.x);
        }
    }
    return std::make_shared<Bitmap>(std::move(bitmap));
}

}  // namespace

REGISTER(Image) {}

Vec2 Image::extent() const {
    const Canvas* canvas = fill ? canvasOf(object()) : nullptr;
    return canvas ? canvas->size() : size;
}

Color Image::tint() const { return material ? color * material->color * material->tint() : color; }

SharedBitmap Image::bitmap(double pixelsPerUnit) {
    const Vec2 sides = extent();
    const double longer = std::max(sides.x, sides.y);
    const Picture& shown = material && material->picture ? material->picture : picture;
    SharedBitmap source = texture ? texture : shown.bitmap(longer * pixelsPerUnit);
    const double radius = circle ? longer : round;
    if (radius <= 0) return source;

    const Vec2 pixels = glm::ceil(sides / longer * static_cast<double>(steppedSide(longer * pixelsPerUnit)));
    const Vec3 shape{pixels, radius / longer};
    if (!rounded_ || source != roundedFrom_ || shape != roundedShape_) {
        // Plain colour has no source, so a bitmap filled with 255 is cut instead.
        rounded_ = withRoundCorners(source ? *source : Bitmap(pixels.x, pixels.y, 255), sides, radius);
        roundedFrom_ = source;
        roundedShape_ = shape;
    }
    return rounded_;
}

}  // namespace quendral
