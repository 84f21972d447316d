// The story notes. One table drives their taps, the viewer, the album and the restore, so a zone only places
// `{use: note, note: TempleNote, ...}` in its world. Their texts are in world/texts/notes.yaml.
#pragma once

#include <span>
#include <string>

#include "controller/stage.hpp"

namespace quendral {

struct Note {
    /// What must have ended before it can be picked up.
    enum class Waits { ForNothing, ForFlight, ForFlightAndWalk };

    std::string id;
    Names at;
    Waits waits;
    double englishSize;  ///< Of the body's font.
    double russianSize;
    std::string tap = "Note_" + id;
    std::string pickedKey = id + "Picked";

    bool picked() const;
};

std::span<const Note> allNotes();
const Note* findNote(std::string_view id);

}  // namespace quendral
