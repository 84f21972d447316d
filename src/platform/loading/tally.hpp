// Bounds what one load may make, so that a world that multiplies itself is refused instead of eating the memory.
#pragma once

#include <cstdint>

#include "platform/scene/value.hpp"

namespace quendral {

/// Objects, components and worked-out values, all counted together.
constexpr std::int64_t mostMade = 1'000'000;

/// Counts what is made while it lives. One opened while another lives adds to the outer one's count.
class Tally {
public:
    Tally();
    Tally(const Tally&) = delete;
    Tally& operator=(const Tally&) = delete;
    ~Tally();

    /// Refuses at that origin once the count passes `mostMade`. Counts nothing while no tally lives.
    static void add(std::int64_t things, Origin origin);

private:
    Tally* outer_;
    std::int64_t made_ = 0;
};

}  // namespace quendral
