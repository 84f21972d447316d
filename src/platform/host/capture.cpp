/*
 * Draws the screen or one camera's view into an off-screen frame buffer and reads its pixels back.
 * The public functions share capture, which gets the GPU, binds a Target, lets a callback paint
 * the whole rectangle and reads the result while the Target still lives. timeScreen paints many
 * frames within one capture and keeps just their times.
 */
#include "platform/host/capture.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <stdexcept>

#include "platform/host/display.hpp"
#include "platform/host/painter.hpp"

namespace quendral {

namespace {

/// A frame buffer that is drawn into for as long as it lives.
class Target {
public:
    Target(int width, int height) : width_(width), height_(height) {
        glGenFramebuffers(1, &frame_);
        glBindFramebuffer(GL_FRAMEBUFFER, frame_);
        glGenRenderbuffers(2, buffers_.data());
        attach(buffers_[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
        attach(buffers_[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    }
    Target(const Target&) = delete;
    ~Target() {
        glDeleteFramebuffers(1, &frame_);
        glDeleteRenderbuffers(2, buffers_.data());
    }

    // Asks about the frame buffer bound at the moment, which is this one from its construction on.
    bool usable() const { return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE; }

    Bitmap read() const {
        Bitmap bitmap(width_, height_);
        glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
        // OpenGL gives the bottom row first, so rows are swapped around the middle: of five, 0
        // with 4 and 1 with 3, while 2 stays.
        for (int row = 0; row < height_ / 2; ++row) {
            std::swap_ranges(bitmap.at(0, row), bitmap.at(0, row + 1), bitmap.at(0, height_ - 1 - row));
        }
        return bitmap;
    }

private:
    void attach(GLuint buffer, GLenum format, GLenum attachment) const {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, width_, height_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    }

    int width_;
    int height_;
    GLuint frame_ = 0;
    std::array<GLuint, 2> buffers_{};
};

template <class Paint> Bitmap capture(int width, int height, Paint paint) {
    // Must come before the Target, whose OpenGL calls need the context that the display opens.
    Gpu& gpu = Display::current().gpu();
    const Target target(width, height);
    if (!target.usable()) throw std::runtime_error("OpenGL ES cannot draw a picture of that size");
    paint(gpu, PixelRect{0, 0, width, height});
    return target.read();
}

}  // namespace

Bitmap captureScreen(int width, int height) { return capture(width, height, paintScreen); }

Bitmap captureCamera(const Camera& camera, int width, int height) {
    return capture(width, height, [&camera](Gpu& gpu, const PixelRect& rect) { paintCamera(gpu, camera, rect); });
}

std::vector<double> timeScreen(int width, int height, int frames) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> seconds;
    capture(width, height, [&](Gpu& gpu, const PixelRect& rect) {
        for (int frame = 0; frame <= frames; ++frame) {
            const Clock::time_point start = Clock::now();
            paintScreen(gpu, rect);
            // Waits until the GPU is done; otherwise the clock would stop once the commands are
            // handed over.
            glFinish();
            if (frame > 0) seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        }
    });
    return seconds;
}

}  // namespace quendral
