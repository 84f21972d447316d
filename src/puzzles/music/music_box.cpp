/*
 * Plays one track at a time and checks every five seconds whether it has ended. Each volume change
 * goes through fade, which clears both flags and stops every routine, the tracking included,
 * before it starts the new ramp. Callers must therefore set their flag or restart AudioTracking
 * after that call, not before it.
 */
#include "puzzles/music/music_box.hpp"

#include "controller/fades.hpp"
#include "controller/lasting.hpp"
#include "platform/scene/classes.hpp"

namespace quendral {
namespace {

// Counted from 0, so this is the third of the dungeon soundtracks.
constexpr int portalsOpeningTrack = 2;
constexpr double secondsBetweenChecks = 5;

bool inPortals() { return scene().name() == "Portals"; }
bool underground() { return scene().name() == "FirstDungeon" || inPortals(); }
bool inEnding() { return scene().name() == "EndScene"; }

}  // namespace

// The component is disabled by the fade's callback; enabling it again runs onEnable, which picks
// and starts a track.
void MusicBox::StopMusic(double time) {
    fade(StartFade(musicBox, time, 0, [](AudioSource& source) { source.object().get<MusicBox>().setEnabled(false); }));
}

void MusicBox::FadeMusic(double time) {
    fade(StartFadeWithStop(musicBox, time, 0));
    faded_ = true;
}

void MusicBox::EnableMusic(double time) {
    fade(StartFade(musicBox, time, 1, [](AudioSource& source) { source.unpause(); }));
}

void MusicBox::resume(double time) {
    musicBox->unpause();
    EnableMusic(time);
    // EnableMusic has just stopped the tracking; without this the music would end with the current
    // track.
    start(AudioTracking());
}

void MusicBox::stepBack(double volume, double time) {
    fade(StartFade(musicBox, time, volume));
    // A return to full volume, with `volume` at 1, leaves nothing for onSceneLoaded to undo.
    steppedBack_ = volume < 1;
    start(AudioTracking());
}

Routine MusicBox::AudioTracking() {
    while (enabled()) {
        co_await seconds(secondsBetweenChecks);
        if (musicBox->isPlaying()) continue;
        // With four tracks, 2 is followed by 3 and 3 by 0. In the ending `rand` stays as it is and
        // the end track is played again.
        if (!inEnding()) rand = rand + 1 < std::ssize(playlist()) ? rand + 1 : 0;
        playTrack();
    }
}

void MusicBox::onCreate() { keepFirstCopy(*this); }

void MusicBox::onEnable() { startPlaylist(true); }

void MusicBox::onFirstFrame() { startPlaylist(false); }

/// The player may leave for the menu from the puzzle that silenced or lowered the music, and nothing else would bring
/// it back.
void MusicBox::onSceneLoaded() {
    if (faded_ || steppedBack_) resume(2);
}

const std::vector<Ref<AudioClip>>& MusicBox::playlist() const {
    return underground() ? dungeonSoundtracks : baseSoundtracks;
}

void MusicBox::startPlaylist(bool enabling) {
    // A second copy that arrives with a scene must not play over the one that was kept.
    if (findInstance<MusicBox>() != this) return;
    if (!inEnding()) rand = randomInt(0, underground() ? dungeonAmount : baseAmount);
    // Replaces the draw above, so that enabling the music in the portals opens with a fixed track.
    if (enabling && inPortals()) rand = portalsOpeningTrack;
    playTrack();
    start(AudioTracking());
}

void MusicBox::playTrack() {
    // Guards the index below: the amounts are set apart from the lists and may exceed them. The
    // end track needs no index.
    if (!inEnding() && rand >= std::ssize(playlist())) return reportFault("the playlist is too short");
    musicBox->clip = inEnding() ? endTrack : playlist()[rand];
    musicBox->play();
}

void MusicBox::fade(Routine ramp) {
    faded_ = steppedBack_ = false;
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
