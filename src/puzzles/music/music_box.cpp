#include "puzzles/music/music_box.hpp"

#include "controller/fades.hpp"
#include "platform/scene/classes.hpp"
#include "puzzles/music/lasting.hpp"

namespace quendral {
namespace {

constexpr int portalsOpeningTrack = 2;
constexpr double secondsBetweenChecks = 5;

bool inPortals() { return scene().name() == "Portals"; }
bool underground() { return scene().name() == "FirstDungeon" || inPortals(); }
bool inEnding() { return scene().name() == "EndScene"; }

}  // namespace

void MusicBox::StopMusic(double time) {
    fade(StartFade(musicBox, time, 0, [](AudioSource& source) { source.object().get<MusicBox>().setEnabled(false); }));
}

void MusicBox::FadeMusic(double time) { fade(StartFadeWithStop(musicBox, time, 0)); }

void MusicBox::EnableMusic(double time) {
    fade(StartFade(musicBox, time, 1, [](AudioSource& source) { source.unpause(); }));
}

Routine MusicBox::AudioTracking() {
    while (enabled()) {
        co_await seconds(secondsBetweenChecks);
        if (musicBox->isPlaying()) continue;
        if (!inEnding()) rand = rand + 1 < std::ssize(playlist()) ? rand + 1 : 0;
        playTrack();
    }
}

void MusicBox::onCreate() { keepFirstCopy(*this); }

void MusicBox::onEnable() { startPlaylist(true); }

void MusicBox::onFirstFrame() { startPlaylist(false); }

const std::vector<Ref<AudioClip>>& MusicBox::playlist() const {
    return underground() ? dungeonSoundtracks : baseSoundtracks;
}

void MusicBox::startPlaylist(bool enabling) {
    if (findInstance<MusicBox>() != this) return;
    if (!inEnding()) rand = randomInt(0, underground() ? dungeonAmount : baseAmount);
    if (enabling && inPortals()) rand = portalsOpeningTrack;
    playTrack();
    start(AudioTracking());
}

void MusicBox::playTrack() {
    if (!inEnding() && rand >= std::ssize(playlist())) return reportFault("the playlist is too short");
    musicBox->clip = inEnding() ? endTrack : playlist()[rand];
    musicBox->play();
}

void MusicBox::fade(Routine ramp) {
    stopAllRoutines();
    start(std::move(ramp));
}

REGISTER(MusicBox) {
    type.singleton();
    OPERATION(StopMusic);
    OPERATION(FadeMusic);
    OPERATION(EnableMusic);
}

}  // namespace quendral
