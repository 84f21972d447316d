// The diamond machine on its way to the explosion.
#pragma once

#include "platform/scene/scene.hpp"

namespace quendral {

class ExplosionActivation : public Component {
public:
    FIELD(bool, lastPhase);  ///< One diamond is missing, and the hint drone has turned against the player.
    FIELD(bool, blocked);    ///< It stands in the way until the hint button is pressed.
};

}  // namespace quendral
