#include "platform/host/textures.hpp"

#include <GLES3/gl3.h>

#include "platform/drawing/patterns.hpp"

namespace quendral {

namespace {

GLuint upload(int width, int height, const std::vector<std::uint8_t>& pixels, GLint wrap) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return texture;
}

/// Filtering would otherwise bleed the colour of clear pixels into the rims of letters.
std::vector<std::uint8_t> multipliedByAlpha(std::vector<std::uint8_t> pixels) {
    for (std::size_t pixel = 0; pixel < pixels.size(); pixel += 4) {
        for (std::size_t channel = pixel; channel < pixel + 3; ++channel) {
            pixels[channel] = static_cast<std::uint8_t>(pixels[channel] * pixels[pixel + 3] / 255);
        }
    }
    return pixels;
}

}  // namespace

void Textures::bind(Pattern pattern) {
    glActiveTexture(GL_TEXTURE0 + PatternUnit);
    GLuint& texture = patterns_[pattern];
    const GLint wrap = styleOf(pattern).repeat > 0 ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    if (texture == 0) texture = upload(patternPixels, patternPixels, paintPattern(pattern), wrap);
    glBindTexture(GL_TEXTURE_2D, texture);
}

void Textures::bind(Unit unit, const SharedBitmap& bitmap) {
    const SharedBitmap& shown = bitmap ? bitmap : white_;
    glActiveTexture(GL_TEXTURE0 + unit);
    GLuint& texture = bitmaps_[shown];
    if (texture == 0) texture = upload(shown->width, shown->height, multipliedByAlpha(shown->pixels), GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, texture);
}

void Textures::sweep() {
    std::erase_if(bitmaps_, [](const auto& entry) {
        if (entry.first.expired()) glDeleteTextures(1, &entry.second);
        return entry.first.expired();
    });
}

}  // namespace quendral
