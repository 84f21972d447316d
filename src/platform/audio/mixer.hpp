// The volumes of the two groups of sounds, and who is making and hearing them. It outlives scenes.
#pragma once

#include <array>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/engine.hpp"

namespace quendral {

class AudioSource;

enum class SoundGroup { Effects, Music };

template <> struct Codec<SoundGroup> {
    static SoundGroup read(const Value& value, const Scope& scope);
    static Value show(const SoundGroup& group);
};

/// The ears. The one that was enabled last does the hearing.
class AudioListener : public Component {
public:
    void onEnable() override;
    void onDisable() override;
};

class Mixer : public System {
public:
    /// "musicVolume" and "SFXVolume", in decibels. Another name is a reported fault.
    void set(std::string_view parameter, double decibels);
    double get(std::string_view parameter) const;

    double gain(SoundGroup group) const;  ///< As a factor; nothing at all from -80 dB down.

    const AudioListener* listener() const;
    /// Every source that is playing or paused, among some that have ended or gone.
    const std::vector<Ref<AudioSource>>& sources() const { return sources_; }

private:
    friend class AudioListener;
    friend class AudioSource;
    long enlist(AudioSource& source);  ///< Gives a new playback its id.

    std::array<double, 2> decibels_{};
    std::vector<Ref<AudioListener>> listeners_;
    std::vector<Ref<AudioSource>> sources_;
    long lastId_ = 0;
};

Mixer& mixer();

}  // namespace quendral
