#include "aids/notes/notes_collection.hpp"

#include "platform/scene/classes.hpp"

namespace quendral {

REGISTER(NotesCollection) { type.singleton(); }

}  // namespace quendral
