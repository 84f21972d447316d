// A recipe and, from the first time that they are asked for, its samples.
#pragma once

#include <mutex>
#include <vector>

#include "platform/audio/recipe.hpp"

namespace quendral {

/// Touches nothing of the engine, so any thread may use it.
class Waveform {
public:
    explicit Waveform(Recipe recipe) : recipe_(std::move(recipe)) {}

    const Recipe& recipe() const { return recipe_; }
    const std::vector<float>& samples() const;

private:
    Recipe recipe_;
    mutable std::once_flag synthesised_;
    mutable std::vector<float> samples_;
};

}  // namespace quendral
