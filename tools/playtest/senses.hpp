// What a player perceives: the picture as drawn and the sound as mixed, rather than the game's fields.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/scene/math.hpp"
#include "platform/scene/value.hpp"

namespace quendral {

/// What a script has heard in this launch, so that a sound counts as new only where it begins.
struct Hearing {
    std::map<long, int> lastHeard;  ///< The frame at which each playback was last heard.
    int lastListened = -1;
};

/// Each playback that is heard now, the loudest first, as {level=, side=, band=, new=, clip=, age=}: decibels of full
/// scale, from -1 (the left ear alone) to 1 (the right), the centre in hertz of its loudest band, whether it is new
/// (heard neither when the script last listened nor in the half second before now), its clip's name and the seconds
/// since it began, or for a loop since its round began. `asHeard` leaves out what a louder sound covers, and the clip
/// and the age, which no ear hears.
Value heard(Hearing& hearing, int frame, bool asHeard);

/// What is drawn now of the objects of that name, or else of that id, and what they hold, or nothing if no pixel of it
/// shows: {x=, y=, width=, height=, pixels=, color={r, g, b}} in screen pixels, y up, the colour as drawn from 0 to 1.
/// Where several objects have the name, `parts` holds the same but the colour for each of them that shows.
/// A name that nothing has fails, unless `missingIsUnseen`. Given a `spot` of the screen, it tells only of what is
/// drawn within a few pixels of it, as of the colour under a pointer.
Value seen(const std::string& name, bool missingIsUnseen, const std::optional<Vec2>& spot = std::nullopt);

/// Whether the words of the interface's text of that id are shown, on a shown canvas and within the screen.
bool wordsOnScreen(const std::string& name);

}  // namespace quendral
