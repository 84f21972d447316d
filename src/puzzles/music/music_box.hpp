// The soundtrack: a playlist chosen by the scene, which plays on across scene loads.
#pragma once

#include <vector>

#include "platform/audio/audio_source.hpp"

namespace quendral {

class MusicBox : public Component {
public:
    FIELD(Ref<AudioSource>, musicBox);
    FIELD(std::vector<Ref<AudioClip>>, baseSoundtracks);
    FIELD(std::vector<Ref<AudioClip>>, dungeonSoundtracks);  ///< Also those of the portals.
    FIELD(Ref<AudioClip>, endTrack);
    FIELD(int, baseAmount);  ///< The first track is drawn from so many; the rest are only reached in turn.
    FIELD(int, dungeonAmount);
    FIELD(int, rand);  ///< The current track's place in its list.
    STATIC_FIELD(MusicBox, bool, spawned);

    void StopMusic(double time);    ///< Fades out and disables the playlist; enabling it starts a new track.
    void FadeMusic(double time);    ///< Fades out and pauses.
    void EnableMusic(double time);  ///< Fades in and resumes.
    /// Undoes FadeMusic: the track goes on at once, rising, and the next ones follow it.
    void resume(double time);
    /// Moves the volume to `volume` without pausing, so that a puzzle's sound can be heard over it; the playlist
    /// goes on meanwhile.
    void stepBack(double volume, double time);

    /// Moves on to the next track when one has ended. The three fades stop it.
    Routine AudioTracking();

    void onCreate() override;
    void onEnable() override;
    void onFirstFrame() override;
    void onSceneLoaded() override;

private:
    const std::vector<Ref<AudioClip>>& playlist() const;
    void startPlaylist(bool enabling);
    void playTrack();
    void fade(Routine ramp);

    bool faded_ = false;        ///< The last of the fades was FadeMusic.
    bool steppedBack_ = false;  ///< Or a step back below the full volume.
};

}  // namespace quendral
