#include "aids/hints/hint_manager.hpp"

#include "platform/scene/classes.hpp"

namespace quendral {

REGISTER(HintManager) { type.singleton(); }

}  // namespace quendral
