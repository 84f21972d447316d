/*
 * Keeps one decibel setting for each group of sounds, turns it into a factor on request, and holds
 * the lists of listeners and sources. Listeners enter and leave their list as they are enabled and
 * disabled. A source enters through enlist, which also numbers the playback; sources that have
 * ended stay listed until a later enlist sweeps them out.
 */
#include "platform/audio/mixer.hpp"

#include <cmath>
#include <optional>

#include "platform/audio/audio_source.hpp"
#include "platform/scene/classes.hpp"

namespace quendral {
namespace {

constexpr double silence = -80;

std::optional<std::size_t> groupOf(std::string_view parameter) {
    if (parameter == "SFXVolume") return static_cast<std::size_t>(SoundGroup::Effects);
    if (parameter == "musicVolume") return static_cast<std::size_t>(SoundGroup::Music);
    reportFault("the mixer has no parameter '" + std::string(parameter) + "'");
    return std::nullopt;
}

}  // namespace

SoundGroup Codec<SoundGroup>::read(const Value& value, const Scope& /*scope*/) {
    if (value.text() == "music") return SoundGroup::Music;
    if (value.text() == "effects") return SoundGroup::Effects;
    value.refuse("a sound's group is music or effects");
}

Value Codec<SoundGroup>::show(const SoundGroup& group) { return group == SoundGroup::Music ? "music" : "effects"; }

void AudioListener::onEnable() { mixer().listeners_.emplace_back(this); }

void AudioListener::onDisable() {
    // Entries whose listener has already gone are swept out along with this one.
    std::erase_if(mixer().listeners_, [this](const auto& listener) { return !listener || listener.get() == this; });
}

void Mixer::set(std::string_view parameter, double decibels) {
    if (const auto group = groupOf(parameter)) decibels_[*group] = decibels;
}

double Mixer::get(std::string_view parameter) const {
    const auto group = groupOf(parameter);
    return group ? decibels_[*group] : 0;
}

double Mixer::gain(SoundGroup group) const {
    const double decibels = decibels_[static_cast<std::size_t>(group)];
    // 0 dB gives 1 and -20 dB gives 0.1; at -80 dB the result drops to exactly 0 instead of
    // 0.0001.
    return decibels > silence ? std::pow(10, decibels / 20) : 0;
}

const AudioListener* Mixer::listener() const { return listeners_.empty() ? nullptr : listeners_.back().get(); }

long Mixer::enlist(AudioSource& source) {
    // The source's own earlier entry goes too, so it is listed once, at the end.
    std::erase_if(sources_, [&](const Ref<AudioSource>& other) {
        return !other || other.get() == &source || other->playbacks().empty();
    });
    sources_.emplace_back(source);
    return ++lastId_;
}

Mixer& mixer() { return engine().system<Mixer>(); }

REGISTER(AudioListener) {}

}  // namespace quendral
