/*
 * Turns gears by adding a small step to their local angles in each frame, and switches whole lists
 * of them.
 */
#include "puzzles/effects/mech_rotation.hpp"

#include "platform/scene/classes.hpp"
#include "platform/scene/engine.hpp"

namespace quendral {

void MechRotation::onEnable() {
    if (randomDirection) direction = randomInt(0, 2) == 1;
    if (selfRotate) mechToRotate = object();
}

void MechRotation::update() {
    // At speed 2 and 60 frames a second this is 1 degree; the clamp limits a long frame to 30.
    const double step = (direction ? -30 : 30) * clamp01(speed * deltaTime());
    // Any other axis name gives a zero vector, and the gear stands still.
    const Vec3 about{axis == "X", axis == "Y", axis == "Z"};
    mechToRotate->setLocalEuler(mechToRotate->localEuler() + about * step);
}

void runGears(const std::vector<Ref<MechRotation>>& gears, bool running) {
    for (const auto& gear : gears) gear->setEnabled(running);
}

REGISTER(MechRotation) {}

}  // namespace quendral
