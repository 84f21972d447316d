/*
 * Registers fonts under `fonts` and refuses a definition at load when Typeface finds fault with
 * its file.
 */
#include "platform/ui/font.hpp"

#include "platform/host/typeface.hpp"
#include "platform/scene/classes.hpp"

namespace quendral {

REGISTER(Font) { type.folder("fonts"); }

void Font::onLoaded(const Value& definition) {
    if (const std::string fault = Typeface::fault(file); !fault.empty()) definition.refuse(fault);
}

}  // namespace quendral
