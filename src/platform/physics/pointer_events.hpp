// What the first finger does to the colliders that the main camera sees.
#pragma once

#include "platform/physics/physics.hpp"

namespace quendral {

/// What a finger at that pixel would be on.
std::optional<RayHit> pointerHit(Vec2 pixel);

/// For the Engine, after the input's turn: enter, down, held, up and exit, in that order.
void sendPointerEvents();

}  // namespace quendral
