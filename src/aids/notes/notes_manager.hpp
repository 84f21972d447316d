// Shows one story note over the game.
#pragma once

#include "platform/scene/scene.hpp"

namespace quendral {

class NotesManager : public Component {
public:
    FIELD(bool, noteShow);
    FIELD(bool, inNoteMode);
    FIELD(std::string, currentNote);

    void ShowNote() {}
    void HideNote() {}
};

}  // namespace quendral
