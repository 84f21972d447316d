// What a clip is made of, as read from the world files.
#pragma once

#include <vector>

#include "platform/scene/value.hpp"

namespace quendral {

enum class Wave { Sine, Triangle, Square, Saw, Bell, Noise };

/// A frequency in hertz that glides over a note's length; zero for none.
struct Sweep {
    double from = 0;
    double to = 0;
};

struct Wobble {
    double rate = 0;
    double depth = 0;
};

struct Note {
    double at = 0;
    double length = 0;
    double ratio = 1;  ///< Multiplies the layer's frequencies.
};

/// One timbre and the notes that it plays.
struct Layer {
    Wave wave = Wave::Sine;
    Sweep pitch, low, high, band;
    Wobble tremolo, vibrato;
    double gain = 1;
    double attack = 0;
    double release = 0;
    double decay = 0;
    bool held = false;  ///< Sounds all the way round a loop.
    std::vector<Note> notes;
};

struct Recipe {
    double seconds = 0;
    bool loop = false;
    double level = -20;
    double echoDelay = 0;
    double echoFeedback = 0;
    double reverb = 0;
    double reverbDecay = 1.5;  ///< Seconds for the room's tail to fall by 60 dB.
    double playback = 0;       ///< Decibels added when it is heard; its samples stay as they are.
    double tune = 1;
    unsigned seed = 0;
    std::vector<Layer> layers;
};

/// Refuses mistakes. The name seeds the noise, so two clips of one recipe differ a little.
Recipe readRecipe(const Value& definition, const std::string& name);

}  // namespace quendral
