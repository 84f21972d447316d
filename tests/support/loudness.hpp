// Loudness as a listener hears it: K-weighted and gated, in LUFS, and the spectrum of the loudest moments.
#pragma once

#include <vector>

namespace quendral {

struct Loudness {
    double integrated = -70;  ///< Over the whole, without its silences.
    double momentary = -70;   ///< The loudest 0.4 s.
    double shortTerm = -70;   ///< The loudest 3 s.
};

/// Samples of `channels` channels in turn, every channel weighted alike.
Loudness measureLoudness(const std::vector<float>& samples, int channels, int rate);

/// Where a phone's own loudspeaker gives out, in hertz.
inline constexpr double smallLoudspeakerCutoff = 300;

/// As such a loudspeaker plays it: a Butterworth high-pass of the second order at that cutoff, on samples of `channels`
/// channels in turn.
std::vector<float> throughSmallLoudspeaker(const std::vector<float>& samples, int channels, int rate);

/// The centres of the third-octave bands that `bandLevels` gives, from 100 Hz to 10 kHz.
const std::vector<double>& bandCentres();

/// Each band's loudest moment (about 0.17 s), in decibels, of a single channel.
std::vector<double> bandLevels(const std::vector<float>& samples, int rate);

/// The power in each bin of one transform of the whole, zero-padded to a power of two: bin k is k * rate / size Hz.
std::vector<double> powerSpectrum(const std::vector<float>& samples);

/// Played faster by `rate`, as a sound played at that pitch; between samples it is a straight line.
std::vector<float> atPitch(const std::vector<float>& samples, double rate);

}  // namespace quendral
