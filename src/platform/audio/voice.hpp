// The sound of a single note.
#pragma once

#include <vector>

#include "platform/audio/recipe.hpp"

namespace quendral {

std::size_t samplesIn(double seconds);

/// A held layer comes out longer than its loop, with ends that add up to a steady sound where they overlap.
std::vector<float> renderNote(const Recipe& recipe, const Layer& layer, const Note& note, unsigned seed);

}  // namespace quendral
