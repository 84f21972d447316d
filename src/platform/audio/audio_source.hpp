// Plays clips. What it is doing is worked out from the game clock when asked, so it needs no device and no update.
#pragma once

#include <optional>
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/mixer.hpp"

namespace quendral {

/// One run through a clip, from a start or a seek.
struct Playback {
    long id = 0;
    Ref<AudioClip> clip;
    bool loops = false;
    bool paused = false;
    double rate = 1;
    double offset = 0;  ///< Where in the clip it was at the game time `since`.
    double since = 0;

    double time() const;
    bool ended() const;
};

class AudioSource : public Component {
public:
    FIELD(Ref<AudioClip>, clip);  ///< Putting in another one silences the one that plays.
    FIELD(double, volume, 1);
    FIELD(double, pitch, 1);
    FIELD(bool, loop);         ///< Set it before playing.
    FIELD(bool, playOnStart);  ///< Plays at each enable.
    FIELD(SoundGroup, group, SoundGroup::Effects);
    FIELD(double, pan);           ///< From -1, left, to 1.
    FIELD(double, range);         ///< Makes it positional, and silent from this far away.
    FIELD(double, spatialBlend);  ///< Between 0 and 1 for one that is only partly positional.

    /// From the start. Does nothing without a clip, or while disabled or inactive.
    void play();
    void playOneShot(const Ref<AudioClip>& shot);  ///< Over whatever plays.
    void pause();
    void unpause();
    void stop();

    bool isPlaying() const;  ///< False while paused.
    double time() const;
    void setTime(double seconds);  ///< A stopped source starts there at its next play.
    int samplePosition() const;

    std::vector<Playback> playbacks() const;  ///< Those that have not ended.

    void onEnable() override;
    void onDisable() override;

private:
    std::optional<Playback> current() const;
    Playback begin(const Ref<AudioClip>& played, double from, bool loops);
    void setPaused(bool paused);

    Playback main_;
    std::vector<Playback> shots_;
    double startTime_ = 0;
};

}  // namespace quendral
