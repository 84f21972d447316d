/*
 * Turns patterns and bitmaps into OpenGL textures on first use and binds them to their texture
 * units. Both `bind` functions look up a texture name in a map, where 0 means not made yet, and
 * only then call `upload`. A pattern's pixels come from the future that `paintAhead` started or,
 * without one, are painted on the spot; a bitmap is first multiplied by its alpha. `sweep` deletes
 * the textures of bitmaps that are gone, while those of patterns stay. `bind` and `sweep` need the
 * OpenGL context current on the calling thread.
 */
#include "platform/host/textures.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>

#include "platform/drawing/patterns.hpp"

namespace quendral {

namespace {

/// Each pixel is the mean of the four nearest to its middle.
Bitmap halved(const Bitmap& whole) {
    // OpenGL expects each level to have half the sides of the last, rounded down but at least 1,
    // so 5 by 1 is followed by 2 by 1.
    Bitmap half(std::max(whole.width / 2, 1), std::max(whole.height / 2, 1));
    const auto pairAt = [](int place, int halfSide, int side) {
        // Works for odd sides too: from 8 to 4, place 1 takes pixels 2 and 3; from 5 to 2, the
        // pairs are 0 and 1, then 3 and 4. A side of 1 gives pixel 0 twice, which the `min` sees
        // to.
        const int first = ((2 * place + 1) * side / halfSide - 1) / 2;
        return std::pair{first, std::min(first + 1, side - 1)};
    };
    for (int y = 0; y < half.height; ++y) {
        const auto [top, bottom] = pairAt(y, half.height, whole.height);
        for (int x = 0; x < half.width; ++x) {
            const auto [left, right] = pairAt(x, half.width, whole.width);
            for (int channel = 0; channel < 4; ++channel) {
                const int sum = whole.at(left, top)[channel] + whole.at(right, top)[channel] +
                                whole.at(left, bottom)[channel] + whole.at(right, bottom)[channel];
                // Adding 2 rounds to the nearest instead of down: a sum of 7 gives 2, not 1.
                half.at(x, y)[channel] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

std::vector<std::uint8_t> redAndGreen(const Bitmap& bitmap) {
    std::vector<std::uint8_t> pixels(bitmap.pixels.size() / 2);
    for (std::size_t pixel = 0; pixel < pixels.size() / 2; ++pixel) {
        pixels[2 * pixel] = bitmap.pixels[4 * pixel];
        pixels[2 * pixel + 1] = bitmap.pixels[4 * pixel + 1];
    }
    return pixels;
}

/// The smaller levels are made here, because a software driver first compiles shaders to make them. A pattern keeps
/// only its red and green, which is all that is read of it, and so is quicker to read.
GLuint upload(Bitmap bitmap, GLint wrap, bool pattern) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Enough levels to end at 1 by 1: a longer side of 256 needs 9, and one of 5 needs 3 (5, 2,
    // 1).
    const int levels = std::bit_width(static_cast<unsigned>(std::max(bitmap.width, bitmap.height)));
    glTexStorage2D(GL_TEXTURE_2D, levels, pattern ? GL_RG8 : GL_RGBA8, bitmap.width, bitmap.height);
    // Rows of two-byte pixels are packed without padding. Three of them take 6 bytes, but under
    // the default alignment of 4 OpenGL would look for the next row at byte 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
    for (int level = 0; level < levels; ++level, bitmap = halved(bitmap)) {
        if (pattern) {
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, bitmap.width, bitmap.height, GL_RG, GL_UNSIGNED_BYTE,
                            redAndGreen(bitmap).data());
        } else {
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                            bitmap.pixels.data());
        }
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return texture;
}

/// Filtering would otherwise bleed the colour of clear pixels into the rims of letters.
Bitmap multipliedByAlpha(Bitmap bitmap) {
    // Has to happen before `upload` makes the smaller levels, whose means would otherwise mix in
    // the colour of clear pixels. A channel of 200 at alpha 128 becomes 100.
    std::vector<std::uint8_t>& pixels = bitmap.pixels;
    for (std::size_t pixel = 0; pixel < pixels.size(); pixel += 4) {
        for (std::size_t channel = pixel; channel < pixel + 3; ++channel) {
            pixels[channel] = static_cast<std::uint8_t>(pixels[channel] * pixels[pixel + 3] / 255);
        }
    }
    return bitmap;
}

/// So smooth that it needs no filtering, which is most of what a large puff or glow costs.
bool isSoft(Pattern pattern) {
    return pattern == Pattern::Halo || pattern == Pattern::Smoke || pattern == Pattern::Shadow ||
           pattern == Pattern::Verge || pattern == Pattern::Worn;
}

}  // namespace

void Textures::bind(Pattern pattern) {
    // The unit comes first, because `upload` binds the new texture to whichever unit is active.
    glActiveTexture(GL_TEXTURE0 + PatternUnit);
    GLuint& texture = patterns_[pattern];
    const GLint wrap = styleOf(pattern).repeat > 0 ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    if (texture == 0) {
        // A future gives its result once, so it is taken out of the map. If its thread is still
        // painting, `get` waits for it.
        const auto ahead = paintedAhead_.extract(pattern);
        texture = upload(ahead ? ahead.mapped().get() : paintPattern(pattern), wrap, true);
        // These settings reach the new texture because `upload` leaves it bound.
        if (isSoft(pattern)) {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        }
    }
    glBindTexture(GL_TEXTURE_2D, texture);
}

void Textures::bind(Unit unit, const SharedBitmap& bitmap) {
    const SharedBitmap& shown = bitmap ? bitmap : white_;
    glActiveTexture(GL_TEXTURE0 + unit);
    // The key compares by ownership and keeps no bitmap alive. An expired key holds its place in
    // the order, so a later bitmap is never mistaken for the one that is gone.
    GLuint& texture = bitmaps_[shown];
    if (texture == 0) texture = upload(multipliedByAlpha(*shown), GL_CLAMP_TO_EDGE, false);
    glBindTexture(GL_TEXTURE_2D, texture);
}

void Textures::paintAhead() {
    // A pattern numbered after `Worn` would be left out here and painted when first bound.
    for (int index = 1; index <= static_cast<int>(Pattern::Worn); ++index) {
        const auto pattern = static_cast<Pattern>(index);
        paintedAhead_[pattern] = std::async(std::launch::async, paintPattern, pattern);
    }
}

void Textures::sweep() {
    std::erase_if(bitmaps_, [](const auto& entry) {
        if (entry.first.expired()) glDeleteTextures(1, &entry.second);
        return entry.first.expired();
    });
}

}  // namespace quendral
