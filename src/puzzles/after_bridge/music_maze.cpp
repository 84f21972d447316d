/*
 * Hands the sound over between the soundtrack and the lab's own music, and makes the lab react to
 * that music. Entering and leaving start opposite fades and switch one shared flag together with
 * the beat component. The flag is only a target: a per-frame function of the area moves the
 * music's spatial blend toward it. Meanwhile the beat component measures loudness from the clip's
 * samples and drives the materials with it.
 */
#include "puzzles/after_bridge/music_maze.hpp"

#include <cmath>

#include "aids/hints/hint_manager.hpp"
#include "aids/menu/menu_manager.hpp"
#include "controller/fades.hpp"
#include "dispatcher/buttons.hpp"
#include "platform/drawing/renderer.hpp"
#include "platform/scene/classes.hpp"
#include "platform/scene/engine.hpp"
#include "puzzles/after_bridge/after_bridge.hpp"
#include "puzzles/music/music_box.hpp"

namespace quendral {
namespace {

constexpr double fadeSeconds = 2;

/// Makes a screen, a bar and a column follow the loudness of the music.
class BeatBar : public Component {
public:
    FIELD(Ref<AudioSource>, audioSource);
    FIELD(Ref<Renderer>, musicScreen);
    FIELD(Ref<Renderer>, volumeImpact);
    FIELD(Ref<Renderer>, beatBar);
    FIELD(double, th);  ///< The loudness at which the bar is empty.
    FIELD(double, updateStep, 0.1);
    FIELD(int, sampleDataLength, 1024);
    FIELD(double, currentUpdateTime);
    FIELD(double, clipLoudness);
    FIELD(double, timer, 1);  ///< Until the screen may change its colour again.

    // The buffer gets its size once, here, and measure divides by the same field. The component
    // then sleeps until followBeat enables it.
    void onCreate() override {
        clipSampleData_.resize(sampleDataLength);
        setEnabled(false);
    }

    void update() override {
        timer -= deltaTime();
        currentUpdateTime += deltaTime();
        if (currentUpdateTime >= updateStep) measure();

        const bool heard = instance<MenuManager>().musicEnabled;
        // A loudness of 0.1 gives a weight of 50, the level that must be passed before the screen
        // changes colour. With the music switched off the weight is 0, so the colour stays as
        // well.
        volumeImpact->blendWeight = heard ? clipLoudness / 0.002 : 0;
        beatBar->ownMaterial().setVector("_ContertLocation", heard ? Vec4{clipLoudness - th, 0.37, 0, 0} : Vec4{});
        if (volumeImpact->blendWeight <= 50 || timer > 0) return;
        // Allows one colour change a second at most. In quiet passages the timer runs on below
        // zero, so the next loud moment changes the colour at once.
        timer = 1;
        musicScreen->ownMaterial().setColor("_MainColor", {randomReal(0, 1), randomReal(0, 1), randomReal(0, 1), 1});
    }

private:
    void measure() {
        currentUpdateTime = 0;
        audioSource->clip->readSamples(clipSampleData_, audioSource->samplePosition());
        clipLoudness = 0;
        // Samples swing either side of zero and would largely cancel out, so their absolute values
        // are averaged.
        for (const float sample : clipSampleData_) clipLoudness += std::abs(sample);
        clipLoudness /= sampleDataLength;
    }

    std::vector<float> clipSampleData_;
};

REGISTER(BeatBar) {}

/// Starts its object's sound some way into the clip.
class DeleteThis : public Component {
public:
    void onCreate() override { object().get<AudioSource>().setTime(25); }
};

REGISTER(DeleteThis) {}

void followBeat(bool follows) {
    room<AfterBridge>().musicMaze3DEnabled = follows;
    named<BeatBar>("musicMazeBeatBarScript").setEnabled(follows);
}

void ToMusicMaze() { followBeat(true); }
void FromMusicMaze() { followBeat(false); }

void blendMusic() {
    // Away from these two stops the blend stands still. The mini lab is included so that it can go
    // on moving back after the maze is left.
    if (!rig().at({"T_MiniLab", "T_MusicMaze"})) return;
    double& positional = sound("musicMazeAS").spatialBlend;
    positional = blend(positional, room<AfterBridge>().musicMaze3DEnabled ? 1.0 : 0.0, deltaTime());
}

const AreaEntry miniLab([] {
    return Area{.scenes = "Base",
                .zone = "AfterBridge",
                .taps = {forceFieldRule("MusicMazeForceField", "T_MusicMaze", "musicMazeForceFieldAnim")},
                .everyFrame = blendMusic};
});

}  // namespace

void enterMusicMaze() {
    sound("musicMazeAs").play();
    instance<MusicBox>().FadeMusic(fadeSeconds);
    // This must come before the new fade starts. A fade-out left running from a recent exit would
    // otherwise pull against it. It ends the rig's other routines too.
    rig().stopAllRoutines();
    rig().start(StartFade(sound("musicMazeAs"), fadeSeconds, 1));
    setPuzzle("MusicMaze", Help::HintOnly);
    ToMusicMaze();
}

void leaveMusicMaze() {
    instance<MusicBox>().resume(fadeSeconds);
    rig().stopAllRoutines();
    rig().start(StartFadeWithStop(sound("musicMazeAs"), fadeSeconds, 0));
    leavePuzzle();
    FromMusicMaze();
}

// Through these the beat can be switched without touching the soundtrack or the current puzzle.
EXTEND(RotateCam) {
    type.operation("ToMusicMaze", ToMusicMaze);
    type.operation("FromMusicMaze", FromMusicMaze);
}

}  // namespace quendral
