// The images and texts that a camera shows, as quads.
#pragma once

#include <vector>

#include "platform/drawing/bitmap.hpp"
#include "platform/scene/math.hpp"

namespace quendral {

class Camera;

/// Unlit and blended by alpha. In world coordinates its corners are centre ± right ± up.
struct Quad {
    Vec3 centre{};
    Vec3 right{};
    Vec3 up{};
    Color color{1};
    SharedBitmap bitmap;  ///< Multiplies the colour; may be null. Its top row lies at +up.
    double uLeft = 0;     ///< The part of the bitmap's width that is shown.
    double uRight = 1;
};

// `pixelHeight` is the height of the camera's viewport in the real pixels being drawn.

/// What lies on the camera's canvases, from the bottom to the top.
std::vector<Quad> canvasQuads(const Camera& camera, int pixelHeight);
/// The images and texts on no canvas that face the camera, the farthest first; scenery should hide them.
std::vector<Quad> worldQuads(const Camera& camera, int pixelHeight);

}  // namespace quendral
