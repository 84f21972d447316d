#include "platform/host/window.hpp"

#include <SDL.h>
#include <fmt/core.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/host/gpu.hpp"
#include "platform/scene/engine.hpp"
#include "platform/scene/letters.hpp"
#include "platform/ui/input.hpp"

namespace quendral {

namespace {

constexpr long mouseFinger = -1;
constexpr int usualWidth = 540;
constexpr int usualHeight = 960;
/// What a frame may spend on new shaders and textures before it leaves the rest to the next.
constexpr std::chrono::milliseconds timeToMake{8};

/// Letters of a line, and lines of a box, that fit on a small screen.
constexpr std::size_t widestLine = 100;
constexpr std::size_t mostLines = 40;

std::size_t lettersIn(std::string_view text) {
    std::size_t letters = 0;
    for (std::size_t at = 0; at < text.size(); at += letterAt(text, at).length) ++letters;
    return letters;
}

/// Where a line that is too wide breaks: after its last space that fits, else after its last letter that fits.
std::size_t breakOf(std::string_view line) {
    std::size_t fits = 0;
    for (std::size_t letters = 0; fits < line.size() && letters < widestLine; ++letters) {
        fits += letterAt(line, fits).length;
    }
    const std::size_t space = line.rfind(' ', fits - 1);
    return space != std::string_view::npos && space > 0 ? space + 1 : fits;
}

/// The game while it shows a box; none otherwise.
std::atomic<pid_t> boxOwner = 0;

/// A box may be drawn by a process of its own, which would stay on the screen if the game were ended under it.
void endWithTheGame() {
    if (boxOwner == 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The game may have ended before the line above.
    if (getppid() != boxOwner) _exit(EXIT_FAILURE);
}

void showMessage(const std::string& message, Uint32 kind, SDL_Window* window) {
    static const int tied = pthread_atfork(nullptr, nullptr, endWithTheGame);
    boxOwner = tied == 0 ? getpid() : 0;
    SDL_ShowSimpleMessageBox(kind, "Quendral", boxed(message).c_str(), window);
    boxOwner = 0;
}

/// A path may hold any bytes; those that are no letter show as \xFF, where the box would drop them.
std::string escapedBytes(std::string_view text) {
    std::string escaped;
    while (!text.empty()) {
        const Letter letter = letterAt(text);
        const std::size_t length = letter.whole ? letter.length : 1;
        if (letter.whole) {
            escaped += text.substr(0, length);
        } else {
            escaped += fmt::format("\\x{:02X}", static_cast<unsigned char>(text[0]));
        }
        text.remove_prefix(length);
    }
    return escaped;
}

}  // namespace

std::string boxed(const std::string& message) {
    std::string sentences = escapedBytes(message);
    // The dots that mark a cut quote end no sentence.
    for (std::size_t stop = 0; (stop = sentences.find(". ", stop)) != std::string::npos; ++stop) {
        if (stop == 0 || sentences[stop - 1] != '.') sentences[stop + 1] = '\n';
    }
    std::vector<std::string> lines;
    for (std::string_view rest = sentences; !rest.empty() || lines.empty();) {
        std::string_view line = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
        while (lettersIn(line) > widestLine) {
            const std::size_t end = breakOf(line);
            lines.emplace_back(line.substr(0, end));
            line.remove_prefix(end);
        }
        lines.emplace_back(line);
    }
    if (lines.size() > mostLines) {
        lines.resize(mostLines);
        lines.back() = "...";
    }
    std::string text = lines.front();
    for (auto line = lines.begin() + 1; line != lines.end(); ++line) text += '\n' + *line;
    return text;
}

void tellAtExit(const std::string& message) { showMessage(message, SDL_MESSAGEBOX_ERROR, nullptr); }

PixelRect screenWithin(int width, int height) {
    const int shownWidth =
        std::clamp(static_cast<int>(height * screenWidth / leastScreenHeight), 1, std::max(width, 1));
    const int shownHeight =
        std::clamp(static_cast<int>(width * mostScreenHeight / screenWidth), 1, std::max(height, 1));
    return {(width - shownWidth) / 2, (height - shownHeight) / 2, shownWidth, shownHeight};
}

WindowSize fittedWindow(WindowSize asked, WindowSize room) {
    if (room.width <= 0 || room.height <= 0 || (asked.width <= room.width && asked.height <= room.height)) return asked;
    const double scale =
        std::min(static_cast<double>(room.width) / asked.width, static_cast<double>(room.height) / asked.height);
    return {std::max(static_cast<int>(asked.width * scale), 1), std::max(static_cast<int>(asked.height * scale), 1)};
}

Window::Window(int width, int height, Display::Kind kind) : display_(kind, width, height) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_GL_SetSwapInterval(1);
    display_.gpu().paintPatternsAhead();
    if (kind == Display::Kind::Shown) fitOnDesktop(1);
}

// A little smaller than the desktop, so that it does not look like a full screen.
Window::Window() : Window(usualWidth, usualHeight) { fitOnDesktop(0.9); }

/// Shrinks the window, keeping its shape, until it and its frame fit into that share of the desktop's free area.
void Window::fitOnDesktop(double share) {
    SDL_Window* window = display_.window();
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &desktop) != 0) return;
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
    WindowSize asked{};
    SDL_GetWindowSize(window, &asked.width, &asked.height);
    const WindowSize room{static_cast<int>(desktop.w * share) - left - right,
                          static_cast<int>(desktop.h * share) - top - bottom};
    const WindowSize fitted = fittedWindow(asked, room);
    if (fitted == asked) return;
    SDL_SetWindowSize(window, fitted.width, fitted.height);
    SDL_SetWindowPosition(window, desktop.x + (desktop.w - fitted.width - left - right) / 2 + left,
                          desktop.y + (desktop.h - fitted.height - top - bottom) / 2 + top);
}

void Window::poll() {
    SDL_PumpEvents();
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(display_.window(), &width, &height);
    pixels_ = {width, height};
    screen_ = screenWithin(width, height);
    input().setScreenHeight(screenWidth * screen_.height / screen_.width);
    input().setDisplayScale(screen_.width / screenWidth);
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
}

void Window::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: engine().quit(); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input().cancelAll();
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            point(mouseFinger, event.type == SDL_MOUSEBUTTONDOWN, mouseFraction(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION: input().move(mouseFinger, toScreen(mouseFraction(event.motion.x, event.motion.y))); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
            point(event.tfinger.fingerId, event.type == SDL_FINGERDOWN, {event.tfinger.x, event.tfinger.y});
            break;
        case SDL_FINGERMOTION:
            input().move(event.tfinger.fingerId, toScreen({event.tfinger.x, event.tfinger.y}));
            break;
        default: break;
    }
}

void Window::point(long finger, bool down, Vec2 fraction) {
    const Vec2 position = toScreen(fraction);
    if (!down) {
        input().move(finger, position);
        input().release(finger);
    } else if (position == glm::clamp(position, Vec2{0}, input().screenSize())) {
        input().press(finger, position);
    }
}

Vec2 Window::mouseFraction(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(display_.window(), &width, &height);
    return (Vec2(x, y) + 0.5) / Vec2(width, height);
}

/// From fractions of the window, counted from its top left corner.
Vec2 Window::toScreen(Vec2 fraction) const {
    const Vec2 pixel = Vec2(fraction.x, 1 - fraction.y) * pixels_ - Vec2(screen_.left, screen_.bottom);
    return pixel / Vec2(screen_.width, screen_.height) * input().screenSize();
}

void Window::draw() {
    if (SDL_GetWindowFlags(display_.window()) & SDL_WINDOW_MINIMIZED) return;
    Gpu& gpu = display_.gpu();
    gpu.ration(timeToMake);
    paintScreen(gpu, screen_);
    SDL_GL_SwapWindow(display_.window());
    if (!gpu.behind()) rehearsal_.advance(gpu);
    gpu.endRationing();
}

void Window::tell(const std::string& message) {
    input().cancelAll();
    showMessage(message, SDL_MESSAGEBOX_WARNING, display_.window());
}

void openOutside(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) logLine("cannot open " + address + ": " + SDL_GetError());
}

}  // namespace quendral
