/*
 * Starts SDL's video, opens a shown or hidden window with an OpenGL ES 3 context and makes the GPU
 * object for it. The constructor records the display in `opened`, which Display::current hands
 * out, and the destructor clears it. Where no display is open, current makes a hidden one.
 */
#include "platform/host/display.hpp"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "platform/host/gpu.hpp"

namespace quendral {

namespace {

Display* opened = nullptr;

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + " (" + SDL_GetError() + ")"); }

/// With no display SDL falls back on a driver that shows nothing.
bool showsNothing() {
    const std::string driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

/// Without a runtime folder there is no Wayland, and trying it prints a complaint of its own.
void skipAbsentWayland() {
    if (SDL_getenv("XDG_RUNTIME_DIR") || SDL_getenv("WAYLAND_DISPLAY")) return;
    std::string drivers;
    for (int index = 0; index < SDL_GetNumVideoDrivers(); ++index) {
        const std::string driver = SDL_GetVideoDriver(index);
        // Naming the other drivers in a hint leaves Wayland out of SDL's own search.
        if (driver != "wayland") drivers += driver + ",";
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

}  // namespace

Display::Video::Video(Kind kind) {
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        skipAbsentWayland();
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("there is no display");
    if (kind == Kind::Shown && showsNothing()) {
        // A constructor that throws gets no destructor call, so the subsystem is closed here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("there is no display");
    }
}

Display::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Display::Display(Kind kind, int width, int height)
    : video_(kind), window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const Uint32 flags = kind == Kind::Shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    window_.reset(SDL_CreateWindow("Quendral", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   flags | SDL_WINDOW_OPENGL));
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) fail("OpenGL ES 3 is not available");
    gpu_ = std::make_unique<Gpu>();
    // Comes last, so a failure above leaves no half-made display on record.
    opened = this;
}

Display::~Display() { opened = nullptr; }

Display& Display::current() {
    // Never closed: the driver may be gone by the time statics are destroyed.
    return opened ? *opened : *new Display(Kind::Offscreen, 16, 16);
}

}  // namespace quendral
