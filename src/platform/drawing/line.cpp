/*
 * Registers Line; the empty body gives the type no folder and no operations.
 */
#include "platform/drawing/line.hpp"

#include "platform/scene/classes.hpp"

namespace quendral {

REGISTER(Line) {}

}  // namespace quendral
