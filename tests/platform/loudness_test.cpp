// The meter that the tests of the mix rely on, against figures that are known by heart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "loudness.hpp"

namespace quendral {
namespace {

constexpr int rate = 24000;

std::vector<float> sine(double hertz, double peak, double seconds, int channels = 1) {
    std::vector<float> samples;
    for (long i = 0; i < std::lround(seconds * rate); ++i) {
        const auto value = static_cast<float>(peak * std::sin(2 * std::numbers::pi * hertz * i / rate));
        samples.insert(samples.end(), channels, value);
    }
    return samples;
}

TEST(Loudness, ReadsAToneAsTheStandardDoesAndLeavesSilenceOut) {
    // A full-scale 1 kHz tone in one channel reads -3.01; in two, 0. The weighting lifts the highs and drops the lows.
    EXPECT_NEAR(measureLoudness(sine(1000, 1, 5), 1, rate).integrated, -3.01, 0.05);
    EXPECT_NEAR(measureLoudness(sine(1000, 0.1, 5, 2), 2, rate).integrated, -20, 0.05);
    EXPECT_NEAR(measureLoudness(sine(4000, 0.1, 5), 1, rate).integrated, -23 + 3.3, 0.4);
    EXPECT_LT(measureLoudness(sine(30, 0.1, 5), 1, rate).integrated, -23 - 2);

    // Four seconds of tone and twenty of near silence: the gates keep the tone's own loudness.
    std::vector<float> tone = sine(1000, 0.1, 4);
    const std::vector<float> hush = sine(1000, 0.0001, 20);
    const double alone = measureLoudness(tone, 1, rate).integrated;
    tone.insert(tone.end(), hush.begin(), hush.end());
    const Loudness withHush = measureLoudness(tone, 1, rate);
    EXPECT_NEAR(withHush.integrated, alone, 0.3);
    EXPECT_NEAR(withHush.momentary, alone, 0.1);

    // Something shorter than the window counts as that window with silence after it.
    EXPECT_NEAR(measureLoudness(sine(1000, 0.1, 0.1), 1, rate).momentary, alone - 6.02, 0.1);
}

TEST(Loudness, FindsABandsLoudestMomentAndAPitchedUpCopy) {
    const std::vector<double> levels = bandLevels(sine(1000, 0.1, 1), rate);
    const auto loudest = std::ranges::max_element(levels) - levels.begin();
    EXPECT_NEAR(bandCentres()[static_cast<std::size_t>(loudest)], 1000, 50);
    const std::vector<double> octaveUp = bandLevels(atPitch(sine(1000, 0.1, 1), 2), rate);
    EXPECT_NEAR(bandCentres()[static_cast<std::size_t>(std::ranges::max_element(octaveUp) - octaveUp.begin())], 2000,
                100);
}

}  // namespace
}  // namespace quendral
