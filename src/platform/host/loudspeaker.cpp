#include "platform/host/loudspeaker.hpp"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <map>
#include <numbers>

#include "platform/audio/audio_source.hpp"
#include "platform/audio/waveform.hpp"

namespace quendral {
namespace {

constexpr double usualRange = 60;
constexpr double longestAtOnce = 0.6;  ///< Seconds of sound that are synthesised within the frame.
constexpr double unnoticedDelay = 0.15;
/// A voice whose source has gone, as at a scene's load, falls silent over a few frames instead of clicking off: 8 dB a
/// frame, so that it is 20 dB down in some 40 ms and gone, from 48 dB down, after 100.
constexpr int releaseFrames = 6;
constexpr float releaseStep = 0.4F;

/// How a source reaches the ears.
struct Placement {
    double gain = 1;
    double pan = 0;
};

Placement place(const AudioSource& source) {
    const Placement flat{clamp01(source.volume) * mixer().gain(source.group), std::clamp(source.pan, -1.0, 1.0)};
    const double share = source.spatialBlend > 0 ? source.spatialBlend : source.range > 0 ? 1 : 0;
    const AudioListener* listener = mixer().listener();
    if (share == 0 || !listener) return flat;

    const Vec3 offset = source.object().position() - listener->object().position();
    const double distance = glm::length(offset);
    const double nearness = clamp01((1 - distance / (source.range > 0 ? source.range : usualRange)) / 0.9);
    // Something right at the head is in both ears.
    const double side = glm::dot(offset, listener->object().right()) / std::max(distance, 2.0);
    return {flat.gain * blend(1.0, nearness * nearness, share), blend(flat.pan, side * 0.85, share)};
}

ALCdevice* openLoopback() {
    const auto open =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    return open ? open(nullptr) : nullptr;
}

template <class Visit> void forEachSounding(Visit visit) {
    for (const Ref<AudioSource>& source : mixer().sources()) {
        if (!source || !source->isPlaying()) continue;
        const Placement placement = place(*source);
        for (const Playback& playback : source->playbacks()) {
            if (!playback.paused && placement.gain > 0) visit(*source, playback, placement);
        }
    }
}

LPALCRENDERSAMPLESSOFT renderer() {
    return reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
}

struct Buffer {
    std::future<void> synthesis;
    ALuint name = 0;
};

struct Voice {
    ALuint name = 0;
    Ref<AudioSource> source;
};

struct Release {
    ALuint name = 0;
    float gain = 0;
    int frames = 0;  ///< Those gone by.
};

}  // namespace

struct Loudspeaker::State {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::map<std::shared_ptr<const Waveform>, Buffer> buffers;
    std::map<long, Voice> voices;  ///< By the id of the playback.
    std::vector<Release> releases;

    /// Zero while another thread is still synthesising it, unless `exact` waits for that.
    ALuint bufferOf(const std::shared_ptr<const Waveform>& waveform, bool exact) {
        Buffer& buffer = buffers[waveform];
        if (buffer.name != 0) return buffer.name;
        // A long clip that nobody has made yet is made aside, and sounds from the first frame after that.
        if (waveform->recipe().seconds > longestAtOnce && !exact && !waveform->made()) {
            if (!buffer.synthesis.valid()) {
                buffer.synthesis = std::async(std::launch::async, [waveform] { waveform->samples(); });
            }
            if (buffer.synthesis.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return 0;
        }
        if (buffer.synthesis.valid()) buffer.synthesis.wait();
        const std::vector<float>& samples = waveform->samples();
        alGenBuffers(1, &buffer.name);
        alBufferData(buffer.name, AL_FORMAT_MONO_FLOAT32, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(float)), sampleRate);
        return buffer.name;
    }

    ALuint newVoice(const Playback& playback, bool exact) {
        const ALuint buffer = bufferOf(playback.clip->waveform(), exact);
        ALuint voice = 0;
        if (buffer != 0) alGenSources(1, &voice);
        if (voice == 0) return 0;
        alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
        // A sound that is only a little late keeps its attack.
        if (exact || playback.time() > unnoticedDelay)
            alSourcef(voice, AL_SEC_OFFSET, static_cast<float>(playback.time()));
        return voice;
    }

    /// The voice that now sounds the playback, or zero.
    ALuint mirror(const AudioSource& source, const Playback& playback, const Placement& placement, bool exact = false) {
        const auto known = voices.extract(playback.id);
        const ALuint voice = known ? known.mapped().name : newVoice(playback, exact);
        if (voice == 0) return 0;
        const double angle = placement.pan * std::numbers::pi / 2;
        alSource3f(voice, AL_POSITION, static_cast<float>(std::sin(angle)), 0, static_cast<float>(-std::cos(angle)));
        alSourcef(voice, AL_GAIN, static_cast<float>(placement.gain * playback.clip->playbackGain()));
        alSourcef(voice, AL_PITCH, static_cast<float>(std::max(source.pitch, 0.01)));
        alSourcei(voice, AL_LOOPING, playback.loops ? AL_TRUE : AL_FALSE);
        if (!known) alSourcePlay(voice);
        return voice;
    }

    /// Lets the voices of sources that have gone die away over a few frames, unless `abruptly`.
    void keepOnly(std::map<long, Voice> sounding, bool abruptly = false) {
        for (const auto& [id, voice] : voices) {
            ALint state = 0;
            alGetSourcei(voice.name, AL_SOURCE_STATE, &state);
            if (abruptly || voice.source || state != AL_PLAYING) {
                alDeleteSources(1, &voice.name);
                continue;
            }
            Release& release = releases.emplace_back(Release{.name = voice.name});
            alGetSourcef(voice.name, AL_GAIN, &release.gain);
        }
        voices = std::move(sounding);
        std::erase_if(releases, [abruptly](Release& release) {
            const bool over = abruptly || release.frames++ == releaseFrames;
            if (over) {
                alDeleteSources(1, &release.name);
            } else {
                alSourcef(release.name, AL_GAIN, release.gain *= releaseStep);
            }
            return over;
        });
    }
};

Loudspeaker::Loudspeaker(Output output) : state_(std::make_unique<State>()) {
    static constexpr ALCint loopbackFormat[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, 0};
    const bool loopback = output == Output::Loopback;
    state_->device = loopback ? openLoopback() : alcOpenDevice(nullptr);
    if (state_->device) state_->context = alcCreateContext(state_->device, loopback ? loopbackFormat : nullptr);
    if (!working()) return;
    alcMakeContextCurrent(state_->context);
    alDistanceModel(AL_NONE);
}

Loudspeaker::~Loudspeaker() {
    if (working()) {
        state_->keepOnly({}, true);
        for (const auto& [waveform, buffer] : state_->buffers) alDeleteBuffers(1, &buffer.name);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(state_->context);
    }
    if (state_->device) alcCloseDevice(state_->device);
}

bool Loudspeaker::working() const { return state_->context != nullptr; }

// What is paused or out of earshot holds no voice; it gets a new one at its place in the clip.
void Loudspeaker::update() {
    if (!working()) return;
    std::map<long, Voice> sounding;
    forEachSounding([&](AudioSource& source, const Playback& playback, const Placement& placement) {
        if (const ALuint voice = state_->mirror(source, playback, placement)) sounding[playback.id] = {voice, source};
    });
    state_->keepOnly(std::move(sounding));
}

std::vector<float> Loudspeaker::record(int frames) {
    std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
    const auto render = renderer();
    if (working() && render) render(state_->device, samples.data(), frames);
    return samples;
}

// Each playback gets a voice of its own at the game's place in its clip, and they are mixed one at a time while the
// others wait paused.
std::vector<Loudspeaker::Heard> Loudspeaker::listen(double seconds) {
    std::vector<Heard> heard;
    if (!working() || !renderer()) return heard;
    state_->keepOnly({}, true);
    std::vector<std::pair<ALuint, Heard>> voices;
    forEachSounding([&](const AudioSource& source, const Playback& playback, const Placement& placement) {
        const ALuint voice = state_->mirror(source, playback, placement, true);
        if (voice == 0) return;
        alSourcePause(voice);
        voices.emplace_back(voice, Heard{.clip = playback.clip->name,
                                         .age = playback.time() / std::max(playback.rate, 0.01),
                                         .playback = playback.id});
    });
    const int frames = std::max(1, static_cast<int>(seconds * sampleRate));
    for (const auto& [voice, playing] : voices) {
        alSourcePlay(voice);
        Heard& sound = heard.emplace_back(playing);
        sound.samples = record(frames);
        alSourcePause(voice);
        for (std::size_t i = 0; i < sound.samples.size(); i += 2) {
            sound.left += sound.samples[i] * sound.samples[i];
            sound.right += sound.samples[i + 1] * sound.samples[i + 1];
        }
        sound.left = std::sqrt(sound.left / frames);
        sound.right = std::sqrt(sound.right / frames);
    }
    for (const auto& [voice, playing] : voices) alDeleteSources(1, &voice);
    return heard;
}

}  // namespace quendral
