/*
 * Eases the three ambient colours of the Environment toward stored targets.
 * ChangeAmbientLighting() only sets the targets and the speed; update() does the blending, and
 * rests while enable is false.
 */
#include "puzzles/effects/lighting_changing.hpp"

#include "platform/drawing/environment.hpp"
#include "platform/scene/classes.hpp"
#include "platform/scene/scene.hpp"

namespace quendral {

void LightingChanging::ChangeAmbientLighting(Color sky, Color ground, double changeSpeed,
                                             std::optional<Color> equator) {
    skyColorRef = sky;
    groundColorRef = ground;
    colorChangeSpeed = changeSpeed;
    // Without an equator colour, the target of the last request stays in force.
    if (equator) equatorColorRef = *equator;
}

// The scene's own ambient colours are its defaults and the first targets, so that the world gives them in one place.
void LightingChanging::onLoaded() {
    const auto& environment = instance<Environment>();
    // Targets equal to the current colours leave update() nothing to change until the first
    // request.
    skyColorRef = defaultSky = environment.ambientSky;
    groundColorRef = defaultGround = environment.ambientGround;
    equatorColorRef = defaultEquator = environment.ambientEquator;
}

void LightingChanging::update() {
    if (!enable) return;
    auto& environment = instance<Environment>();
    // The share is taken per frame, not per second: at 0.1, a channel going from 0 to 1 reaches
    // 0.1, then 0.19.
    environment.ambientSky = blend(environment.ambientSky, skyColorRef, colorChangeSpeed);
    environment.ambientGround = blend(environment.ambientGround, groundColorRef, colorChangeSpeed);
    environment.ambientEquator = blend(environment.ambientEquator, equatorColorRef, colorChangeSpeed);
}

REGISTER(LightingChanging) { type.singleton(); }

}  // namespace quendral
