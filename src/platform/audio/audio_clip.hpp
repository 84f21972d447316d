// A sound that the world defines by a recipe; docs/sound.md has the format.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.hpp"

namespace quendral {

class Waveform;

inline constexpr int sampleRate = 24000;  ///< Every clip is mono.

class AudioClip : public Asset {
public:
    double length() const;  ///< In seconds; known without synthesis.
    int sampleCount() const;
    double playbackGain() const;  ///< As a factor, for a clip that is heard softer than its samples.

    /// Fills the buffer from that sample on, going round at the end. The first call synthesises the clip.
    void readSamples(std::vector<float>& buffer, int from) const;
    const std::shared_ptr<const Waveform>& waveform() const { return waveform_; }

    void onLoaded(const Value& definition) override;

private:
    std::shared_ptr<const Waveform> waveform_;
};

}  // namespace quendral
