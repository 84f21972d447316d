#include "puzzles/end_room/explosion_activation.hpp"

#include "platform/scene/classes.hpp"

namespace quendral {

REGISTER(ExplosionActivation) { type.singleton(); }

}  // namespace quendral
