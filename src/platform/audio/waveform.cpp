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

void addEchoes(Samples& mix, const Recipe& recipe) {
    if (recipe.echoFeedback > 0) {
        mixIn(mix, repeatsOf(mix, recipe.echoDelay, static_cast<float>(recipe.echoFeedback), recipe.loop), 0, false);
    }
    if (recipe.reverb == 0) return;
    const Samples dry = mix;
    for (const double wall : {0.0437, 0.0571, 0.0719, 0.0893, 0.1087}) {
        const Samples wet = repeatsOf(dry, wall, 0.78F, recipe.loop);
        for (std::size_t i = 0; i < mix.size(); ++i) mix[i] += wet[i] * static_cast<float>(recipe.reverb) * 0.4F;
    }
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
    std::call_once(synthesised_, [this] { samples_ = synthesise(recipe_); });
    return samples_;
}

}  // namespace quendral
