// What is heard: the playlist, the portal's sounds, footsteps and volume ramps, and the loudness of the library.
#include <algorithm>
#include <iostream>
#include <numeric>
#include <set>

#include "controller/fades.hpp"
#include "controller/rotate_cam.hpp"
#include "controller/walk.hpp"
#include "game_fixture.hpp"
#include "loudness.hpp"
#include "platform/audio/waveform.hpp"
#include "platform/loading/assets.hpp"
#include "platform/storage/store.hpp"
#include "puzzles/control_room/sound_maze.hpp"
#include "puzzles/music/music_box.hpp"
#include "puzzles/music/portal_transition_sound.hpp"

namespace quendral {
namespace {

// Each test begins in the main menu one frame after its load, with the playlist's first track
// under way. Time passes only through game.step(), so every wait is an exact number of frames.
class Sounds : public RealGame {
protected:
    // The flag is stored before the load, so whatever reads it while the scene starts already
    // finds it false.
    Sounds() {
        store().setBool("FirstTime", false);
        enter("Main Menu");
    }

    // A name that is not among the scenes gives an index one past the last. The step after the
    // load runs the new scene's first frame, so a test sees the scene already started.
    void enter(const std::string& name) {
        const auto& names = game.sceneNames();
        game.loadSceneNow(static_cast<int>(std::ranges::find(names, name) - names.begin()));
        game.step();
    }

    // The time is rounded to the nearest whole frame, and the waits in the tests leave about a
    // tenth of a second of margin for that.
    void wait(double seconds) {
        for (long frame = 0; frame < std::lround(seconds / frameSeconds); ++frame) game.step();
    }

    // These look the playlist up anew at each call, so a test can go on using them after a load
    // without holding a reference from before it.
    static MusicBox& playlist() { return instance<MusicBox>(); }
    static AudioSource& music() { return *playlist().musicBox; }
    // Only a track at exactly full volume counts: one that is paused, stepped back or still in a
    // ramp gives "nothing". A ramp up must therefore end on 1 itself, not merely close to it.
    static std::string heard() { return music().isPlaying() && music().volume == 1 ? music().clip->name : "nothing"; }

    // Skips to a tenth of a second before the end, so that of the 5.2 seconds about 5.1 are left
    // for the next track to start and reach full volume. If it has not done so by then, the result
    // is "nothing".
    std::string afterThisTrack() {
        music().setTime(music().clip->length() - 0.1);
        wait(5.2);
        return heard();
    }
};

TEST_F(Sounds, ThePlaylistPlaysOnAcrossALoadAndGoesRound) {
    const std::string first = heard();
    wait(1);
    enter("NatureZone");
    EXPECT_EQ(heard(), first);
    // A track begun again by the load would stand at about one frame here, so a time above one
    // second shows that it played on.
    EXPECT_GT(music().time(), 1);
    EXPECT_EQ(scene().all("MusicBox").size(), 1U);

    // The calls in the braces run from left to right, each moving one track on. Three names from
    // three calls show that none was repeated, and the round then ends on the track it started
    // from.
    const std::set<std::string> round{afterThisTrack(), afterThisTrack(), afterThisTrack()};
    EXPECT_EQ(round, (std::set<std::string>{"meadowTheme", "bridgeTheme", "templeTheme"}));
    EXPECT_EQ(heard(), first);
}

TEST_F(Sounds, StoppedMusicComesBackWithTheNextScenesOwn) {
    // Each row holds a scene, the track it brings in and the track after that. The end scene's
    // track is followed by itself.
    for (const auto& [name, track, next] :
         {std::tuple{"Portals", "portalsTheme", "depthsTheme"}, {"EndScene", "endTrack", "endTrack"}}) {
        playlist().StopMusic(1);
        wait(1.1);
        enter(name);
        // The two checks enclose the moment of full volume: not yet reached at 1.8 seconds after
        // entering, but reached by 2.2.
        wait(1.8);
        EXPECT_EQ(heard(), "nothing") << name;
        wait(0.4);
        EXPECT_EQ(heard(), track);
        EXPECT_EQ(afterThisTrack(), next);
    }
}

TEST_F(Sounds, FadedMusicWaitsWhereItWas) {
    const std::string track = heard();
    playlist().FadeMusic(2);
    // The fade takes two seconds and the other ten must change nothing. The time then still reads
    // about 2, so the track was paused at the end of the fade rather than left running silently.
    wait(12);
    EXPECT_FALSE(music().isPlaying());
    EXPECT_NEAR(music().time(), 2, 0.1);
    playlist().resume(2);
    wait(2.1);
    EXPECT_EQ(heard(), track);
    // After the pause the playlist must still notice the end of a track and go on to another.
    EXPECT_NE(afterThisTrack(), "nothing");
}

TEST_F(Sounds, MusicFadedForAPuzzleComesBackWhenTheSceneIsLeft) {
    enter("Base");
    playlist().FadeMusic(2);
    wait(3);
    enter("Main Menu");
    wait(2.1);
    EXPECT_NE(heard(), "nothing");
}

// The volume stays below 1 here, so heard() would say "nothing" until the scene is left. The clip
// and its playing are checked directly instead.
TEST_F(Sounds, MusicThatSteppedBackPlaysOnAndComesBackWhenTheSceneIsLeft) {
    enter("FirstDungeon");
    playlist().stepBack(musicUnderTheSpeakers, 1);
    wait(1.1);
    EXPECT_DOUBLE_EQ(music().volume, musicUnderTheSpeakers);
    const std::string track = music().clip->name;
    music().setTime(music().clip->length() - 0.1);
    wait(5.2);
    EXPECT_TRUE(music().isPlaying());
    EXPECT_NE(music().clip->name, track);
    enter("Main Menu");
    wait(2.1);
    EXPECT_NE(heard(), "nothing");
}

TEST_F(Sounds, ThePortalIsHeardAcrossALoadUntilTheWayOutCutsItOff) {
    // The scene is loaded without enter(), because the first check must come before any frame is
    // run: the very next step swaps the entering sound for the leaving one.
    instance<PortalTransitionSound>().PortalEnter();
    game.loadSceneNow(4);
    const AudioSource& source = *instance<PortalTransitionSound>().asu;
    EXPECT_TRUE(source.isPlaying() && source.clip->name == "portalEnterSound");
    game.step();
    EXPECT_TRUE(source.isPlaying() && source.clip->name == "portalExitSound");
    // A single playback means that the second sound replaced the first and was not laid over it.
    EXPECT_EQ(source.playbacks().size(), 1U);
}

TEST_F(Sounds, FootstepsFollowOneAnotherOnTheWalksSurfaceUntilItEnds) {
    QuendralStandartFunctions::Move({.to = "T_MenuPC",
                                     .path = "Path_ToMenuPC",
                                     .look = "WayPoint_ToMenuPC",
                                     .events = "Event_ToTheSettings",
                                     .steps = "Snow",
                                     .flags = NoSun});
    // Counts the sources now playing any of the numbered snow steps. The clip is read only once
    // the source is known to be playing.
    const auto sounding = [] {
        return std::ranges::count_if(scene().all("AudioSource"), [](const Component* component) {
            const auto& source = static_cast<const AudioSource&>(*component);
            return source.isPlaying() && source.clip->name.starts_with("stepSnow");
        });
    };
    // Exactly one step sounds in every frame of the walk, so there is neither a gap nor an overlap
    // between steps. The first frame is run before the first check, to let the walk begin.
    for (game.step(); rig().onTheWay; game.step()) ASSERT_EQ(sounding(), 1) << "in frame " << game.frame();
    wait(1);
    EXPECT_EQ(sounding(), 0);
}

TEST_F(Sounds, ARampIsStraightAndPausesOnlyIfItRunsToItsEnd) {
    rig().start(StartFadeWithStop(music(), 2, 0));
    wait(1);
    rig().stopAllRoutines();
    // Long enough for the two-second ramp to have ended had it still been running. Stopped halfway
    // from 1 to 0, it leaves the volume at 0.5 and the music playing.
    wait(2);
    EXPECT_NEAR(music().volume, 0.5, 0.02);
    EXPECT_TRUE(music().isPlaying());

    // This ramp starts from the 0.5 left by the first and runs out. It pauses the source at its
    // end even though its target is not silence.
    rig().start(StartFadeWithStop(music(), 1, 0.25));
    wait(1.1);
    EXPECT_DOUBLE_EQ(music().volume, 0.25);
    EXPECT_FALSE(music().isPlaying());
}

/// How a group is heard: a loop or a piece over its whole length, a single sound at its loudest moment, footsteps
/// one after another as a walk plays them.
enum class Measure { Whole, Loudest, Walk };

// The bounds are inclusive. For a walk, the clips are stems to which the numbers 1 to 4 are added;
// an empty list stands for every clip of the library that no other group names.
struct Group {
    std::string name;
    Measure measure;
    double least, most;  ///< LUFS, of the clip at full volume.
    std::vector<std::string> clips;
};

const std::vector<Group>& groups() {
    static const std::vector<Group> table = {
        {"music",
         Measure::Whole,
         -27,
         -23,
         {"meadowTheme", "bridgeTheme", "templeTheme", "depthsTheme", "nurseryTheme", "portalsTheme", "endTrack",
          "mazeBeat"}},
        {"ambience",
         Measure::Whole,
         -33,
         -27,
         {"wind", "windHigh", "blizzard", "birds", "crickets", "caveDrips", "caveAir", "lava", "fire", "water",
          "waterfall", "waves", "earsRinging"}},
        {"machines",
         Measure::Whole,
         -33,
         -25,
         {"hum",
          "humLow",
          "amplifierHum",
          "engine",
          "machineEngine",
          "forceField",
          "portalDrone",
          "portalDroneLow",
          "electricity",
          "gears",
          "laser",
          "scanner",
          "drone",
          "alarm",
          "rumble",
          "steam",
          "stoneGrind",
          "motor",
          "elevatorLoopSound",
          "timerAC"}},
        {"interface",
         Measure::Loudest,
         -31,
         -24,
         {"buttonClick", "buttonClick1", "switchSound", "screenTouchSound", "itemSelect", "onSound", "offSound",
          "backpackSound", "paper", "shutter", "beep", "beepLow", "beepHigh"}},
        {"cues",
         Measure::Loudest,
         -26,
         -19,
         {"success",
          "failure",
          "chime1",
          "chime2",
          "chime3",
          "chime4",
          "chime5",
          "chime6",
          "chime7",
          "chime8",
          "minigameActivation",
          "minigameDeactivation",
          "timeIsOverAC",
          "callBell",
          "shimmer",
          "generatorPulse",
          "speakerPips",
          "speakerPipsSlow",
          "speakerFailure",
          "pickUp",
          "putIn",
          "lidOpen",
          "notePickUpSound",
          "itemRefused"}},
        {"steps",
         Measure::Walk,
         -34,
         -28,
         {"stepGrass", "stepRock", "stepMetal", "stepWood", "stepDirt", "stepLadder", "stepSnow"}},
        {"events", Measure::Loudest, -33, -15, {}},  // all the rest
    };
    return table;
}

// Works on a copy of the samples, scaled by the clip's playback gain, so that measurements are of
// the clip as played at volume 1 and not as stored.
std::vector<float> heardSamples(const AudioClip& clip) {
    std::vector<float> samples = clip.waveform()->samples();
    for (float& sample : samples) sample *= static_cast<float>(clip.playbackGain());
    return samples;
}

TEST_F(RealGame, EachGroupOfTheLibraryKeepsItsLoudness) {
    std::map<std::string, const AudioClip*> library;
    for (const Asset* asset : loadAllAssets()) {
        if (const auto* clip = dynamic_cast<const AudioClip*>(asset)) library[clip->name] = clip;
    }
    // This set must be complete before any group is measured, since the group with no list takes
    // whatever is missing from it. A new clip thus falls under "events" until it is listed
    // elsewhere.
    std::set<std::string> grouped;
    for (const Group& group : groups()) {
        for (const std::string& name : group.clips) {
            if (group.measure != Measure::Walk) grouped.insert(name);
            for (int variant = 1; variant <= 4 && group.measure == Measure::Walk; ++variant)
                grouped.insert(name + std::to_string(variant));
        }
    }
    for (const Group& group : groups()) {
        std::vector<std::string> names = group.clips;
        if (names.empty()) {
            for (const auto& [name, clip] : library)
                if (!grouped.contains(name)) names.push_back(name);
        }
        // Both start outside the range of levels expected, so the first clip replaces them: a
        // level of -27 gives min(0, -27) and max(-100, -27), both -27.
        double quietest = 0;
        double loudest = -100;
        for (const std::string& name : names) {
            std::vector<float> samples;
            if (group.measure == Measure::Walk) {
                // Three rounds of the four variants make one stretch of twelve steps, which is
                // measured as a whole. A missing variant makes at() throw, which fails the test.
                for (int round = 0; round < 3; ++round) {
                    for (int variant = 1; variant <= 4; ++variant) {
                        const auto more = heardSamples(*library.at(name + std::to_string(variant)));
                        samples.insert(samples.end(), more.begin(), more.end());
                    }
                }
            } else {
                ASSERT_TRUE(library.contains(name)) << name;
                samples = heardSamples(*library.at(name));
            }
            const Loudness loudness = measureLoudness(samples, 1, sampleRate);
            const double level = group.measure == Measure::Loudest ? loudness.momentary : loudness.integrated;
            std::cout << group.name << " " << name << " " << level << "\n";
            EXPECT_GE(level, group.least) << group.name << ": " << name;
            EXPECT_LE(level, group.most) << group.name << ": " << name;
            quietest = std::min(quietest, level);
            loudest = std::max(loudest, level);
        }
        std::cout << group.name << ": " << quietest << " to " << loudest << " LUFS\n";
    }
}

/// The part of a clip's power above that frequency.
double shareAbove(const AudioClip& clip, double hertz) {
    const std::vector<double> power = powerSpectrum(heardSamples(clip));
    // The spectrum runs evenly from zero to half the sample rate, so the frequency's share of that
    // half gives the bin. With 1000 bins and a rate of 48000, 4000 Hz would fall at bin 166.
    const auto from = static_cast<std::size_t>(hertz / sampleRate * 2 * static_cast<double>(power.size()));
    const double all = std::accumulate(power.begin(), power.end(), 0.0);
    // Being a ratio, this does not depend on how loud the clip is. A clip without any power would
    // give 0 / 0, which is NaN and fails the comparisons below.
    return std::accumulate(power.begin() + static_cast<long>(from), power.end(), 0.0) / all;
}

TEST_F(RealGame, TheSoundsHeardAgainAndAgainKeepTheirHighsSoft) {
    // The numbers are the largest shares of the power allowed above 4 kHz and above 8 kHz.
    const std::tuple<std::string, double, double> cases[] = {
        {"stepGrass1", 0.1, 0.02}, {"stepGrass3", 0.1, 0.02}, {"sparks", 0.5, 0.05},
        {"glassBreak", 0.5, 0.05}, {"steam", 0.3, 0.03},
    };
    for (const auto& [name, above4k, above8k] : cases) {
        const auto& clip = named<AudioClip>(name);
        std::cout << name << ": " << shareAbove(clip, 4000) << " of the power above 4 kHz, " << shareAbove(clip, 8000)
                  << " above 8 kHz\n";
        EXPECT_LT(shareAbove(clip, 4000), above4k) << name;
        EXPECT_LT(shareAbove(clip, 8000), above8k) << name;
    }
}

// Where the speakers play, the music steps back; in one of its own strongest bands every speaker's cue must stand that
// far above the loudest moment of every track that can play there, and of the console's hum, which is heard there at
// its full volume. Each speaker keeps one pitch, far from the others'.
TEST_F(Sounds, EachSpeakerIsHeardClearOfTheMusicUnderIt) {
    constexpr double clearance = 10;  // decibels
    enter("FirstDungeon");
    const SoundMaze& maze = instance<SoundMaze>();
    // The band levels of each sound that a cue must stand out from, by name. They are compared
    // band by band with the cue's, so all must come from bandLevels at the same sample rate.
    std::vector<std::pair<std::string, std::vector<double>>> under;
    for (const Ref<AudioClip>& track : playlist().dungeonSoundtracks) {
        std::vector<float> samples = heardSamples(*track);
        for (float& sample : samples) sample *= static_cast<float>(musicUnderTheSpeakers);
        under.emplace_back(track->name, bandLevels(samples, sampleRate));
    }
    under.emplace_back("amplifierHum", bandLevels(heardSamples(named<AudioClip>("amplifierHum")), sampleRate));
    std::vector<double> pitches;
    for (const Ref<AudioSource>& speaker : {maze.firstSpeaker, maze.secondSpeaker, maze.thirdSpeaker}) {
        pitches.push_back(speaker->pitch);
        std::set<long> strongest;
        for (const int played : {1, 2}) {
            const AudioClip& cue = *maze.randomSounds.at(played);
            // The pitch is applied before the bands are measured, because it moves the cue's
            // energy into other bands.
            std::vector<float> samples = atPitch(heardSamples(cue), speaker->pitch);
            for (float& sample : samples) sample *= static_cast<float>(speaker->volume);
            const std::vector<double> levels = bandLevels(samples, sampleRate);
            // Collects the index of the loudest band for both cues of a speaker. One entry in the
            // set at the end means that they peak in the same band.
            strongest.insert(std::ranges::max_element(levels) - levels.begin());
            for (const auto& [name, bed] : under) {
                // Only the bands in which the cue itself is strong can carry it.
                double clearest = -100;
                for (std::size_t band = 0; band < levels.size(); ++band) {
                    // This 10 is how far a band may lie below the cue's peak, and is separate from
                    // the clearance. With a peak of -20, a band at -25 counts; over a bed of -40
                    // there it is 15 dB clear and passes, while a band at -35 is ignored.
                    if (levels[band] > std::ranges::max(levels) - 10)
                        clearest = std::max(clearest, levels[band] - bed[band]);
                }
                std::cout << cue.name << " at " << speaker->pitch << " over " << name << ": " << clearest
                          << " dB clear\n";
                EXPECT_GE(clearest, clearance) << cue.name << " at " << speaker->pitch << " over " << name;
            }
        }
        EXPECT_EQ(strongest.size(), 1U) << "the speaker at " << speaker->pitch;
    }
    // Sorting puts the nearest pitches side by side, so comparing neighbours covers every pair.
    // Pitches of 0.5, 1 and 2 would pass with ratios of 2, while 1 and 1.5 would not.
    std::ranges::sort(pitches);
    for (std::size_t i = 1; i < pitches.size(); ++i) EXPECT_GE(pitches[i] / pitches[i - 1], 1.9);
}

}  // namespace
}  // namespace quendral
