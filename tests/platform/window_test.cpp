// The window's arithmetic; tests/app/ runs the real program.
#include "platform/host/window.hpp"

#include <gtest/gtest.h>

#include "platform/host/frame_clock.hpp"

namespace quendral {
namespace {

TEST(FrameClock, GivesSixtyFramesASecondOnAnyDisplay) {
    for (const int rate : {20, 50, 60, 75, 90, 144}) {
        FrameClock clock;
        int frames = 0;
        for (int drawn = 0; drawn < 10 * rate; ++drawn) frames += clock.framesFor(1.0 / rate);
        EXPECT_NEAR(frames, 600, 1) << rate;
    }
}

TEST(FrameClock, StaysEvenThroughJitterAndDoesNotChaseAStall) {
    FrameClock clock;
    for (int drawn = 0; drawn < 100; ++drawn) EXPECT_EQ(clock.framesFor(frameSeconds * (drawn % 2 ? 1.1 : 0.9)), 1);
    EXPECT_EQ(clock.framesFor(30), FrameClock::mostFramesAtOnce);
    EXPECT_EQ(clock.framesFor(0), 0);
}

TEST(Window, LetterboxesOutsideTheProportionsOfAPhone) {
    const auto within = [](int width, int height) {
        const PixelRect rect = screenWithin(width, height);
        return std::array{rect.left, rect.bottom, rect.width, rect.height};
    };
    EXPECT_EQ(within(540, 1080), (std::array{0, 0, 540, 1080}));
    EXPECT_EQ(within(1000, 960), (std::array{230, 0, 540, 960}));
    EXPECT_EQ(within(450, 1200), (std::array{0, 100, 450, 1000}));
}

}  // namespace
}  // namespace quendral
