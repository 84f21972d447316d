/*
 * Starts one brief shake and two sustained ones on a pitched object, then fades the sustained ones
 * out and expects the exact resting pose back.
 */
#include "platform/animation/camera_shaker.hpp"

#include "fixture.hpp"

namespace quendral {
namespace {

TEST(CameraShaker, ShakesWithinBoundsAndReturnsExactlyToRest) {
    World world("- {at: [0, 1, 0], pitch: 10, CameraShaker: {}}");
    auto& shaker = instance<CameraShaker>();
    shaker.shakeOnce(32, 32, 0, 0.2);
    shaker.startShake(32, 8, 0.1);
    shaker.startShake(32, 8, 0);
    double widest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        world.step();
        widest = std::max(widest, std::abs(shaker.object().localEuler().x - 10));
    }
    EXPECT_GT(widest, 0.5);
    EXPECT_LE(widest, 2.001);
    // The single shake has faded by itself within the 60 frames.
    EXPECT_EQ(shaker.runningShakes(), 2);

    // The second of these must reach the shake that is still sustained.
    shaker.fadeOut(0, 0.2);
    shaker.fadeOut(0, 0.2);
    // 14 frames are about 0.23 s, just past the fade of 0.2 s.
    world.step(14);
    EXPECT_EQ(shaker.runningShakes(), 0);
    EXPECT_EQ(shaker.object().localEuler(), Vec3(10, 0, 0));
    EXPECT_EQ(shaker.object().localPosition(), Vec3(0, 1, 0));
}

}  // namespace
}  // namespace quendral
