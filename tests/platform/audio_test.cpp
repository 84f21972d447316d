// Sound sources on the game clock, recipes, and what comes out of the loudspeaker.
#include <fmt/core.h>

#include <cmath>
#include <numeric>
#include <thread>

#include "fixture.hpp"
#include "loudness.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/waveform.hpp"
#include "platform/host/loudspeaker.hpp"

namespace quendral {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

// The clips come in pairs that differ in one value: the two short ones in playback, click and
// smallRoom in the second number of reverb. In `long` A3 sounds for half a second, a rest follows,
// and A4 is held by the dash from 1 s to 2 s.
const World::Files sounds{{"sounds/test.yaml", R"(
short: {seconds: 0.5, loop: true, layers: {pitch: 440}}
shortAndSoft: {seconds: 0.5, loop: true, playback: -12, layers: {pitch: 440}}
click: {seconds: 2, reverb: [1, 1.5], layers: {low: 9000, length: 0.002, attack: 0.0001, release: 0.0001}}
smallRoom: {seconds: 2, reverb: [1, 0.4], layers: {low: 9000, length: 0.002, attack: 0.0001, release: 0.0001}}
long: {seconds: 2, layers: {notes: A3 . A4 -, step: 0.5}}
steady: {seconds: 0.5, loop: true, layers: {pitch: 2000}}
)"}};

TEST(AudioSource, FollowsTheGameClock) {
    // At pitch 2 the clip of two seconds lasts one second of game time, which is 60 steps. Thirty
    // steps reach sample position 1 s, and the pause holds it there however long the game waits.
    World world("- {name: S, AudioSource: {clip: long, pitch: 2}}", sounds);
    auto& source = named<AudioSource>("S");
    EXPECT_FALSE(source.isPlaying());
    source.play();
    world.step(30);
    source.pause();
    world.wait(5);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_NEAR(source.samplePosition(), sampleRate, 1);
    source.unpause();
    // With 30 steps gone before the pause, 29 more leave the source on its last frame and one more
    // ends it.
    world.step(29);
    EXPECT_TRUE(source.isPlaying());
    world.step();
    EXPECT_FALSE(source.isPlaying());
    // Unpausing resumes a paused sound but does not start one that has run out.
    source.unpause();
    EXPECT_FALSE(source.isPlaying());

    // A time set while the source is silent is where the next play() begins.
    source.setTime(1.5);
    source.play();
    EXPECT_NEAR(source.time(), 1.5, 1e-9);
    // A one-shot sounds beside the clip instead of replacing it, hence two playbacks, and stop()
    // ends both.
    source.playOneShot(named<AudioClip>("short"));
    EXPECT_EQ(source.playbacks().size(), 2U);
    source.stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST(AudioSource, StopsWhenSwitchedOffAndStartsAtEachEnable) {
    World world("- {name: S, AudioSource: {clip: short, loop: true, playOnStart: true}}", sounds);
    auto& source = named<AudioSource>("S");
    // 75 steps are 1.25 s: two whole rounds of the clip of 0.5 s and half of a third.
    world.step(75);
    EXPECT_NEAR(source.time(), 0.25, 1e-6);
    source.object().setActive(false);
    // play() on a switched-off object is dropped. It is playOnStart that starts the sound when the
    // object comes back.
    source.play();
    EXPECT_FALSE(source.isPlaying());
    source.object().setActive(true);
    EXPECT_TRUE(source.isPlaying());
    // Playing without a clip is silence, not a fault: a fault would fail the test when the World
    // goes.
    source.clip = nullptr;
    source.play();
    EXPECT_FALSE(source.isPlaying());
}

TEST(AudioClip, PlaysItsNotesAtTheirPitchAndTime) {
    World world("[]", sounds);
    // Counts how often the wave rises through zero in a tenth of a second, which is a tenth of its
    // frequency: 22 for A3 at 220 Hz, 44 for A4 at 440 Hz.
    const auto risesInATenth = [](double from) {
        std::vector<float> samples(sampleRate / 10);
        named<AudioClip>("long").readSamples(samples, static_cast<int>(from * sampleRate));
        int rises = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
        return rises;
    };
    EXPECT_NEAR(risesInATenth(0.2), 22, 1);
    EXPECT_EQ(risesInATenth(0.7), 0);
    // 1.6 s lies in the step of the dash, so this also shows that the dash holds the note before
    // it.
    EXPECT_NEAR(risesInATenth(1.6), 44, 1);
}

TEST(AudioClip, RefusesMistakes) {
    const std::pair<std::string, std::string> cases[] = {
        {"{layers: {pitch: 440}}", "seconds"},
        {"{seconds: 1, layers: {notes: C4 H4}}", "'H4' is not a note"},
        {"{seconds: 1, layers: {wave: saw}}", "needs a pitch"},
        {"{seconds: 1, layers: {pitch: 440, decai: 1}}", "decai"},
        {"{seconds: 1, echo: [0.1, 1.5], layers: {pitch: 440}}", "expected a number"},
        {"{seconds: 1, reverb: [0.5, 20], layers: {pitch: 440}}", "expected a number"},
        {"{seconds: 1, reverb: [0.5, 1, 2], layers: {pitch: 440}}", "[amount, seconds]"},
        {"{seconds: 1, playback: 3, layers: {pitch: 440}}", "expected a number"},
    };
    // refusal() returns an empty text for a world that loads, so a recipe accepted by mistake
    // fails here too.
    for (const auto& [recipe, reason] : cases) {
        EXPECT_THAT(World::refusal("- AudioSource: {clip: " + recipe + "}"), HasSubstr(reason));
    }
}

// What a recipe asks to be worked out is bounded, though each of its numbers is within its own range.
TEST(AudioClip, RefusesMoreNotesThanTheLimitTakes) {
    const auto refusal = [](const std::string& layers, int seconds = 1) {
        // The recipe is written on the second line of the scene, which is the line the message has
        // to name. Doubled braces stand for single ones in the format.
        return World::refusal(fmt::format("- AudioSource:\n    clip: {{seconds: {}, layers: [{}]}}", seconds, layers));
    };
    const std::string tooLong = "main.yaml:2: the recipe's notes last more than 2000 seconds together";
    // The limit counts the full length of each note, even where notes overlap or outlast the clip
    // of one second. 1000 notes of 2 s make exactly 2000 and pass, while 1001 make 2002.
    EXPECT_EQ(refusal("{pitch: 440, length: 2, repeat: 1000, every: 0.001}"), "");
    EXPECT_THAT(refusal("{pitch: 440, length: 2, repeat: 1001, every: 0.001}"), StartsWith(tooLong));
    // Layers are added up: 1000 x 1 s and 501 x 2 s give 2002, though each layer alone would pass.
    EXPECT_THAT(
        refusal(
            "{pitch: 440, length: 1, repeat: 1000, every: 0.001}, {pitch: 220, length: 2, repeat: 501, every: 0.001}"),
        StartsWith(tooLong));
    // Twenty layers of 2000 notes of 300 s come to 12 million seconds, so the refusal has to come
    // before any of it is worked out for the test to end soon.
    std::string layers = "{wave: saw, pitch: 440, length: 300, repeat: 2000, every: 0.15}";
    for (int layer = 1; layer < 20; ++layer)
        layers += ", {wave: saw, pitch: 440, length: 300, repeat: 2000, every: 0.15}";
    EXPECT_THAT(refusal(layers, 300), StartsWith(tooLong));
}

TEST(AudioClip, QuotesALongNoteInPart) {
    const std::string refusal =
        World::refusal("- AudioSource: {clip: {seconds: 1, layers: {notes: C4 " + std::string(90'000, 'H') + "}}}");
    EXPECT_THAT(refusal, AllOf(HasSubstr("'HHHH"), HasSubstr("is not a note")));
    EXPECT_LT(refusal.size(), 300U);
}

/// The energy of each millisecond of a clip.
std::vector<double> energyByMillisecond(const AudioClip& clip) {
    const std::vector<float>& samples = clip.waveform()->samples();
    // Whole milliseconds only: the division drops samples left over at the end, and the loop below
    // stops at the same bound so that it stays within the vector.
    std::vector<double> energy(samples.size() / (sampleRate / 1000));
    for (std::size_t i = 0; i < energy.size() * (sampleRate / 1000); ++i)
        energy[i / (sampleRate / 1000)] += samples[i] * samples[i];
    return energy;
}

/// How long the tail of a click takes to fall 40 dB below its first twentieth of a second.
double fallTime(const AudioClip& clip) {
    const std::vector<double> energy = energyByMillisecond(clip);
    const auto around = [&](std::size_t from) { return std::accumulate(&energy[from], &energy[from + 50], 0.0); };
    // The level to compare with is that of 50 to 100 ms, when the click itself is over.
    const double start = around(50);
    // Slides a window of 50 ms along in steps of 10 until its energy is a ten-thousandth of the
    // start, which is 40 dB less. A tail that does not fall that far gives the last window of the
    // clip, so the result is bounded by the clip's length.
    std::size_t ms = 100;
    while (ms + 50 < energy.size() && around(ms) > start * 1e-4) ms += 10;
    return static_cast<double>(ms) / 1000;
}

TEST(AudioClip, ReverbFollowsAClickAtOnceWithADenseTailThatFitsTheRoom) {
    World world("[]", sounds);
    const AudioClip& click = named<AudioClip>("click");
    const std::vector<double> energy = energyByMillisecond(click);
    // Reflections come soon and so close together that hardly a millisecond of the tail is quiet.
    const double early = *std::max_element(energy.begin() + 3, energy.begin() + 20);
    // The click lasts 2 ms, so the search for early reflections begins at 3 ms. They must reach at
    // least a thousandth of the energy of the loudest millisecond after 20 ms.
    EXPECT_GT(early, 1e-3 * *std::max_element(energy.begin() + 20, energy.end()));
    int quiet = 0;
    for (std::size_t ms = 40; ms < 400; ++ms) {
        double around = 0;
        // The mean of the 20 ms around this one follows the tail as it decays, so a millisecond
        // counts as quiet against its neighbours and not against a fixed level. Fewer than 20 of
        // the 360 may be a thirtieth of it or less.
        for (std::size_t near = ms - 10; near < ms + 10; ++near) around += energy[near] / 20;
        quiet += energy[ms] < around / 30;
    }
    EXPECT_LT(quiet, 20);

    // The rooms ask for 1.5 s and 0.4 s. A factor of 2 leaves room for how the fall is measured.
    EXPECT_GT(fallTime(click), 2 * fallTime(named<AudioClip>("smallRoom")));
}

/// The peaks of the left and right channels, once a change has settled.
Vec2 hear(Loudspeaker& loudspeaker) {
    // update() hands the state of the game to the loudspeaker. The first tenth of a second is then
    // recorded and thrown away, as volume and direction may still be gliding to their new values.
    loudspeaker.update();
    loudspeaker.record(sampleRate / 10);
    const std::vector<float> samples = loudspeaker.record(sampleRate / 10);
    Vec2 peaks{};
    // Left and right samples alternate, so even indices are the left channel.
    for (std::size_t i = 0; i < samples.size(); ++i)
        peaks[i % 2] = std::max<double>(peaks[i % 2], std::abs(samples[i]));
    return peaks;
}

TEST(Loudspeaker, PlacesASourceAndObeysTheMixer) {
    World world(R"(
- {name: Ears, AudioListener: {}}
- {name: S, at: [-8, 0, 0], AudioSource: {clip: short, loop: true, playOnStart: true, range: 50}}
)",
                sounds);
    Loudspeaker loudspeaker(Loudspeaker::Output::Loopback);
    ASSERT_TRUE(loudspeaker.working());
    const Vec2 onTheLeft = hear(loudspeaker);
    EXPECT_GT(onTheLeft.x, 0.05);
    EXPECT_LT(onTheLeft.y, onTheLeft.x / 3);

    // Turned about, the listener has the source on the right. The music volume has no say over it,
    // and -20 dB on the effects is a tenth of the amplitude, so the right now peaks at a tenth of
    // what the left did.
    named("Ears").setEuler({0, 180, 0});
    mixer().set("musicVolume", -80);
    mixer().set("SFXVolume", -20);
    EXPECT_NEAR(hear(loudspeaker).y, onTheLeft.x / 10, 0.002);
    mixer().set("SFXVolume", -80);
    EXPECT_LT(glm::length(hear(loudspeaker)), 1e-5);

    // The sound has to be heard again first, or the silence at 60, beyond the range of 50, would
    // prove nothing.
    mixer().set("SFXVolume", 0);
    EXPECT_GT(hear(loudspeaker).y, 0.05);
    named("S").setPosition({-60, 0, 0});
    EXPECT_LT(glm::length(hear(loudspeaker)), 1e-5);
}

TEST(Loudspeaker, PlaysAClipAsSoftAsItsRecipeSaysAndLeavesItsSamples) {
    World world(R"(
- {name: Ears, AudioListener: {}}
- {name: S, AudioSource: {clip: short, loop: true, playOnStart: true}}
)",
                sounds);
    Loudspeaker loudspeaker(Loudspeaker::Output::Loopback);
    const double full = hear(loudspeaker).x;
    named<AudioSource>("S").clip = &named<AudioClip>("shortAndSoft");
    named<AudioSource>("S").play();
    // -12 dB is a factor of about 0.25. It is applied on playing, so both clips hold equal
    // samples.
    EXPECT_NEAR(hear(loudspeaker).x, full / 4, full * 0.01);
    EXPECT_EQ(named<AudioClip>("shortAndSoft").waveform()->samples(), named<AudioClip>("short").waveform()->samples());
}

/// The loudness of each millisecond, two rounds of `steady`, of one channel, in decibels of full scale.
std::vector<double> levelsByMillisecond(const std::vector<float>& samples, int channel) {
    std::vector<double> levels;
    constexpr std::size_t frames = sampleRate / 1000;
    for (std::size_t at = 0; at + frames * 2 <= samples.size(); at += frames * 2) {
        // The tiny start keeps the logarithm finite: a silent millisecond reads -200 dB. `steady`
        // completes two rounds in each millisecond, so its level does not waver with where the cut
        // falls.
        double power = 1e-20;
        for (std::size_t i = at + channel; i < at + frames * 2; i += 2) power += samples[i] * samples[i] / frames;
        levels.push_back(10 * std::log10(power));
    }
    return levels;
}

// A sound whose source the load takes away dies away rather than clicking off, while one that is kept sounds on.
TEST(Loudspeaker, LetsWhatALoadTakesAwayDieAwayAndWhatItKeepsSoundOn) {
    // Panned hard to either side, each source has a channel to itself: Gone is channel 0, Kept is
    // channel 1.
    World world(R"(
- {name: Ears, AudioListener: {}}
- {name: Gone, AudioSource: {clip: steady, loop: true, pan: -1}}
- {name: Kept, AudioSource: {clip: steady, loop: true, pan: 1}}
)",
                sounds);
    AudioSource& gone = named<AudioSource>("Gone");
    AudioSource& kept = named<AudioSource>("Kept");
    keepAcrossLoads(kept.object());
    Loudspeaker loudspeaker(Loudspeaker::Output::Loopback);
    // The last 10 ms before the load, and 190 after.
    const auto acrossALoad = [&](AudioSource& playing, int channel) {
        playing.play();
        loudspeaker.update();
        std::vector<float> sound = loudspeaker.record(sampleRate / 10);
        // The load falls between two updates, so the loudspeaker learns of it only at the update
        // after the next step.
        engine().loadSceneNow(0);
        for (int frame = 0; frame < 12; ++frame) {
            world.step();
            loudspeaker.update();
            const std::vector<float> more = loudspeaker.record(sampleRate / 60);
            sound.insert(sound.end(), more.begin(), more.end());
        }
        std::vector<double> levels = levelsByMillisecond(sound, channel);
        // Of the 100 ms recorded before the load the first 90 are dropped, so index 10 is the
        // moment of the load.
        return std::vector<double>(levels.begin() + 90, levels.end());
    };

    // The load in this call takes `gone` away, so the reference must not be used after it. `kept`
    // outlives both loads.
    const std::vector<double> released = acrossALoad(gone, 0);
    // A click would be a sudden drop. No stretch of 4 ms may fall by 6 dB, yet the sound has to be
    // down by 18 dB after 40 ms and nearly gone after 110.
    for (std::size_t ms = 0; ms + 4 < 110; ++ms)
        EXPECT_LT(released[ms] - released[ms + 4], 6) << "over 4 ms from " << int(ms) - 10 << " ms after the load";
    EXPECT_LT(released[50] - released[0], -18) << "40 ms after the load";
    EXPECT_LT(*std::ranges::max_element(released.begin() + 120, released.end()), -80) << "110 ms after the load";

    const std::vector<double> sounding = acrossALoad(kept, 1);
    const auto [quietest, loudest] = std::ranges::minmax_element(sounding);
    EXPECT_LT(*loudest - *quietest, 1);
}

TEST(Loudspeaker, JoinsALongClipWhereTheGameIs) {
    World world("- {name: S, AudioSource: {clip: long, playOnStart: true}}", sounds);
    Loudspeaker loudspeaker(Loudspeaker::Output::Loopback);
    world.wait(1.5);
    // The sound may come only after a while, so this asks up to 1000 times, 5 ms apart. The game
    // clock stands still meanwhile, with the clip at 1.5 s.
    int tries = 0;
    while (hear(loudspeaker).x < 0.01 && ++tries < 1000) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_LT(tries, 1000);
    // Joined at 1.5 s, the clip is over by now. Had it begun at its start, this would hear the
    // rest between the notes and pass as well, but the second check, 0.3 s further on, would then
    // fall into A4.
    loudspeaker.record(sampleRate * 4 / 10);
    EXPECT_LT(hear(loudspeaker).x, 1e-4);
    loudspeaker.record(sampleRate * 3 / 10);
    EXPECT_LT(hear(loudspeaker).x, 1e-4);
}

}  // namespace
}  // namespace quendral
