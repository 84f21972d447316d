// Records moments of the game through the loudspeaker's loopback output and meters them as a player hears them.
#include <algorithm>
#include <cmath>
#include <future>
#include <iostream>

#include "controller/fades.hpp"
#include "controller/rotate_cam.hpp"
#include "controller/stage.hpp"
#include "game_fixture.hpp"
#include "loudness.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/waveform.hpp"
#include "platform/host/loudspeaker.hpp"
#include "platform/storage/store.hpp"
#include "puzzles/control_room/sound_maze.hpp"
#include "puzzles/music/music_box.hpp"

namespace quendral {
namespace {

constexpr double mixTarget = -24;  ///< LUFS, integrated, for any place of the game.
constexpr double withinTarget = 3;
/// How far above the bed, in LU, the loudest 0.4 s of a loud event may reach: enough to startle, not to hurt.
constexpr struct { double least, most; } loudEvents{6, 10};
constexpr int framesPerStep = sampleRate / 60;

class Mix : public RealGame {
protected:
    Mix() { store().setBool("FirstTime", false); }

    void enter(const std::string& name, const std::string& checkpoint = "") {
        if (!checkpoint.empty()) store().setString("PlayerPositionSave", checkpoint);
        const auto& names = game.sceneNames();
        game.loadSceneNow(static_cast<int>(std::ranges::find(names, name) - names.begin()));
        game.step();
        synthesiseWhatCanSound();
    }

    /// The loudspeaker would leave out a long clip until it has been made; a recording must not.
    static void synthesiseWhatCanSound() {
        std::vector<std::shared_ptr<const Waveform>> waveforms;
        for (const Component* component : scene().all("AudioSource")) {
            const auto& source = static_cast<const AudioSource&>(*component);
            if (source.clip) waveforms.push_back(source.clip->waveform());
        }
        const MusicBox& music = instance<MusicBox>();
        for (const auto* list : {&music.baseSoundtracks, &music.dungeonSoundtracks}) {
            for (const Ref<AudioClip>& clip : *list) waveforms.push_back(clip->waveform());
        }
        std::vector<std::future<void>> made;
        for (const auto& waveform : waveforms)
            made.push_back(std::async(std::launch::async, [waveform] { waveform->samples(); }));
    }

    /// Stands the player where the walk to that viewpoint ends.
    void standAt(const std::string& viewpoint) {
        rig().object().setPosition(thing("WayPoint_To" + viewpoint).position());
        game.step();
    }

    std::vector<float> record(double seconds) {
        std::vector<float> sound;
        for (long frame = 0; frame < std::lround(seconds * 60); ++frame) {
            game.step();
            speaker.update();
            const std::vector<float> more = speaker.record(framesPerStep);
            sound.insert(sound.end(), more.begin(), more.end());
        }
        // Raised as it is, the mix still never reaches full scale.
        float peak = 0;
        for (const float sample : sound) peak = std::max(peak, std::abs(sample));
        EXPECT_LT(peak, 0.9F);
        return sound;
    }

    Loudness listen(const std::string& moment, double seconds) {
        const Loudness loudness = measureLoudness(record(seconds), 2, sampleRate);
        std::cout << moment << ": " << loudness.integrated << " LUFS, loudest 0.4 s " << loudness.momentary << "\n";
        return loudness;
    }

    void walkOn(const std::string& surface) {
        rig().whatStepShouldPlay = surface;
        rig().startSoundForward = true;
    }

    Loudspeaker speaker{Loudspeaker::Output::Loopback};
};

/// The music gives way to the puzzle's beat as the walk there does.
void toTheMusicPuzzle() {
    AudioSource& beat = named<AudioSource>("musicMazeAs");
    beat.play();
    instance<MusicBox>().FadeMusic(2);
    rig().start(StartFade(beat, 2, 1));
}

struct Place {
    const char* moment;
    const char* scene;
    const char* checkpoint;
    const char* viewpoint;  ///< Where the player stands, if not at the checkpoint.
    const char* surface;    ///< The steps heard meanwhile, if any.
    double seconds;
    void (*arrive)() = nullptr;  ///< What the walk there sets going, which is then given 2.5 s.
};

const Place places[] = {
    {"the meadow's start", "Base", "", "", "", 20},
    {"a walk on grass", "Base", "", "", "Grass", 12},
    {"the nursery's generator room", "FirstDungeon", "NurserySave", "NurseryGeneratorRoom", "", 15},
    {"a climb on a ladder", "FirstDungeon", "NurserySave", "NurseryStairs", "Ladder", 12},
    {"the music puzzle", "Base", "AfterBridgeSave", "MusicMaze", "", 15, toTheMusicPuzzle},
};

class Places : public Mix, public testing::WithParamInterface<Place> {};

TEST_P(Places, SitNearTheTarget) {
    const Place& place = GetParam();
    ASSERT_TRUE(speaker.working());
    enter(place.scene, place.checkpoint);
    if (*place.viewpoint) standAt(place.viewpoint);
    if (*place.surface) walkOn(place.surface);
    if (place.arrive) {
        place.arrive();
        record(2.5);
    }
    EXPECT_NEAR(listen(place.moment, place.seconds).integrated, mixTarget, withinTarget);
}

INSTANTIATE_TEST_SUITE_P(Mix, Places, testing::ValuesIn(places),
                         [](const auto& place) { return std::to_string(place.index); });

TEST_F(Mix, TheSpeakersAreHeardOverTheControlRoom) {
    enter("FirstDungeon", "ControlRoomSave");
    standAt("ControlRoomSoundMaze");
    instance<MusicBox>().stepBack(musicUnderTheSpeakers, 1);  // as the walk to the console does
    record(1);
    const Loudness room = listen("the control room", 10);
    EXPECT_NEAR(room.integrated, mixTarget, withinTarget);
    std::vector<float> series;
    for (int cue = 0; cue < 6; ++cue) {
        instance<SoundMaze>().PlayRandomSpeaker();
        const std::vector<float> more = record(2);
        series.insert(series.end(), more.begin(), more.end());
    }
    const Loudness speakers = measureLoudness(series, 2, sampleRate);
    std::cout << "the speakers: " << speakers.integrated << " LUFS, loudest 0.4 s " << speakers.momentary << "\n";
    EXPECT_NEAR(speakers.integrated, mixTarget, withinTarget);
}

TEST_F(Mix, TheExplosionStandsOutOfTheBedWithinItsRange) {
    enter("Base", "DiamondMachine");
    const Loudness bed = listen("by the diamond machine", 10);
    Object& explosion = named<Object>("explosionTransform");
    explosion.setActive(true);
    animator("explosionTransform").play("Blast");
    std::vector<float> sound = record(2);
    // The second blast has a source of its own and leaves the first one ringing.
    for (const Object* burst : explosion.children()) {
        if (const auto* source = burst->find<AudioSource>()) {
            EXPECT_TRUE(source->isPlaying()) << burst->name;
            if (burst->name == "Burst") {
                EXPECT_GT(source->time(), 1.9);
            }
        }
    }
    const std::vector<float> more = record(4);
    sound.insert(sound.end(), more.begin(), more.end());
    const Loudness blast = measureLoudness(sound, 2, sampleRate);
    std::cout << "the explosion: " << blast.integrated << " LUFS, loudest 0.4 s " << blast.momentary << ", "
              << blast.momentary - bed.integrated << " LU above the bed\n";
    EXPECT_GE(blast.momentary - bed.integrated, loudEvents.least);
    EXPECT_LE(blast.momentary - bed.integrated, loudEvents.most);
    EXPECT_LE(blast.momentary - mixTarget, loudEvents.most);
}

}  // namespace
}  // namespace quendral
