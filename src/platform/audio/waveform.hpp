// A recipe and, from the first time that they are asked for, its samples.
#pragma once

#include <atomic>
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
    /// Whether `samples` would return at once.
    bool made() const { return made_.load(std::memory_order_acquire); }

private:
    Recipe recipe_;
    mutable std::once_flag synthesised_;
    mutable std::vector<float> samples_;
    mutable std::atomic<bool> made_ = false;
};

}  // namespace quendral
