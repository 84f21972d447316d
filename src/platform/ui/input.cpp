/*
 * Turns presses, moves and releases into one phase for each begun finger in each frame. The event
 * calls record only the latest position and flags, and `beginFrame` carries them over, so touches
 * do not change during a frame. Fingers stay in order of arrival with the begun ones in front,
 * which lets `touch` index the list directly.
 */
#include "platform/ui/input.hpp"

#include <algorithm>

namespace quendral {

Input& input() { return engine().system<Input>(); }

int Input::touchCount() const { return static_cast<int>(std::ranges::count(fingers_, true, &Finger::begun)); }

Touch Input::touch(int index) const {
    if (index >= 0 && index < touchCount()) return fingers_[index].touch;
    reportFault("there is no touch " + std::to_string(index));
    return {};
}

bool Input::pointerWentDown() const { return touchCount() > 0 && touch(0).phase == TouchPhase::Began; }

void Input::setScreenHeight(double pixels) { screenHeight_ = std::clamp(pixels, leastScreenHeight, mostScreenHeight); }

Input::Finger* Input::fingerDown(long id) {
    const auto found =
        std::ranges::find_if(fingers_, [id](const Finger& finger) { return finger.id == id && !finger.lifted; });
    return found == fingers_.end() ? nullptr : &*found;
}

void Input::press(long finger, Vec2 position) {
    // An id pressed again while still down has lost its release, so the old touch is cancelled,
    // not ended.
    if (Finger* stale = fingerDown(finger)) stale->lifted = stale->cancelled = true;
    fingers_.push_back({.id = finger, .latest = position, .touch = {.position = position}});
}

void Input::move(long finger, Vec2 position) {
    Finger* moved = fingerDown(finger);
    // Until the slop is passed, touch.position is still where the finger went down; afterwards
    // even the smallest move counts.
    if (!moved || (!moved->pastSlop && glm::distance(position, moved->touch.position) <= touchSlop)) return;
    moved->pastSlop = true;
    moved->latest = position;
}

void Input::release(long finger) {
    if (Finger* released = fingerDown(finger)) released->lifted = true;
}

void Input::cancelAll() {
    for (Finger& finger : fingers_) {
        if (!finger.lifted) finger.lifted = finger.cancelled = true;
    }
}

// A lift waits for the last move to be seen, so that no swipe is too quick to cancel its tap.
void Input::Finger::advance() {
    // A press, swipe and release within one frame are seen as Began, Moved and Ended in three
    // successive frames.
    touch.delta = latest - touch.position;
    touch.position = latest;
    if (touch.delta != Vec2{}) {
        touch.phase = TouchPhase::Moved;
    } else if (lifted) {
        touch.phase = cancelled ? TouchPhase::Cancelled : TouchPhase::Ended;
    } else {
        touch.phase = TouchPhase::Stationary;
    }
}

void Input::beginFrame() {
    // The last phase has been visible for one frame by now.
    std::erase_if(fingers_, [](const Finger& finger) { return finger.begun && finger.touch.over(); });
    bool earlierLifted = false;
    for (Finger& finger : fingers_) {
        if (finger.begun) {
            finger.advance();
        } else if (earlierLifted) {
            break;  // Two quick taps stay two taps, and do not become two fingers.
        } else {
            finger.begun = true;
            finger.touch.phase = TouchPhase::Began;
        }
        earlierLifted = earlierLifted || finger.lifted;
    }
    // With no finger left, the pointer stays where it last was.
    if (!fingers_.empty()) pointer_ = fingers_.front().touch.position;
}

}  // namespace quendral
