// Pixels in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace quendral {

/// Red, green, blue and alpha bytes, the top row first. The colours are not multiplied by alpha.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, std::uint8_t fill = 0)
        : width(width), height(height), pixels(std::size_t{4} * width * height, fill) {}

    std::uint8_t* at(int x, int y) { return &pixels[(std::size_t{1} * y * width + x) * 4]; }
    const std::uint8_t* at(int x, int y) const { return &pixels[(std::size_t{1} * y * width + x) * 4]; }

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// Never changes, so a texture made from it is good for as long as it lives.
using SharedBitmap = std::shared_ptr<const Bitmap>;

inline constexpr double longestBitmapSide = 2048;

}  // namespace quendral
