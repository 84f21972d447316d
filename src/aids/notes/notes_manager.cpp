/*
 * Fills the page with a note's header and body, moves it through four animators and hides the
 * interface meanwhile. Callers set currentNote and then call ShowNote(). HideNote() lowers the
 * page at once, but noteShow stays set until the delayed NoteShowFalse(), so it also covers the
 * time in which the page goes away.
 */
#include "aids/notes/notes_manager.hpp"

#include "aids/notes/note.hpp"
#include "controller/layers.hpp"
#include "controller/rotate_cam.hpp"
#include "platform/loading/texts.hpp"
#include "platform/scene/classes.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/text.hpp"
#include "puzzles/animation_manager.hpp"

namespace quendral {
namespace {

constexpr double closingSeconds = 2;
const Names pageAnimators = {"noteTextAnim", "noteTextInitAnim", "blackBackground", "noteBaseAnim"};

}  // namespace

void setInterfaceHidden(bool hidden) {
    if (rig().sceneName == "New Game") return;
    rig().InventoryCanvas->get<Canvas>().planeDistance = hidden ? 10000 : 1.2;
    rig().canvas->layer = hidden ? undrawnLayer : interfaceLayer;
}

void NotesManager::ShowNote() {
    // Only a touch while `noteShow` is set closes the page, so the last note's closing must not clear it.
    cancelInvoke("NoteShowFalse");
    noteShow = ft = true;
    rig().PlaySomeSound("notePickUpSound");
    // An id that is not in the table leaves the former texts in place, and the page still goes up.
    if (const Note* note = findNote(currentNote)) {
        const std::string& language = rig().language;
        // Any language but English takes the second size: NurseryDocNote is set at 10.5 in English
        // and at 9.52 otherwise.
        noteText->fontSize = language == "English" ? note->englishSize : note->russianSize;
        noteText->text = wording(note->id + ".body", language);
        noteTextInit->text = wording(note->id + ".header", language);
    }
    setPageUp(true);
    setInterfaceHidden(true);
}

void NotesManager::HideNote() {
    // ft is false while the timer runs, so a second call within the 2 s does not queue another
    // NoteShowFalse().
    if (std::exchange(ft, false)) invoke("NoteShowFalse", closingSeconds);
    setPageUp(false);
    if (!rig().inInspectItemsMode) setInterfaceHidden(false);
}

void NotesManager::NoteShowFalse() {
    noteShow = false;
    ft = true;
}

void NotesManager::onFirstFrame() {
    noteText->font = noteTextInit->font = rig().language == "English" ? englishFont : russianFont;
}

void NotesManager::setPageUp(bool up) {
    inNoteMode = up;
    for (const std::string_view id : pageAnimators) animator(id).setBool("activate", up);
}

REGISTER(NotesManager) {
    type.singleton();
    OPERATION(ShowNote);
    OPERATION(HideNote);
    OPERATION(NoteShowFalse);
}

EXTEND(AnimationManager) {
    // Clears noteShow at once, but leaves ft and a waiting NoteShowFalse() as they are.
    type.operation("NoteShowOff", [] { instance<NotesManager>().noteShow = false; });
}

}  // namespace quendral
