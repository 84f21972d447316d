// Shows one story note over the game, until the next touch.
#pragma once

#include <string>

#include "controller/stage.hpp"

namespace quendral {

class Font;
class Text;

class NotesManager : public Component {
public:
    FIELD(bool, noteShow);    ///< A note is open, or was closed less than 2 s ago.
    FIELD(bool, inNoteMode);  ///< The page is up.
    FIELD(bool, ft, true);    ///< Those 2 s have not begun.
    FIELD(std::string, currentNote);

    FIELD(Ref<Text>, noteTextInit);  ///< The header.
    FIELD(Ref<Text>, noteText);
    FIELD(Ref<Font>, englishFont);
    FIELD(Ref<Font>, russianFont);

    void ShowNote();
    void HideNote();
    void NoteShowFalse();

    void onFirstFrame() override;

private:
    void setPageUp(bool up);
};

/// Puts the buttons and the inventory out of sight, or back. The room after the game's end has neither.
void setInterfaceHidden(bool hidden);

}  // namespace quendral
