#include "platform/audio/waveform.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/audio/voice.hpp"

namespace quendral {
namespace {

using Samples = std::vector<float>;

/// In a loop, what rings past the end comes round to the start.
void mixIn(Samples& mix, const Samples& note, std::size_t at, bool loop) {
    if (loop) at %= mix.size();
    for (const float sample : note) {
        if (at >= mix.size()) {
            if (!loop) return;
            at = 0;
        }
        mix[at++] += sample;
    }
}

void mixLayer(Samples& mix, const Recipe& recipe, const Layer& layer, unsigned seed) {
    std::map<std::pair<double, double>, Samples> rendered;
    for (const Note& note : layer.notes) {
        Samples& samples = rendered[{note.ratio, note.length}];
        if (samples.empty()) samples = renderNote(recipe, layer, note, seed + 7919 * rendered.size());
        mixIn(mix, samples, samplesIn(note.at), recipe.loop);
    }
}

/// The repeats alone, each duller than the last. A loop is run through twice, so that its start has its end's.
Samples repeatsOf(const Samples& dry, double delay, float feedback, bool loop) {
    Samples wet(dry.size());
    Samples line(samplesIn(delay));
    std::size_t head = 0;
    float dulled = 0;
    for (int round = loop ? 2 : 1; round > 0; --round) {
        for (std::size_t i = 0; i < dry.size(); ++i) {
            // The tiny offset keeps a dying echo out of the processor's slow denormal range.
            wet[i] = dulled = 0.6F * line[head] + 0.4F * dulled + 1e-15F;
            line[head] = (dry[i] + dulled) * feedback;
            if (++head == line.size()) head = 0;
        }
    }
    return wet;
}

/// A room: early reflections smeared by all-passes, a tail of damped combs, and more all-passes that thicken it.
class Room {
public:
    /// `decay` is the seconds that the tail takes to fall by 60 dB. A larger room has its walls farther apart.
    explicit Room(double decay) {
        const double spread = std::sqrt(std::clamp(decay / 1.5, 0.4, 2.5));
        for (const double wall : {0.0297, 0.0371, 0.0411, 0.0437, 0.0503, 0.0571}) {
            const std::size_t length = samplesIn(wall * spread);
            combs_.push_back({Samples(length), 0, static_cast<float>(std::pow(0.001, wall * spread / decay))});
        }
        for (const double gap : {0.0050, 0.0017}) early_.push_back({Samples(samplesIn(gap * spread)), 0, 0.6F});
        for (const double wall : {0.0043, 0.0071, 0.0113, 0.0167, 0.0229}) taps_.push_back(samplesIn(wall * spread));
        near_.samples.resize(taps_.back() + 1);
        for (const double gap : {0.0123, 0.0089, 0.0061, 0.0037})
            late_.push_back({Samples(samplesIn(gap * spread)), 0, 0.62F});
    }

    float operator()(float dry) {
        float spread = dry;
        for (Line& line : early_) spread = allPass(line, spread);
        // The nearest walls answer first, each once, before the tail has built up.
        near_.samples[near_.head] = spread;
        float reflections = 0;
        float loudness = 0.5F;
        for (const std::size_t tap : taps_) {
            reflections += loudness * near_.samples[(near_.head + near_.samples.size() - tap) % near_.samples.size()];
            loudness *= 0.8F;
        }
        if (++near_.head == near_.samples.size()) near_.head = 0;
        float tail = 0;
        for (Comb& comb : combs_) {
            float& delayed = comb.line.samples[comb.line.head];
            // The walls take the highs first; the tiny offset keeps a dying tail out of the slow denormal range.
            comb.dulled = 0.7F * delayed + 0.3F * comb.dulled + 1e-15F;
            tail += comb.dulled;
            delayed = spread + comb.dulled * comb.line.gain;
            if (++comb.line.head == comb.line.samples.size()) comb.line.head = 0;
        }
        tail /= static_cast<float>(combs_.size());
        for (Line& line : late_) tail = allPass(line, tail);
        return reflections + tail;
    }

private:
    struct Line {
        Samples samples;
        std::size_t head = 0;
        float gain = 0;
    };
    struct Comb {
        Line line;
        float dulled = 0;
    };

    static float allPass(Line& line, float in) {
        float& delayed = line.samples[line.head];
        const float out = delayed - line.gain * in;
        delayed = in + line.gain * out;
        if (++line.head == line.samples.size()) line.head = 0;
        return out;
    }

    std::vector<Comb> combs_;
    std::vector<Line> early_, late_;
    Line near_;
    std::vector<std::size_t> taps_;
};

void addEchoes(Samples& mix, const Recipe& recipe) {
    if (recipe.echoFeedback > 0) {
        mixIn(mix, repeatsOf(mix, recipe.echoDelay, static_cast<float>(recipe.echoFeedback), recipe.loop), 0, false);
    }
    if (recipe.reverb == 0) return;
    const Samples dry = mix;
    Room room(recipe.reverbDecay);
    const auto wet = static_cast<float>(recipe.reverb * 1.5);
    // A loop goes through twice, so that its start rings with its end.
    if (recipe.loop) {
        for (const float sample : dry) room(sample);
    }
    for (std::size_t i = 0; i < mix.size(); ++i) mix[i] += wet * room(dry[i]);
}

void fadeEnd(Samples& mix) {
    const std::size_t count = std::min(mix.size() / 8, samplesIn(1));
    for (std::size_t i = 0; i < count; ++i) mix[mix.size() - 1 - i] *= static_cast<float>(i) / count;
}

/// Brings the loudest tenth of a second to that level, or as near as it gets without clipping.
void setLevel(Samples& mix, double decibels) {
    const std::size_t window = samplesIn(0.1);
    double energy = 0;
    double mostEnergy = 1e-12;
    float peak = 1e-6F;
    for (std::size_t i = 0; i < mix.size(); ++i) {
        energy += mix[i] * mix[i] - (i < window ? 0 : mix[i - window] * mix[i - window]);
        mostEnergy = std::max(mostEnergy, energy);
        peak = std::max(peak, std::abs(mix[i]));
    }
    const double gain = std::min(std::pow(10, decibels / 20) / std::sqrt(mostEnergy / window), 0.9 / peak);
    for (float& sample : mix) sample *= static_cast<float>(gain);
}

Samples synthesise(const Recipe& recipe) {
    Samples mix(samplesIn(recipe.seconds));
    unsigned seed = recipe.seed;
    for (const Layer& layer : recipe.layers) mixLayer(mix, recipe, layer, seed += 104729);
    addEchoes(mix, recipe);
    if (!recipe.loop) fadeEnd(mix);
    setLevel(mix, recipe.level);
    return mix;
}

}  // namespace

const std::vector<float>& Waveform::samples() const {
    std::call_once(synthesised_, [this] {
        samples_ = synthesise(recipe_);
        made_.store(true, std::memory_order_release);
    });
    return samples_;
}

}  // namespace quendral
