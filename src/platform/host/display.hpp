// A window, shown or not, with its OpenGL ES context.
#pragma once

#include <memory>

struct SDL_Window;

namespace quendral {

class Gpu;

class Display {
public:
    enum class Kind { Shown, Offscreen };

    /// Throws std::runtime_error, with one line fit for the player, without a display or OpenGL ES 3.
    Display(Kind kind, int width, int height);
    ~Display();

    SDL_Window* window() const { return window_.get(); }
    Gpu& gpu() const { return *gpu_; }

    /// The one that is open, or else an offscreen one that stays for the life of the process.
    static Display& current();

private:
    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        ~Video();
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    std::unique_ptr<Gpu> gpu_;
};

}  // namespace quendral
