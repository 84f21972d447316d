// Plays to moments of the game, by touch where the player walks and acts, and meters them through the loudspeaker's
// loopback output as a player hears them.
#include <algorithm>
#include <cmath>
#include <future>
#include <iostream>

#include "aids/items/item.hpp"
#include "aids/items/item_manager.hpp"
#include "aids/notes/notes_manager.hpp"
#include "controller/fades.hpp"
#include "controller/rotate_cam.hpp"
#include "controller/stage.hpp"
#include "game_fixture.hpp"
#include "loudness.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/waveform.hpp"
#include "platform/host/loudspeaker.hpp"
#include "platform/physics/collider.hpp"
#include "platform/scene/camera.hpp"
#include "platform/storage/store.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/input.hpp"
#include "puzzles/control_room/sound_maze.hpp"
#include "puzzles/end_room/explosion_activation.hpp"
#include "puzzles/meadow/lever.hpp"
#include "puzzles/music/music_box.hpp"

namespace quendral {
namespace {

constexpr double mixTarget = -24;  ///< LUFS, integrated, for any place of the game.
constexpr double withinTarget = 3;
/// How far above the bed, in LU, the loudest 0.4 s of a loud event may reach: enough to startle, not to hurt.
constexpr struct { double least, most; } loudEvents{6, 10};
/// How much quieter, in LU, any moment may come out of a phone's own loudspeaker, which plays little below 300 Hz.
constexpr double smallLoudspeakerLoss = 6;
/// How far above the room, in LU, the loudest 0.4 s of a cue at a puzzle stands, as each speaker's does.
constexpr double cueAboveTheRoom = 6;
/// How far, in dB, the highest sample after a touch may stand above its loudest 0.4 s through a phone's loudspeaker: a
/// touch's cue spends its peak on what a phone plays, and not on a sharp click or a bass that the phone leaves out.
constexpr double touchCrest = 14.5;
constexpr int framesPerStep = sampleRate / 60;

/// The highest sample, of any channel.
float peakOf(const std::vector<float>& sound) {
    float peak = 0;
    for (const float sample : sound) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// A moment as a player hears it through headphones, and through a phone's own loudspeaker.
struct Heard {
    Loudness full;
    Loudness small;
};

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

    void walkOn(const std::string& surface) {
        rig().whatStepShouldPlay = surface;
        rig().startSoundForward = true;
    }

    /// One frame of play, heard.
    std::vector<float> step() {
        game.step();
        speaker.update();
        return speaker.record(framesPerStep);
    }

    std::vector<float> record(double seconds) {
        std::vector<float> sound;
        for (long frame = 0; frame < std::lround(seconds * 60); ++frame) {
            const std::vector<float> more = step();
            sound.insert(sound.end(), more.begin(), more.end());
        }
        // Raised as it is, the mix still never reaches full scale.
        EXPECT_LT(peakOf(sound), 0.9F);
        return sound;
    }

    Heard listen(const std::string& moment, double seconds) { return meter(moment, record(seconds)); }

    static Heard meter(const std::string& moment, const std::vector<float>& sound) {
        const Heard heard{measureLoudness(sound, 2, sampleRate),
                          measureLoudness(throughSmallLoudspeaker(sound, 2, sampleRate), 2, sampleRate)};
        std::cout << moment << ": " << heard.full.integrated << " LUFS, loudest 0.4 s " << heard.full.momentary
                  << "; through a phone's loudspeaker " << heard.small.integrated << ", loudest "
                  << heard.small.momentary << "\n";
        EXPECT_LE(heard.full.integrated - heard.small.integrated, smallLoudspeakerLoss) << moment;
        return heard;
    }

    /// Where the thing is drawn, or nothing while it is out of view.
    static std::optional<Vec2> onScreen(const Object& target) {
        if (const auto rect = screenRectOf(target)) return (rect->low + rect->high) / 2.0;
        const Vec3 seen = rig().mainCamera->toScreen(target.get<Collider>().volume().center);
        const Vec2 screen = input().screenSize();
        if (seen.z <= 0 || seen.x < 0 || seen.y < 0 || seen.x > screen.x || seen.y > screen.y) return {};
        return Vec2{seen};
    }

    /// A finger put down on the thing and lifted, as a player taps it, once drags have brought it into view.
    void tap(const std::string& name) { tap(named(name)); }

    void tap(const Object& target) {
        const std::string& name = target.name;
        // One way first, and the other if the view's turn ends before it comes into sight.
        for (int turn = 0; turn < 24 && !onScreen(target); ++turn) {
            const Vec2 from = input().screenSize() / 2.0;
            const double way = turn < 8 ? 25 : -25;
            input().press(0, from);
            step();
            for (int moved = 1; moved <= 12; ++moved) {
                input().move(0, from + Vec2{way * moved, 0});
                step();
            }
            input().release(0);
            record(0.3);
        }
        const std::optional<Vec2> point = onScreen(target);
        ASSERT_TRUE(point) << name << " stays out of view";
        input().press(0, *point);
        step();
        input().release(0);
        step();
    }

    /// A finger put down on the thing, drawn by `offset` and held there for `seconds` before it is lifted, heard.
    std::vector<float> drag(const std::string& name, Vec2 offset, double seconds = 0.1) {
        const std::optional<Vec2> from = onScreen(named(name));
        EXPECT_TRUE(from) << name << " is out of view";
        if (!from) return {};
        input().press(0, *from);
        std::vector<float> sound = step();
        constexpr int frames = 20;
        for (int frame = 1; frame <= frames; ++frame) {
            input().move(0, *from + offset * (1.0 * frame / frames));
            const std::vector<float> more = step();
            sound.insert(sound.end(), more.begin(), more.end());
        }
        const std::vector<float> held = record(seconds);
        sound.insert(sound.end(), held.begin(), held.end());
        input().release(0);
        const std::vector<float> more = step();
        sound.insert(sound.end(), more.begin(), more.end());
        return sound;
    }

    /// Plays on, heard, until the walk or flight that a tap began has ended.
    std::vector<float> settle() {
        std::vector<float> sound;
        const ItemManager& items = instance<ItemManager>();
        const auto going = [&] { return rig().onTheWay || items.realEnableOrDisable || items.realUseEnableOrDisable; };
        for (int frame = 0; frame < 60 * 30 && going(); ++frame) {
            const std::vector<float> more = step();
            sound.insert(sound.end(), more.begin(), more.end());
        }
        EXPECT_FALSE(rig().onTheWay);
        return sound;
    }

    void go(const std::string& marker) {
        tap(marker);
        settle();
        ASSERT_EQ(rig().lastCollider, marker);
    }

    void back() {
        tap("BackButton");
        settle();
    }

    /// As a save leaves them: the item in that inventory slot.
    void holdInSlot(int slot, const std::string& item) {
        store().setBool("ItemPicked" + std::to_string(slot), true);
        store().setString(std::to_string(slot) + "CellItem", item);
        store().setBool(item + "Picked", true);
        store().setInt(item + "Cell", slot);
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
    EXPECT_NEAR(listen(place.moment, place.seconds).full.integrated, mixTarget, withinTarget);
}

INSTANTIATE_TEST_SUITE_P(Mix, Places, testing::ValuesIn(places),
                         [](const auto& place) { return std::to_string(place.index); });

// From the save machine back to the cabin, and over to the console, where the music steps back; then a wrong answer,
// whose cue stands out of the room as the speakers' do and in a band that the room leaves free, and a whole series of
// the speakers, answered right.
TEST_F(Mix, TheSpeakersAreHeardOverTheRoomAtTheirConsole) {
    enter("FirstDungeon", "ControlRoomSave");
    record(3);
    for (const char* way :
         {"T_ControlRoomMazePart", "T_ControlRoomScannerMachine", "T_ControlRoomScanner", "T_DungeonElevator5"}) {
        back();
        ASSERT_EQ(rig().lastCollider, way);
    }
    go("T_ControlRoomSoundMaze");
    // A wrong answer's buzz goes on its source only as it plays, and is long enough to be made aside: it is made now,
    // as the room's own sounds were.
    named<AudioClip>("speakerFailure").waveform()->samples();
    const std::vector<float> roomSound = record(10);
    const Loudness room = meter("the room at the speakers' console", roomSound).full;
    EXPECT_NEAR(room.integrated, mixTarget, withinTarget);

    SoundMaze& maze = instance<SoundMaze>();
    const char* answers[] = {"SoundMazeMidButton", "SoundMazeLeftButton", "SoundMazeRightButton"};
    tap("SoundMazePlayButton");
    const Loudness cue = meter("a speaker's cue", record(1.5)).full;
    tap(answers[maze.correctSpeaker % 3]);
    const std::vector<float> wrongSound = record(1.5);
    const Loudness wrong = meter("a wrong answer", wrongSound).full;
    std::cout << "a speaker's cue stands " << cue.momentary - room.integrated << " LU above the room, a wrong answer "
              << wrong.momentary - room.integrated << "\n";
    EXPECT_GE(wrong.momentary - room.integrated, cueAboveTheRoom);
    ASSERT_FALSE(maze.playing);
    const auto left = [](const std::vector<float>& sound) {
        std::vector<float> channel;
        for (std::size_t i = 0; i < sound.size(); i += 2) channel.push_back(sound[i]);
        return bandLevels(channel, sampleRate);
    };
    const std::vector<double> wrongBands = left(wrongSound);
    const std::vector<double> roomBands = left(roomSound);
    const auto strongest = std::ranges::max_element(wrongBands) - wrongBands.begin();
    std::cout << "a wrong answer is strongest at " << bandCentres()[strongest] << " Hz, "
              << wrongBands[strongest] - roomBands[strongest] << " dB above the room there, where the room is "
              << std::ranges::max(roomBands) - roomBands[strongest] << " dB below its own strongest band\n";
    EXPECT_GE(wrongBands[strongest] - roomBands[strongest], 10);
    EXPECT_GE(std::ranges::max(roomBands) - roomBands[strongest], 10)
        << "the wrong answer is strongest where the room is";

    tap("SoundMazePlayButton");
    std::vector<float> series = record(1.5);
    while (!maze.completed && maze.playing) {
        tap(answers[maze.correctSpeaker - 1]);
        const std::vector<float> more = record(2);
        series.insert(series.end(), more.begin(), more.end());
    }
    EXPECT_TRUE(maze.completed);
    EXPECT_NEAR(meter("the speakers", series).full.integrated, mixTarget, withinTarget);
}

/// How far above the seconds before it, in LU, the loudest 0.4 s after a touch stands: as played, and through a phone's
/// loudspeaker.
struct StandsOut {
    double full, small;
    double loudest;  ///< The loudest 0.4 s after it, in LUFS.
    double crest;    ///< How far its highest sample stands above that 0.4 s through a phone's loudspeaker, in dB.
};

StandsOut standsOut(const std::string& moment, const std::vector<float>& before, const std::vector<float>& after) {
    const auto above = [&](const auto& heard) {
        return measureLoudness(heard(after), 2, sampleRate).momentary -
               measureLoudness(heard(before), 2, sampleRate).integrated;
    };
    const std::vector<float> small = throughSmallLoudspeaker(after, 2, sampleRate);
    const StandsOut out{above([](const auto& sound) { return sound; }),
                        above([](const auto& sound) { return throughSmallLoudspeaker(sound, 2, sampleRate); }),
                        measureLoudness(after, 2, sampleRate).momentary,
                        20 * std::log10(peakOf(after)) - measureLoudness(small, 2, sampleRate).momentary};
    std::cout << moment << ": " << out.full << " LU above the seconds before it, " << out.small
              << " through a phone's loudspeaker; loudest 0.4 s " << out.loudest << " LUFS, its peak " << out.crest
              << " dB above that through a phone's loudspeaker\n";
    return out;
}

// From a fresh folder, by touch through the meadow's puzzle, and then in the cave: each touch that moves something is
// heard over the music, and none stands out more than a loud event may, in its loudness or its peak.
TEST_F(Mix, TheMeadowsAndTheCavesTouchesAreHeardOverTheMusic) {
    enter("Base");
    record(3);
    std::vector<std::pair<std::string, StandsOut>> heard;
    // What the touch sets going, and a second more.
    const auto touch = [&](const std::string& moment, const auto& act) {
        const std::vector<float> before = record(2);
        std::vector<float> after = act();
        const std::vector<float> more = record(1);
        after.insert(after.end(), more.begin(), more.end());
        heard.emplace_back(moment, standsOut(moment, before, after));
    };
    // The selected item's slot, and then a place that takes nothing: the ring round the slot flashes red.
    const auto refused = [&](const std::string& moment, const Item& item) {
        const int slot = cellOf(item);
        ASSERT_GT(slot, 0) << item.id;
        tap("Inventory" + std::to_string(slot) + "Button");
        record(0.5);
        touch(moment, [&] {
            input().press(0, input().screenSize() * Vec2{0.5, 0.12});
            std::vector<float> sound = step();
            input().release(0);
            const std::vector<float> more = step();
            sound.insert(sound.end(), more.begin(), more.end());
            const std::vector<float> later = record(0.2);
            sound.insert(sound.end(), later.begin(), later.end());
            EXPECT_TRUE(animator("inventoryPickedItemGlow" + std::to_string(slot)).isIn("Refused")) << moment;
            return sound;
        });
    };
    const auto tapAndSettle = [&](const std::string& name) {
        return [&, name] {
            tap(name);
            return settle();
        };
    };

    // Over the music, as a touch mostly is: not in the playlist's gap between two tracks, nor in a track's last bars
    // as it dies away.
    const AudioSource& music = named<AudioSource>("MusicBox");
    const auto waitForTheMusic = [&] {
        const auto overTheMusic = [&] {
            return music.isPlaying() && music.time() > 2 && music.clip->length() - music.time() > 12;
        };
        for (int frame = 0; frame < 60 * 20 && !overTheMusic(); ++frame) step();
        EXPECT_TRUE(overTheMusic());
        record(1);
    };
    waitForTheMusic();
    go("T_ToTheWrongRock");
    touch("opening a lid", [&] { return drag("WrongRockDoor", {0, 260}); });
    record(1);
    go("T_InspectDimondDoor");
    touch("taking the diamond", [&] {
        tap(itemOf("blueDiemond").object());
        return settle();
    });
    back();
    back();
    go("T_ToTheRightRock");
    drag("RightRockDoor", {0, 260});
    record(1.5);
    touch("the engine refusing without the diamond", tapAndSettle("T_PressButtonDimondDoor2"));
    record(3);
    go("T_InspectDimondDoor2");
    refused("a place refusing the diamond", itemOf("blueDiemond"));
    touch("putting the diamond in", tapAndSettle("RP_DimondToRightRock"));
    back();
    tap("T_PressButtonDimondDoor2");
    record(3);
    back();
    go("T_ToTheLever1");
    // The gate against the meadow once it has come to rest: it is heard while it moves, past the lever's knock.
    std::vector<float> moving = drag("Lever", {0, -120}, 2.5);
    moving.erase(moving.begin(), moving.begin() + std::min<std::ptrdiff_t>(std::ssize(moving), 2 * sampleRate));
    const auto& lever = instance<RotateControllerForLever>();
    for (int frame = 0; frame < 60 * 10 && !lever.doorIsOpen(); ++frame) {
        const std::vector<float> more = step();
        moving.insert(moving.end(), more.begin(), more.end());
    }
    EXPECT_TRUE(lever.doorIsOpen());
    record(1);
    heard.emplace_back("the gate opening", standsOut("the gate opening", record(2), moving));
    back();
    go("T_ToThe1Door");
    go("T_ToTheCrossroad");
    go("T_ToTheCrossroadCenter");
    waitForTheMusic();
    touch("opening a note", [&] {
        tap("Note_CrossroadCenterNote");
        std::vector<float> sound = record(0.5);
        EXPECT_TRUE(instance<NotesManager>().inNoteMode);
        return sound;
    });

    // The cave, over its air, its drips and the music: a card taken from the cages' table, and refused elsewhere.
    enter("Base", "MountainCaveSave");
    record(3);
    back();
    go("T_MountainCaveFork");
    go("T_MountainCaveCages");
    waitForTheMusic();
    const Item& card = itemOf("saveCardMountainCave");
    touch("taking a card in the cave", [&] {
        tap(card.object());
        return settle();
    });
    record(1);
    refused("a place in the cave refusing the card", card);

    for (const auto& [moment, above] : heard) {
        EXPECT_GE(above.small, cueAboveTheRoom) << moment;
        EXPECT_LE(above.loudest - mixTarget, loudEvents.most) << moment;
        EXPECT_LE(above.crest, touchCrest) << moment;
    }
}

// As the playthrough has it: the sixth diamond stops the music, and the explosion follows the seventh.
TEST_F(Mix, TheExplosionStandsOutOfTheBedWithinItsRange) {
    for (const char* colour : {"blue", "red", "green", "yellow"})
        store().setString(std::string(colour) + "DiamondPosition", "DiamondMachine");
    store().setBool("LeftEndPuzzleCompleted", true);
    store().setBool("RightEndPuzzleCompleted", true);
    store().setBool("EndRoomDoorOpened", true);
    store().setBool("FTHints", false);
    holdInSlot(1, "purpleDiamond");
    holdInSlot(2, "orangeDiamond");
    enter("Base", "EndGameSave");
    record(1);
    back();
    go("T_DIAMONDMACHINE");
    EXPECT_NEAR(listen("the diamond machine, with the music", 6).full.integrated, mixTarget, withinTarget);

    tap("Inventory1Button");
    tap("RP_DiamondToDIAMONDMACHINE");
    settle();
    const ExplosionActivation& machine = instance<ExplosionActivation>();
    ASSERT_TRUE(machine.lastPhase);
    record(3);
    const Heard bed = listen("the diamond machine, the music stopped", 10);
    EXPECT_NEAR(bed.full.integrated, mixTarget, withinTarget);

    tap("HintButton");
    record(1.5);
    tap("Inventory2Button");
    tap("RP_DiamondToDIAMONDMACHINE");
    std::vector<float> sound = settle();
    ASSERT_TRUE(machine.gameCompleted);
    const std::vector<float> more = record(11);
    sound.insert(sound.end(), more.begin(), more.end());
    const Heard blast = meter("the explosion", sound);
    std::cout << blast.full.momentary - bed.full.integrated << " LU above the bed, "
              << blast.small.momentary - bed.small.integrated << " through a phone's loudspeaker\n";
    EXPECT_GE(blast.full.momentary - bed.full.integrated, loudEvents.least);
    EXPECT_LE(blast.full.momentary - bed.full.integrated, loudEvents.most);
    EXPECT_LE(blast.small.momentary - bed.small.integrated, loudEvents.most);
    EXPECT_LE(blast.full.momentary - mixTarget, loudEvents.most);
}

// The second blast has a source of its own and leaves the first one ringing.
TEST_F(Mix, TheSecondBlastLeavesTheFirstRinging) {
    enter("Base", "DiamondMachine");
    record(1);  // past the switching off of the world's sections at the start
    Object& explosion = named<Object>("explosionTransform");
    explosion.setActive(true);
    animator("explosionTransform").play("Blast");
    record(2);
    for (const Object* burst : explosion.children()) {
        if (const auto* source = burst->find<AudioSource>()) {
            EXPECT_TRUE(source->isPlaying()) << burst->name;
            if (burst->name == "Burst") {
                EXPECT_GT(source->time(), 1.9);
            }
        }
    }
}

}  // namespace
}  // namespace quendral
