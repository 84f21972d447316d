// The generated textures of materials.
#pragma once

#include "platform/drawing/material.hpp"

namespace quendral {

inline constexpr int patternPixels = 256;

struct PatternStyle {
    /// At a place in the unit square: the blend from the second colour to the first, and the opacity.
    Vec2 (*paint)(Vec2 place);
    double repeat;  ///< In world units; 0 for one that is laid once over each face.
    bool natural;   ///< Overlaid with a larger copy of itself, which hides the repetition.
};

const PatternStyle& styleOf(Pattern pattern);
/// Only its red and green are used.
Bitmap paintPattern(Pattern pattern);

}  // namespace quendral
