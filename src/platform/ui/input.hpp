// The fingers on the screen, frame by frame. Positions are pixels from the bottom left corner.
#pragma once

#include <vector>

#include "platform/scene/engine.hpp"
#include "platform/scene/math.hpp"

namespace quendral {

inline constexpr double screenWidth = 1080;
inline constexpr double leastScreenHeight = 1920;
inline constexpr double mostScreenHeight = 2400;

/// A finger counts as still until it is this many pixels from where it came down: a finger pressed on glass rolls a
/// millimetre or so without meaning to, and a tap must survive that.
inline constexpr double touchSlop = 12;

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    TouchPhase phase = TouchPhase::Cancelled;
    Vec2 position{};
    Vec2 delta{};  ///< Since the last frame.

    bool over() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

class Input : public System {
public:
    int touchCount() const;
    Touch touch(int index) const;              ///< Oldest first. A missing one is a reported fault.
    Vec2 pointer() const { return pointer_; }  ///< Where touch 0 is, or last was.
    bool pointerWentDown() const;
    Vec2 screenSize() const { return {screenWidth, screenHeight_}; }
    /// Pixels of the display to one of the screen; 1 without a display.
    double displayScale() const { return displayScale_; }

    // For the fronts, at any time between frames. A finger is any number that lasts from press to release.
    void setScreenHeight(double pixels);  ///< Clamped to what the game is laid out for.
    void setDisplayScale(double scale) { displayScale_ = scale; }
    void press(long finger, Vec2 position);
    void move(long finger, Vec2 position);
    void release(long finger);
    void cancelAll();

    /// For the Engine: turns what was fed into this frame's touches, one phase for each finger.
    void beginFrame();

private:
    struct Finger {
        long id = 0;
        Vec2 latest{};
        Touch touch;
        bool begun = false;
        bool pastSlop = false;
        bool lifted = false;
        bool cancelled = false;

        void advance();
    };
    Finger* fingerDown(long id);

    std::vector<Finger> fingers_;
    Vec2 pointer_{};
    double screenHeight_ = leastScreenHeight;
    double displayScale_ = 1;
};

Input& input();

}  // namespace quendral
