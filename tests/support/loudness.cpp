/*
 * Measures how loud interleaved samples are, in LUFS after ITU-R BS.1770, and offers a few tools
 * to study or alter a sound. For loudness, each channel is filtered, its squares are added into
 * one power per frame, and means over sliding windows give the peaks and the gated whole. The band
 * levels and the power spectrum go through one in-place transform, which needs a power of two as
 * its length; both callers see to that.
 */
#include "loudness.hpp"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace quendral {
namespace {

constexpr double pi = std::numbers::pi;
// Serves both as the lowest level reported and as the absolute gate.
constexpr double silent = -70;
constexpr double relativeGate = -10;

// A second-order filter that remembers two inputs and two outputs. Feed it one channel in order,
// and take a fresh one for the next channel, or the sounds leak into each other.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double operator()(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The older value must be moved before the newer one is overwritten.
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

/// The head's boost of the highs, then the ear's loss of the lowest lows, made for any sample rate.
std::pair<Biquad, Biquad> kWeighting(int rate) {
    // The tangent makes up for the frequency warping of the digital filter, so the corner stays
    // put at any sample rate.
    const double shelfK = std::tan(pi * 1681.974450955533 / rate);
    const double shelfQ = 0.7071752369554196;
    const double boost = std::pow(10, 3.999843853973347 / 20);
    const double boostBand = std::pow(boost, 0.4996667741545416);
    const double shelfA0 = 1 + shelfK / shelfQ + shelfK * shelfK;
    const Biquad shelf{.b0 = (boost + boostBand * shelfK / shelfQ + shelfK * shelfK) / shelfA0,
                       .b1 = 2 * (shelfK * shelfK - boost) / shelfA0,
                       .b2 = (boost - boostBand * shelfK / shelfQ + shelfK * shelfK) / shelfA0,
                       .a1 = 2 * (shelfK * shelfK - 1) / shelfA0,
                       .a2 = (1 - shelfK / shelfQ + shelfK * shelfK) / shelfA0};
    const double lowK = std::tan(pi * 38.13547087602444 / rate);
    const double lowQ = 0.5003270373238773;
    const double lowA0 = 1 + lowK / lowQ + lowK * lowK;
    // The b values are not divided by lowA0, as the standard has them. They add up to zero, so a
    // constant offset dies away.
    const Biquad low{
        .b0 = 1, .b1 = -2, .b2 = 1, .a1 = 2 * (lowK * lowK - 1) / lowA0, .a2 = (1 - lowK / lowQ + lowK * lowK) / lowA0};
    return {shelf, low};
}

double lufs(double meanSquare) {
    return meanSquare > 0 ? std::max(silent, -0.691 + 10 * std::log10(meanSquare)) : silent;
}

/// The mean square of each window of `length` frames, a tenth of a second apart, summed over the channels.
std::vector<double> windows(const std::vector<double>& power, std::size_t length, std::size_t hop) {
    std::vector<double> result;
    if (power.size() < length) {
        // Something shorter than a window is heard as that window with silence after it.
        double sum = 0;
        for (const double frame : power) sum += frame;
        // A sound of 0.1 seconds in a window of 0.4 thus comes out at a quarter of its power.
        // Empty input gives one zero, so the result has at least one entry for the callers' max.
        return {sum / static_cast<double>(length)};
    }
    double sum = 0;
    for (std::size_t i = 0; i < length; ++i) sum += power[i];
    for (std::size_t start = 0;; start += hop) {
        result.push_back(sum / static_cast<double>(length));
        // An end shorter than a hop is left out. Ten frames with length 4 and hop 3 give windows
        // at 0, 3 and 6. This check also keeps the reads below in range.
        if (start + hop + length > power.size()) break;
        // Slides the sum by adding the frames that enter and taking off those that leave, rather
        // than adding up the whole window again.
        for (std::size_t i = start; i < start + hop; ++i) sum += power[i + length] - power[i];
    }
    return result;
}

void fft(std::vector<std::complex<double>>& values) {
    const std::size_t count = values.size();
    // Puts the values in bit-reversed order; j counts up with its carry running from the top bit
    // down. With eight values, 1 changes places with 4 and 3 with 6.
    for (std::size_t i = 1, j = 0; i < count; ++i) {
        std::size_t bit = count >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        // Without this test each pair would be swapped twice and end where it began.
        if (i < j) std::swap(values[i], values[j]);
    }
    for (std::size_t length = 2; length <= count; length <<= 1) {
        const std::complex<double> turn = std::polar(1.0, -2 * pi / static_cast<double>(length));
        for (std::size_t start = 0; start < count; start += length) {
            std::complex<double> w = 1;
            for (std::size_t k = 0; k < length / 2; ++k, w *= turn) {
                // Both values are copied before either place is written, as the results replace
                // them.
                const auto even = values[start + k];
                const auto odd = values[start + k + length / 2] * w;
                values[start + k] = even + odd;
                values[start + k + length / 2] = even - odd;
            }
        }
    }
}

}  // namespace

Loudness measureLoudness(const std::vector<float>& samples, int channels, int rate) {
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    std::vector<double> power(frames);
    for (int channel = 0; channel < channels; ++channel) {
        auto [shelf, low] = kWeighting(rate);
        for (std::size_t i = 0; i < frames; ++i) {
            const double weighted = low(shelf(samples[i * static_cast<std::size_t>(channels) + channel]));
            power[i] += weighted * weighted;
        }
    }
    const auto length = [rate](double seconds) { return static_cast<std::size_t>(std::lround(seconds * rate)); };
    const std::vector<double> blocks = windows(power, length(0.4), length(0.1));
    const std::vector<double> longer = windows(power, length(3), length(0.1));

    Loudness result;
    result.momentary = lufs(std::ranges::max(blocks));
    result.shortTerm = lufs(std::ranges::max(longer));
    // Averages power, not decibels, over the windows strictly above the gate; zero means that none
    // passed.
    const auto gatedMean = [&blocks](double gate) {
        double sum = 0;
        int count = 0;
        for (const double block : blocks) {
            if (lufs(block) > gate) sum += block, ++count;
        }
        return count > 0 ? sum / count : 0.0;
    };
    const double ungated = gatedMean(silent);
    // The second gate lies 10 below the mean of what passed the first. With half the windows at
    // -20 and half at -40 that mean is about -23, so the gate at -33 drops the quiet half and the
    // result is -20.
    result.integrated = ungated > 0 ? lufs(gatedMean(std::max(silent, lufs(ungated) + relativeGate))) : silent;
    return result;
}

std::vector<float> throughSmallLoudspeaker(const std::vector<float>& samples, int channels, int rate) {
    const double k = std::tan(pi * smallLoudspeakerCutoff / rate);
    // This Q gives a Butterworth curve: flat above the cutoff and 3 dB down at it.
    const double q = std::numbers::sqrt2 / 2;
    const double a0 = 1 + k / q + k * k;
    std::vector<float> result(samples.size());
    for (std::size_t channel = 0; channel < static_cast<std::size_t>(channels); ++channel) {
        Biquad highPass{
            .b0 = 1 / a0, .b1 = -2 / a0, .b2 = 1 / a0, .a1 = 2 * (k * k - 1) / a0, .a2 = (1 - k / q + k * k) / a0};
        for (std::size_t i = channel; i < samples.size(); i += static_cast<std::size_t>(channels))
            result[i] = static_cast<float>(highPass(samples[i]));
    }
    return result;
}

const std::vector<double>& bandCentres() {
    static const std::vector<double> centres = [] {
        std::vector<double> result;
        // Three bands to the octave: band 3 is 200 Hz and band 20 about 10,160 Hz.
        for (int band = 0; band <= 20; ++band) result.push_back(100 * std::exp2(band / 3.0));
        return result;
    }();
    return centres;
}

std::vector<double> bandLevels(const std::vector<float>& samples, int rate) {
    constexpr std::size_t size = 4096;
    const std::vector<double>& centres = bandCentres();
    // The floor keeps the logarithm finite: a band without energy reads -200 dB.
    std::vector<double> loudest(centres.size(), 1e-20);
    // Frames overlap by half, as the window below fades out their edges. Empty input still gets
    // one silent frame.
    for (std::size_t start = 0; start < std::max<std::size_t>(samples.size(), 1); start += size / 2) {
        std::vector<std::complex<double>> frame(size);
        for (std::size_t i = 0; i < size && start + i < samples.size(); ++i) {
            frame[i] = samples[start + i] * (0.5 - 0.5 * std::cos(2 * pi * static_cast<double>(i) / size));
        }
        fft(frame);
        for (std::size_t band = 0; band < centres.size(); ++band) {
            const double width = std::exp2(1 / 6.0);
            // A band reaches a sixth of an octave to either side. At 48,000 Hz the first covers
            // bins 7 and 8; bin 9 opens the next band, so no bin counts twice.
            const auto from = static_cast<std::size_t>(centres[band] / width * size / rate);
            const auto to = static_cast<std::size_t>(centres[band] * width * size / rate);
            double energy = 0;
            for (std::size_t bin = from; bin < to && bin < size / 2; ++bin) energy += std::norm(frame[bin]);
            loudest[band] = std::max(loudest[band], energy);
        }
    }
    for (double& level : loudest) level = 10 * std::log10(level);
    return loudest;
}

std::vector<double> powerSpectrum(const std::vector<float>& samples) {
    std::size_t size = 1;
    while (size < samples.size()) size <<= 1;
    std::vector<std::complex<double>> values(samples.begin(), samples.end());
    values.resize(size);
    fft(values);
    // For real samples the upper half mirrors the lower, so half is enough.
    std::vector<double> power(size / 2);
    for (std::size_t bin = 0; bin < power.size(); ++bin) power[bin] = std::norm(values[bin]);
    return power;
}

std::vector<float> atPitch(const std::vector<float>& samples, double rate) {
    std::vector<float> result;
    // Steps through the sound at the given rate, which must be above zero: 2 gives half the
    // length, an octave higher. Position 2.25 mixes three quarters of sample 2 with a quarter of
    // sample 3, so a following sample has to exist.
    for (double at = 0; at + 1 < static_cast<double>(samples.size()); at += rate) {
        const auto before = static_cast<std::size_t>(at);
        const double after = at - static_cast<double>(before);
        result.push_back(static_cast<float>(samples[before] * (1 - after) + samples[before + 1] * after));
    }
    return result;
}

}  // namespace quendral
