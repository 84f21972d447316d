#include "aids/notes/notes_manager.hpp"

#include "platform/scene/classes.hpp"

namespace quendral {

REGISTER(NotesManager) { type.singleton(); }

}  // namespace quendral
