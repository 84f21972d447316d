#include "restore/routing.hpp"

#include "aids/menu/level_loader.hpp"
#include "aids/menu/move_touch.hpp"
#include "controller/rotate_cam.hpp"
#include "platform/audio/mixer.hpp"
#include "puzzles/music/music_box.hpp"
#include "puzzles/story/first_anim.hpp"
#include "restore/checkpoints.hpp"
#include "restore/restore.hpp"

namespace quendral {
namespace {

bool inMainMenu() { return rig().sceneName == "Main Menu"; }

void silenceMusic() { instance<MusicBox>().object().setActive(false); }

/// The loader takes the menu to `savedScene`.
void LeaveMenu() {
    silenceMusic();
    instance<FckIt>().canvas->setActive(false);
    instance<FckIt>().blind->setActive(true);
    progress().invoke("RotateCamFalse", 0.2);
    instance<LevelLoader>().LoadLevel(1);
}

/// The ending is heard at full volume.
void leaveForTheEnding() {
    resetStoredVolumes();
    mixer().set("SFXVolume", 0);
    LeaveMenu();
}

const RestoreEntry routing(RestorePhase::Routing, {}, [] {
    const std::string saved = checkpoint();
    if (rig().inMenu()) progress().savedScene = sceneOfCheckpoint(saved);
    if (saved == "Explosion") {
        if (inMainMenu()) leaveForTheEnding();
        progress().invoke("MusicBoxEnabled", 2);
    }
    if (saved == "Nothing") silenceMusic();
});

}  // namespace

void routeFirstAndLastRun() {
    if (!inMainMenu()) {
        auto* intro = findInstance<FirstAnim>();
        if (intro && stored("FirstTime")) intro->begin();
    } else if (stored("FirstTime")) {
        LeaveMenu();
    } else if (checkpoint() == "Nothing") {
        progress().savedScene = "New Game";
        LeaveMenu();
    }
}

}  // namespace quendral
