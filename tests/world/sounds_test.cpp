// What is heard: the playlist, the portal's sounds, footsteps and volume ramps.
#include <algorithm>
#include <set>

#include "controller/fades.hpp"
#include "controller/rotate_cam.hpp"
#include "controller/walk.hpp"
#include "game_fixture.hpp"
#include "platform/storage/store.hpp"
#include "puzzles/music/music_box.hpp"
#include "puzzles/music/portal_transition_sound.hpp"

namespace quendral {
namespace {

class Sounds : public RealGame {
protected:
    Sounds() {
        store().setBool("FirstTime", false);
        enter("Main Menu");
    }

    void enter(const std::string& name) {
        const auto& names = game.sceneNames();
        game.loadSceneNow(static_cast<int>(std::ranges::find(names, name) - names.begin()));
        game.step();
    }

    void wait(double seconds) {
        for (long frame = 0; frame < std::lround(seconds / frameSeconds); ++frame) game.step();
    }

    static MusicBox& playlist() { return instance<MusicBox>(); }
    static AudioSource& music() { return *playlist().musicBox; }
    static std::string heard() { return music().isPlaying() && music().volume == 1 ? music().clip->name : "nothing"; }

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
    EXPECT_GT(music().time(), 1);
    EXPECT_EQ(scene().all("MusicBox").size(), 1U);

    const std::set<std::string> round{afterThisTrack(), afterThisTrack(), afterThisTrack()};
    EXPECT_EQ(round, (std::set<std::string>{"meadowTheme", "bridgeTheme", "templeTheme"}));
    EXPECT_EQ(heard(), first);
}

TEST_F(Sounds, StoppedMusicComesBackWithTheNextScenesOwn) {
    for (const auto& [name, track, next] :
         {std::tuple{"Portals", "portalsTheme", "depthsTheme"}, {"EndScene", "endTrack", "endTrack"}}) {
        playlist().StopMusic(1);
        wait(1.1);
        enter(name);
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
    wait(12);
    EXPECT_FALSE(music().isPlaying());
    EXPECT_NEAR(music().time(), 2, 0.1);
    playlist().resume(2);
    wait(2.1);
    EXPECT_EQ(heard(), track);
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

TEST_F(Sounds, ThePortalIsHeardAcrossALoadUntilTheWayOutCutsItOff) {
    instance<PortalTransitionSound>().PortalEnter();
    game.loadSceneNow(4);
    const AudioSource& source = *instance<PortalTransitionSound>().asu;
    EXPECT_TRUE(source.isPlaying() && source.clip->name == "portalEnterSound");
    game.step();
    EXPECT_TRUE(source.isPlaying() && source.clip->name == "portalExitSound");
    EXPECT_EQ(source.playbacks().size(), 1U);
}

TEST_F(Sounds, FootstepsFollowOneAnotherOnTheWalksSurfaceUntilItEnds) {
    QuendralStandartFunctions::Move({.to = "T_MenuPC",
                                     .path = "Path_ToMenuPC",
                                     .look = "WayPoint_ToMenuPC",
                                     .events = "Event_ToTheSettings",
                                     .steps = "Snow",
                                     .flags = NoSun});
    const auto sounding = [] {
        return std::ranges::count_if(scene().all("AudioSource"), [](const Component* component) {
            const auto& source = static_cast<const AudioSource&>(*component);
            return source.isPlaying() && source.clip->name.starts_with("stepSnow");
        });
    };
    for (game.step(); rig().onTheWay; game.step()) ASSERT_EQ(sounding(), 1) << "in frame " << game.frame();
    wait(1);
    EXPECT_EQ(sounding(), 0);
}

TEST_F(Sounds, ARampIsStraightAndPausesOnlyIfItRunsToItsEnd) {
    rig().start(StartFadeWithStop(music(), 2, 0));
    wait(1);
    rig().stopAllRoutines();
    wait(2);
    EXPECT_NEAR(music().volume, 0.5, 0.02);
    EXPECT_TRUE(music().isPlaying());

    rig().start(StartFadeWithStop(music(), 1, 0.25));
    wait(1.1);
    EXPECT_DOUBLE_EQ(music().volume, 0.25);
    EXPECT_FALSE(music().isPlaying());
}

}  // namespace
}  // namespace quendral
