/*
 * Answers for a clip's length, gain and samples from the waveform that loading makes of its
 * recipe, or with silence and neutral values without one.
 */
#include "platform/audio/audio_clip.hpp"

#include <algorithm>
#include <cmath>

#include "platform/audio/voice.hpp"
#include "platform/audio/waveform.hpp"
#include "platform/scene/classes.hpp"

namespace quendral {

double AudioClip::length() const { return waveform_ ? waveform_->recipe().seconds : 0; }

// The recipe's figure is in decibels: 0 gives a factor of 1, and -20 gives 0.1.
double AudioClip::playbackGain() const { return waveform_ ? std::pow(10, waveform_->recipe().playback / 20) : 1; }

int AudioClip::sampleCount() const { return static_cast<int>(samplesIn(length())); }

void AudioClip::readSamples(std::vector<float>& buffer, int from) const {
    if (!waveform_) return std::fill(buffer.begin(), buffer.end(), 0.0F);
    const std::vector<float>& samples = waveform_->samples();
    auto at = static_cast<std::size_t>(std::max(from, 0));
    // With 100 samples, reading from 98 takes 98, 99, 0, 1.
    for (float& sample : buffer) sample = samples[at++ % samples.size()];
}

void AudioClip::onLoaded(const Value& definition) {
    waveform_ = std::make_shared<Waveform>(readRecipe(definition, name));
}

REGISTER(AudioClip) { type.folder("sounds"); }

}  // namespace quendral
