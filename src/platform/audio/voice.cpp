/*
 * Renders one note of a layer into samples. A copy of the layer is first tuned to the note and, if
 * held, fitted to the loop; then a tone or noise fills the buffer, the low, high and band filters
 * run over it in turn, and the envelope comes last because it measures how loud the filters have
 * left the sound. Phases are counted in turns rather than radians. Glides are worked out once per
 * control block, while the phase and the filters' state run on from sample to sample.
 */
#include "platform/audio/voice.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

#include "platform/audio/audio_clip.hpp"

namespace quendral {
namespace {

using Samples = std::vector<float>;

constexpr double pi = std::numbers::pi;
// This stays below half the sample rate, where the tangent in the filter would grow without bound;
// here it reaches about 6.3.
constexpr double highestFrequency = sampleRate * 0.45;
constexpr std::size_t controlBlock = 16;  ///< Samples between two settings of a glide.

double sineOfTurns(double turns) {
    constexpr long size = 4096;
    static const auto table = [] {
        std::array<float, size> sines{};
        for (long i = 0; i < size; ++i) sines[i] = static_cast<float>(std::sin(2 * pi * i / size));
        return sines;
    }();
    // The size is a power of two, so the mask drops the whole turns: 1.25 turns is entry 5120,
    // which wraps to 1024, the sine's peak.
    return table[static_cast<long>(turns * size) & (size - 1)];
}

double glide(Sweep sweep, std::size_t at, std::size_t count) {
    // The glide covers equal musical intervals in equal times: from 200 to 800 Hz it passes 400
    // halfway.
    return sweep.from == sweep.to ? sweep.from : sweep.from * std::pow(sweep.to / sweep.from, 1.0 * at / count);
}

/// Rounds a saw's jump over two samples, which keeps its overtones from folding back as whistles.
double saw(double turns, double step) {
    const double phase = turns - static_cast<double>(static_cast<long>(turns));
    // The two corrections reach one step to either side of the jump. Right at it, -1 + 1 and 1 - 1
    // both give 0, so the sides meet.
    const double after = std::max(0.0, 1 - phase / step);
    const double before = std::max(0.0, 1 - (1 - phase) / step);
    return 2 * phase - 1 + after * after - before * before;
}

double shape(Wave wave, double turns, double step, double brightness) {
    switch (wave) {
        case Wave::Triangle: return sineOfTurns(turns) - sineOfTurns(3 * turns) / 9 + sineOfTurns(5 * turns) / 25;
        // The slopes of two saws half a turn apart cancel, leaving -1 in the first half of the
        // turn and 1 in the second.
        case Wave::Square: return saw(turns, step) - saw(turns + 0.5, step);
        case Wave::Saw: return saw(turns, step);
        case Wave::Bell:
            // The upper partials die away first, the highest by the square of the brightness,
            // until a plain sine is left.
            return sineOfTurns(turns) +
                   brightness * (0.5 * sineOfTurns(2 * turns) + 0.3 * brightness * sineOfTurns(4.07 * turns));
        default: return sineOfTurns(turns);
    }
}

void fillWithTone(Samples& samples, const Layer& layer) {
    // Brightness falls to e^-3, about 0.05, in each second, whatever the note's length.
    const double dulling = std::exp(-3.0 / sampleRate);
    double turns = 0;
    double pitch = 0;
    double brightness = 1;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (i % controlBlock == 0) pitch = std::min(glide(layer.pitch, i, samples.size()), highestFrequency);
        // The 0.99 keeps the bend above 0 even at full depth, so the phase always moves forward.
        // The saw needs that, as it divides by the step and takes the fraction by truncating.
        const double bend = 1 + 0.99 * layer.vibrato.depth * sineOfTurns(layer.vibrato.rate * i / sampleRate);
        const double step = pitch * bend / sampleRate;
        samples[i] = static_cast<float>(shape(layer.wave, turns, step, brightness));
        turns += step;
        brightness *= dulling;
    }
}

void fillWithNoise(Samples& samples, unsigned seed) {
    std::minstd_rand random(seed);
    constexpr auto most = static_cast<float>(std::minstd_rand::max());
    for (float& sample : samples) sample = static_cast<float>(random()) / most * 2 - 1;
}

enum class Pass { Low, High, Band };

/// A state-variable filter, which stays stable while its frequency moves.
void filter(Samples& samples, Pass pass, Sweep cutoff) {
    if (cutoff.from == 0) return;
    // Low and high passes get a flat response without a peak. The band pass rings at its centre,
    // about 3.3 times louder there, which the envelope later evens out.
    const double damping = pass == Pass::Band ? 0.3 : std::numbers::sqrt2;
    double slope = 0;
    double scale = 0;
    double first = 0;
    double second = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (i == 0 || (i % controlBlock == 0 && cutoff.from != cutoff.to)) {
            slope = std::tan(pi * std::min(glide(cutoff, i, samples.size()), highestFrequency) / sampleRate);
            scale = 1 / (1 + slope * (slope + damping));
        }
        // `first` and `second` are the memory of the two integrators. Each moves to twice the new
        // output less its old value, so the order of these lines matters.
        const double band = scale * (first + slope * (samples[i] - second));
        const double low = second + slope * band;
        first = 2 * band - first;
        second = 2 * low - second;
        const double high = samples[i] - damping * band - low;
        samples[i] = static_cast<float>(pass == Pass::Low ? low : pass == Pass::High ? high : band);
    }
}

double rootMeanSquare(const Samples& samples) {
    // The tiny start keeps silent samples from causing a division by zero in applyEnvelope.
    double sum = 1e-12;
    for (const float sample : samples) sum += sample * sample;
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

/// Equal gains sound about equally strong, whatever the wave and the filters have left.
void applyEnvelope(Samples& samples, const Layer& layer) {
    const double attack = layer.attack * sampleRate;
    const double release = layer.release * sampleRate;
    // The factor for one sample, chosen so that the gain has fallen to 0.001, or by 60 dB, after
    // `decay` seconds. It applies only once the attack is over.
    const double falling = layer.decay > 0 ? std::pow(0.001, 1 / (layer.decay * sampleRate)) : 1;
    // Unlike a tone, noise does not line up with itself, so its ends must add up in power.
    const bool byPower = layer.held && layer.wave == Wave::Noise;
    double gain = layer.gain / rootMeanSquare(samples);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // In a held layer the release of the end overlaps the attack of the start. A quarter of
        // the way through, the ramps are 0.75 and 0.25, which add up to 1.
        const double ramp = std::min(1.0, i / attack) * std::min(1.0, (samples.size() - i) / release);
        const double dip = layer.tremolo.depth * (1 + sineOfTurns(layer.tremolo.rate * i / sampleRate)) / 2;
        if (i > attack) gain *= falling;
        samples[i] *= static_cast<float>(gain * (byPower ? std::sqrt(ramp) : ramp) * (1 - dip));
    }
}

/// Fits a whole number of each cycle into the loop.
void fitToLoop(Layer& layer, double seconds) {
    // Over 2 seconds, 440.3 Hz makes 880.6 cycles, which become 881 and so 440.5 Hz. A slower rate
    // still gets one full cycle.
    for (double* rate : {&layer.pitch.from, &layer.pitch.to, &layer.tremolo.rate, &layer.vibrato.rate}) {
        *rate = std::max(1.0, std::round(*rate * seconds)) / seconds;
    }
    // Both ramps must have the same length to cancel out where they overlap.
    layer.attack = layer.release = std::min(0.25, seconds);
}

}  // namespace

std::size_t samplesIn(double seconds) { return static_cast<std::size_t>(std::lround(seconds * sampleRate)); }

std::vector<float> renderNote(const Recipe& recipe, const Layer& layer, const Note& note, unsigned seed) {
    Layer voice = layer;
    const auto transpose = [](Sweep& sweep, double ratio) { sweep = {sweep.from * ratio, sweep.to * ratio}; };
    transpose(voice.pitch, recipe.tune * note.ratio);
    // Noise has no pitch of its own, so its filters follow the note. A tone's cutoffs stay put
    // from note to note and move only with the recipe's tune.
    const double filterRatio = recipe.tune * (layer.wave == Wave::Noise ? note.ratio : 1);
    for (Sweep* cutoff : {&voice.low, &voice.high, &voice.band}) transpose(*cutoff, filterRatio);
    // This comes after the transposing, so that the final pitch is the one rounded, and before the
    // buffer is sized from the new release.
    if (layer.held) fitToLoop(voice, recipe.seconds);

    Samples samples(samplesIn(layer.held ? recipe.seconds + voice.release : note.length));
    if (layer.wave == Wave::Noise) {
        fillWithNoise(samples, seed);
    } else {
        fillWithTone(samples, voice);
    }
    filter(samples, Pass::Low, voice.low);
    filter(samples, Pass::High, voice.high);
    filter(samples, Pass::Band, voice.band);
    applyEnvelope(samples, voice);
    return samples;
}

}  // namespace quendral
