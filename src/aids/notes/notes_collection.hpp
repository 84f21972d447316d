// The album of the notes found.
#pragma once

#include "platform/scene/scene.hpp"

namespace quendral {

class NotesCollection : public Component {
public:
    FIELD(bool, off, true);
};

}  // namespace quendral
