/*
 * Opens and closes the album and lets a found note be read again from it. open() sets the cards by
 * the stored state, and reread() hands the chosen id to NotesManager. While inInspectItemsMode is
 * set, closing a reread note leaves the interface hidden, and NotesCollectionExit() brings it
 * back.
 */
#include "aids/notes/notes_collection.hpp"

#include "aids/notes/note.hpp"
#include "aids/notes/notes_manager.hpp"
#include "controller/lasting.hpp"
#include "controller/rotate_cam.hpp"
#include "platform/scene/classes.hpp"

namespace quendral {
namespace {

void reread(const Note& note) {
    auto& viewer = instance<NotesManager>();
    // noteShow outlasts the page by 2 s, so a tap on a card in that time is passed over.
    if (!note.picked() || viewer.noteShow) return;
    viewer.currentNote = note.id;
    viewer.ShowNote();
}

}  // namespace

void NotesCollection::open() {
    for (const Note& note : allNotes()) RotateCam::ObjectsOffOrOn(*cards, note.id, note.picked());
    off = false;
    rig().inInspectItemsMode = true;
    notesCollectionCanvas->setActive(true);
}

void NotesCollection::NotesCollectionExit() {
    NotesCollectionExitEnd();
    setInterfaceHidden(false);
}

void NotesCollection::NotesCollectionExitEnd() {
    off = true;
    rig().inInspectItemsMode = false;
    notesCollectionCanvas->setActive(false);
}

void NotesCollection::onCreate() { keepFirstCopy(*this); }

REGISTER(NotesCollection) {
    type.singleton();
    OPERATION(NotesCollectionExit);
    OPERATION(NotesCollectionExitEnd);
    // The operation's name is the note's id, so a new row in the table can be reread without more
    // code here.
    for (const Note& note : allNotes()) type.operation(note.id, [&note] { reread(note); });
}

}  // namespace quendral
