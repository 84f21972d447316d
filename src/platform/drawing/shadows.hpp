// Soft patches of shade that tie things to the floor they stand on.
#pragma once

#include <vector>

#include "platform/drawing/renderer.hpp"

namespace quendral {

struct Shadow {
    Vec3 center;
    Vec3 right;  ///< Its two sides.
    Vec3 ahead;
    double strength;
};

/// A wide, level slab or room.
bool isFloor(Shape shape, const WorldBox& box);

/// Of those near the eye that stand well within one of the others.
std::vector<Shadow> shadowsOf(const std::vector<const Renderer*>& renderers, const Vec3& eye);

}  // namespace quendral
