// What a player perceives: the picture as drawn and the sound as mixed, rather than the game's fields.
#pragma once

#include <string>

#include "platform/scene/value.hpp"

namespace quendral {

/// Each playback that is heard now, the loudest first, as {clip=, level=, side=, age=}: decibels of full scale, from
/// -1 (the left ear alone) to 1 (the right), and the seconds since it began, or for a loop since its round began.
Value heard();

/// What is drawn now of the objects of that name, or else of that id, and what they hold, or nothing if no pixel of it
/// shows: {x=, y=, width=, height=, pixels=, color={r, g, b}} in screen pixels, y up, the colour as drawn from 0 to 1.
/// Where several objects have the name, `parts` holds the same but the colour for each of them that shows.
Value seen(const std::string& name);

}  // namespace quendral
