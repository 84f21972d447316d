// Measures every clip of the game's library.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "fixture.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/waveform.hpp"
#include "platform/loading/assets.hpp"

namespace quendral {
namespace {

World::Files library() {
    World::Files files;
    for (const auto& entry : std::filesystem::directory_iterator(SOUNDS_FOLDER)) {
        std::ostringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        files["sounds/" + entry.path().filename().string()] = text.str();
    }
    return files;
}

/// The sharpest bend in that stretch of a clip that goes round; a click is a sharp one.
float sharpestBend(const AudioClip& clip, int from, int count) {
    std::vector<float> samples(count);
    // A stretch may run past the end and go on from the first sample, as a loop does.
    clip.readSamples(samples, from);
    float sharpest = 0;
    for (int i = 2; i < count; ++i) {
        // This is the second difference: a steady climb of 0.1, 0.2, 0.3 gives 0, while a jump of
        // 0.1, 0.1, 0.5 gives 0.4.
        sharpest = std::max(sharpest, std::abs(samples[i] - 2 * samples[i - 1] + samples[i - 2]));
    }
    return sharpest;
}

TEST(SoundLibrary, IsAudibleWithoutClippingOrClicks) {
    World world("[]", library());
    int measured = 0;
    for (const Asset* asset : loadAllAssets()) {
        const auto* clip = dynamic_cast<const AudioClip*>(asset);
        if (!clip) continue;
        SCOPED_TRACE(clip->name);
        const std::vector<float>& samples = clip->waveform()->samples();
        const int count = clip->sampleCount();
        ASSERT_EQ(std::ssize(samples), count);
        EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < 0.95F; }));
        EXPECT_GT(std::ranges::max(samples), 0.02);
        // These windows stop short of the join between end and start, so they tell how sharp the
        // clip's own sound is there. They need a clip of more than 1000 samples.
        const float nearby = std::max(sharpestBend(*clip, 1, 1000), sharpestBend(*clip, count - 1000, 1000));
        // The four samples are the last two and the first two, so both bends span the join. The
        // added 0.003 leaves room for clips that are nearly silent there.
        EXPECT_LE(sharpestBend(*clip, count - 2, 4), 1.5 * nearby + 0.003);
        ++measured;
    }
    // Without this an empty folder would pass.
    EXPECT_GT(measured, 0);
}

}  // namespace
}  // namespace quendral
