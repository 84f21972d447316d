#include "platform/ui/font.hpp"

#include "platform/host/typeface.hpp"
#include "platform/scene/classes.hpp"

namespace quendral {

REGISTER(Font) { type.folder("fonts"); }

void Font::onLoaded(const Value& definition) {
    if (!Typeface::installed(file)) definition.refuse("the font " + file + " is not installed");
}

}  // namespace quendral
