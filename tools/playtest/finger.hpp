// The script's one finger. Everything here reaches the game as touches, a frame at a time.
#pragma once

#include <string>

#include "platform/scene/math.hpp"

namespace quendral {

class Session;

inline constexpr double dragPixelsPerFrame = 25;

/// Comes down, slides by the offset at so many pixels a frame, rests for that long and lifts.
void stroke(Session& session, Vec2 from, Vec2 offset, double restSeconds, double pace = dragPixelsPerFrame);
void rawTouch(Session& session, const std::string& phase, Vec2 point);

/// Turns the view if it must, and gives the point at which to touch the object or control of that name.
Vec2 reach(Session& session, const std::string& name);

}  // namespace quendral
