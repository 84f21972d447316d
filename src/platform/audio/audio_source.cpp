/*
 * Keeps what a source plays as records of a clip, an offset and a starting game time, from which
 * positions are worked out on demand. Queries about the main run go through `current`, which
 * disregards it once it has ended or its clip has been exchanged; one-shots are kept in a list
 * beside it.
 */
#include "platform/audio/audio_source.hpp"

#include <algorithm>
#include <cmath>

#include "platform/scene/classes.hpp"

namespace quendral {

double Playback::time() const {
    // With offset 2, since 10 and rate 1.5, game time 12 gives 2 + 3 = 5, which in a looping clip
    // of 4 seconds is 1.
    const double played = paused ? offset : offset + (gameTime() - since) * rate;
    return loops && clip ? std::fmod(played, clip->length()) : played;
}

// The margin lets a clip of a whole number of frames end on that frame, however the clock has rounded.
bool Playback::ended() const { return !clip || (!loops && time() >= clip->length() - 1e-6); }

void AudioSource::play() {
    // The start time is used once; the next play begins at 0 again.
    if (clip && running()) main_ = begin(clip, std::exchange(startTime_, 0), loop);
}

void AudioSource::playOneShot(const Ref<AudioClip>& shot) {
    if (!shot || !running()) return;
    // Clearing out ended shots here keeps the list from growing with each call.
    std::erase_if(shots_, [](const Playback& playback) { return playback.ended(); });
    shots_.push_back(begin(shot, 0, false));
}

void AudioSource::pause() { setPaused(true); }

void AudioSource::unpause() { setPaused(false); }

void AudioSource::stop() {
    main_ = {};
    shots_.clear();
}

bool AudioSource::isPlaying() const {
    const auto sounding = [](const Playback& playback) { return !playback.paused && !playback.ended(); };
    return sounding(current().value_or(Playback{})) || std::any_of(shots_.begin(), shots_.end(), sounding);
}

double AudioSource::time() const {
    const auto playback = current();
    return playback ? playback->time() : startTime_;
}

void AudioSource::setTime(double seconds) {
    seconds = std::max(seconds, 0.0);
    if (const auto playback = current()) {
        // A seek is a new run with a new id, and `begin` gives it unpaused, so the pause is
        // carried over.
        main_ = begin(clip, seconds, playback->loops);
        main_.paused = playback->paused;
    } else {
        startTime_ = seconds;
    }
}

int AudioSource::samplePosition() const { return static_cast<int>(time() * sampleRate); }

std::vector<Playback> AudioSource::playbacks() const {
    std::vector<Playback> result;
    if (const auto playback = current()) result.push_back(*playback);
    for (const Playback& shot : shots_) {
        if (!shot.ended()) result.push_back(shot);
    }
    return result;
}

void AudioSource::onEnable() {
    if (playOnStart) play();
}

void AudioSource::onDisable() { stop(); }

std::optional<Playback> AudioSource::current() const {
    Playback playback = main_;
    // Both must be set: clearing `loop` stops the looping of a run, but setting it later doesn't
    // make a run loop.
    playback.loops = playback.loops && loop;
    if (playback.clip != clip || playback.ended()) return std::nullopt;
    return playback;
}

Playback AudioSource::begin(const Ref<AudioClip>& played, double from, bool loops) {
    return {.id = mixer().enlist(*this),
            .clip = played,
            .loops = loops,
            .rate = std::max(pitch, 0.0),
            .offset = from,
            .since = gameTime()};
}

void AudioSource::setPaused(bool paused) {
    const auto apply = [paused](Playback& playback) {
        // The position must be fixed first, as time() still needs the old `since` and `paused`.
        playback.offset = playback.time();
        playback.since = gameTime();
        playback.paused = paused;
    };
    if (current()) apply(main_);
    for (Playback& shot : shots_) apply(shot);
}

REGISTER(AudioSource) {
    type.operation("Play", &AudioSource::play);
    type.operation("Stop", &AudioSource::stop);
}

}  // namespace quendral
