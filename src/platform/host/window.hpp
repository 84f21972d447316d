// The game's window: shows the scene and feeds touches and the mouse to the input.
#pragma once

#include <string>

#include "platform/host/display.hpp"
#include "platform/host/painter.hpp"
#include "platform/host/rehearsal.hpp"
#include "platform/scene/math.hpp"

union SDL_Event;

namespace quendral {

/// For a failure that ends the program, which may come before there is a window, or after it is gone. Waits until
/// the player has read it; without a display it shows nothing.
void tellAtExit(const std::string& message);
/// That message as its box shows it: a line for each sentence, and no line or box too large for a small screen.
std::string boxed(const std::string& message);

/// The middle of a window of that size, cut to the proportions that the game is laid out for.
PixelRect screenWithin(int width, int height);

struct WindowSize {
    int width = 0;
    int height = 0;

    bool operator==(const WindowSize&) const = default;
};

/// The size asked for or, where that does not fit into the room, the largest of the same shape that does.
WindowSize fittedWindow(WindowSize asked, WindowSize room);

class Window {
public:
    /// Throws as Display does. A shown window larger than the desktop is made smaller, keeping its shape.
    Window(int width, int height, Display::Kind kind = Display::Kind::Shown);
    /// As large as suits the desktop.
    Window();

    /// Hands what has happened to the Engine; closing the window quits it.
    void poll();
    void draw();
    /// Waits until the player has read it.
    void tell(const std::string& message);

private:
    void fitOnDesktop(double share);
    void handle(const SDL_Event& event);
    void point(long finger, bool down, Vec2 fraction);
    Vec2 mouseFraction(int x, int y) const;
    Vec2 toScreen(Vec2 fraction) const;

    Display display_;
    Rehearsal rehearsal_;
    Vec2 pixels_{1};
    PixelRect screen_;
};

/// Hands an address to the system's browser or store.
void openOutside(const std::string& address);

}  // namespace quendral
