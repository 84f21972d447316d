/*
 * Fades the glow image by one blend a frame. The two test flags trigger fade(), which stops a
 * running routine first, so that two fades never pull the alpha in opposite directions.
 */
#include "puzzles/effects/fake_bloom_masking.hpp"

#include <cmath>

#include "platform/scene/classes.hpp"
#include "platform/ui/image.hpp"

namespace quendral {

Routine FakeBloomMasking::MaskBloom(bool mask) {
    const double alpha = mask ? 0 : returnValue;
    if (!mask) bloom->object().setActive(true);
    // Each step covers a share of the rest: at 0.1, alpha 1 drops below 0.01 after 44 frames.
    while (std::abs(bloom->color.a - alpha) >= 0.01) {
        bloom->color = blend(bloom->color, Color{Vec3{lerpColor_}, alpha}, maskingSpeed);
        co_await nextFrame();
    }
    if (mask) bloom->object().setActive(false);
}

void FakeBloomMasking::fade(bool mask) {
    stopAllRoutines();
    start(MaskBloom(mask));
}

void FakeBloomMasking::onCreate() { lerpColor_ = bloom->color; }

void FakeBloomMasking::update() {
    if (std::exchange(test, false)) fade(true);
    if (!std::exchange(test2, true)) fade(false);
}

REGISTER(FakeBloomMasking) {}

}  // namespace quendral
