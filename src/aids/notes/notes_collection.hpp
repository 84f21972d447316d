// The album of the notes found. The first scene's copy serves the whole run.
#pragma once

#include "platform/scene/scene.hpp"

namespace quendral {

class NotesCollection : public Component {
public:
    STATIC_FIELD(NotesCollection, bool, spawned);
    FIELD(bool, off, true);
    FIELD(Ref<Object>, notesCollectionCanvas);
    FIELD(Ref<Object>, cards);  ///< A child for each note, named by its id, over the blank of one not yet found.

    void open();
    void NotesCollectionExit();
    void NotesCollectionExitEnd();  ///< Leaves the interface as it is.

    void onCreate() override;
};

}  // namespace quendral
