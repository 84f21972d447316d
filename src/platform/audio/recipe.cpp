/*
 * Turns a clip's definition into a Recipe, refusing unknown keys and numbers out of range on the
 * way. The settings of the whole clip are read before its layers, because a layer's defaults
 * depend on the clip's length, loop flag and seed. A layer's score becomes one phrase, and the
 * phrase is then copied once per repeat into the layer's flat list of notes. The seconds of all
 * those notes are added up layer by layer, so that an excessive recipe is refused before anything
 * is rendered.
 */
#include "platform/audio/recipe.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>

#include "platform/audio/audio_clip.hpp"

namespace quendral {
namespace {

constexpr double longestClip = 300;
// Of all a recipe's notes together, with every layer and repeat: what it asks to be worked out at load.
constexpr double longestNotes = 2'000;

double within(const Value& value, double least, double most) {
    const double number = value.number();
    // Both ends are allowed. NaN fails both comparisons and is refused.
    if (number >= least && number <= most) return number;
    value.refuse("expected a number from " + Value(least).toString() + " to " + Value(most).toString());
}

// The fallback is not held to the range. Decay relies on this: its fallback of 0 lies below the
// least value that may be written, so 0 can only mean that none was given.
double numberAt(const Value& map, std::string_view key, double fallback, double least, double most) {
    const Value* value = map.find(key);
    return value ? within(*value, least, most) : fallback;
}

double noteFrequency(const std::string& note, const Value& where) {
    // A letter's place in this string is its distance in semitones above C, with blanks for the
    // black keys: E is 4, F is 5, A is 9. An empty note is looked up as '?', which is not found,
    // so the condition below ends before it reaches note.back().
    const auto letter = std::string_view("C D EF G A B").find(note.empty() ? '?' : note.front());
    const bool altered = note.size() == 3 && (note[1] == '#' || note[1] == 'b');
    if (letter == std::string_view::npos || note.size() != (altered ? 3U : 2U) || note.back() < '0' ||
        note.back() > '8') {
        where.refuse("'" + excerpt(note) + "' is not a note such as C4, F#3 or Bb5");
    }
    const int shift = altered ? (note[1] == '#' ? 1 : -1) : 0;
    // F#3 gives 5 - 9 + 1 - 12 = -15 semitones from A4, which is about 185 Hz.
    const int aboveA4 = static_cast<int>(letter) - 9 + shift + 12 * (note.back() - '4');
    return 440 * std::exp2(aboveA4 / 12.0);
}

// The result is never 0, which leaves a Sweep that starts at 0 free to mean that the key is
// absent.
double frequency(const Value& value) {
    return value.is(Value::Kind::Text) ? noteFrequency(value.text(), value) : within(value, 1, sampleRate / 2.0);
}

Sweep sweepAt(const Value& layer, std::string_view key) {
    const Value* value = layer.find(key);
    if (!value) return {};
    const Value::List ends = value->oneOrMany();
    if (ends.empty() || ends.size() > 2) value->refuse("expected a frequency or [from, to]");
    // With a single frequency, front and back are the same element and the sweep stays level.
    return {frequency(ends.front()), frequency(ends.back())};
}

Wobble wobbleAt(const Value& layer, std::string_view key) {
    const Value* value = layer.find(key);
    if (!value) return {};
    if (value->list().size() != 2) value->refuse("expected [rate, depth]");
    return {within(value->list()[0], 0.01, 2000), within(value->list()[1], 0, 1)};
}

Wave readWave(const Value& layer) {
    static constexpr std::pair<std::string_view, Wave> waves[] = {
        {"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"square", Wave::Square},
        {"saw", Wave::Saw},   {"bell", Wave::Bell},         {"noise", Wave::Noise}};
    const Value* value = layer.find("wave");
    // Without a named wave, anything with a pitch or notes is a sine and the rest is noise.
    if (!value) return layer.find("pitch") || layer.find("notes") ? Wave::Sine : Wave::Noise;
    for (const auto& [name, wave] : waves) {
        if (value->text() == name) return wave;
    }
    value->refuse("a wave is sine, triangle, square, saw, bell or noise");
}

/// The notes of one time through a layer, and how long that takes.
struct Phrase {
    std::vector<Note> notes;
    double length = 0;
};

// Each word takes one step of time. With a step of 0.25, "C4 - . E4+G4" starts C4 at 0 and
// lengthens it by 0.25, rests at 0.5, starts E4 and G4 together at 0.75, and has a length of 1.
// The ring may be longer than a step, in which case notes overlap.
Phrase readPhrase(const Value& score, double step, double ring) {
    Phrase phrase;
    std::size_t lastChord = 0;
    std::istringstream words(score.text());
    for (std::string word; words >> word; phrase.length += step) {
        if (word == "-") {
            for (auto i = lastChord; i < phrase.notes.size(); ++i) phrase.notes[i].length += step;
            continue;
        }
        // This is set before the test for a rest, so a "-" that follows a "." finds no notes to
        // lengthen.
        lastChord = phrase.notes.size();
        if (word == ".") continue;
        std::istringstream chord(word);
        for (std::string note; std::getline(chord, note, '+');) {
            phrase.notes.push_back({phrase.length, ring, note == "x" ? 1 : noteFrequency(note, score)});
        }
    }
    return phrase;
}

void repeatPhrase(const Value& value, const Phrase& phrase, double at, unsigned seed, Layer& layer) {
    const int repeat = static_cast<int>(numberAt(value, "repeat", 1, 1, 2000));
    // By default the repeats follow each other without a gap.
    const double every = numberAt(value, "every", phrase.length, 0.001, longestClip);
    const double scatter = numberAt(value, "scatter", 0, 0, 1);
    std::mt19937 random(seed);
    // The generator is seeded from the recipe, so the same clip scatters in the same way at every
    // load.
    const auto chance = [&] { return static_cast<double>(random()) / std::mt19937::max(); };
    for (int round = 0; round < repeat; ++round) {
        // Scatter only delays a round. With every at 2 and scatter at 0.5, round 3 starts between
        // 6 and 7 seconds after `at`.
        const double start = at + every * (round + scatter * chance());
        // At full scatter a round is shifted by up to 0.35 of an octave either way, a factor from
        // about 0.78 to 1.27.
        const double detune = std::exp2(scatter * (chance() - 0.5) * 0.7);
        for (const Note& note : phrase.notes)
            layer.notes.push_back({start + note.at, note.length, note.ratio * detune});
    }
}

Layer readLayer(const Value& value, const Recipe& recipe) {
    value.allowKeys({"wave", "pitch", "notes", "step", "at", "length", "attack", "release", "decay", "gain", "low",
                     "high", "band", "tremolo", "vibrato", "repeat", "every", "scatter"});
    Layer layer{.wave = readWave(value),
                .pitch = sweepAt(value, "pitch"),
                .low = sweepAt(value, "low"),
                .high = sweepAt(value, "high"),
                .band = sweepAt(value, "band"),
                .tremolo = wobbleAt(value, "tremolo"),
                .vibrato = wobbleAt(value, "vibrato"),
                .gain = numberAt(value, "gain", 1, 0, 100),
                .attack = numberAt(value, "attack", 0.003, 0.0001, longestClip),
                .release = numberAt(value, "release", 0.02, 0.0001, longestClip),
                .decay = numberAt(value, "decay", 0, 0.001, longestClip)};
    const Value* score = value.find("notes");
    if (layer.wave != Wave::Noise && layer.pitch.from == 0) {
        if (!score) value.refuse("a tone needs a pitch or notes");
        // At a pitch of 1 a note's ratio is itself the frequency in hertz, so A4 plays 1 * 440. A
        // layer with its own pitch keeps it, and an "x" in its notes plays that pitch unchanged.
        layer.pitch = {1, 1};
    }
    const double at = numberAt(value, "at", 0, 0, recipe.seconds);
    const double step = numberAt(value, "step", 0.25, 0.001, longestClip);
    // A decaying note lasts for its attack and decay. A scored one lasts a step plus its release,
    // so that it starts to fade just as the next step begins. Anything else fills the clip from
    // `at` to the end.
    const double natural = layer.decay > 0 ? layer.attack + layer.decay
                           : score         ? step + layer.release
                                           : recipe.seconds - at;
    const double length = numberAt(value, "length", natural, 0.001, longestClip);
    layer.held = recipe.loop && !score && layer.decay == 0 && !value.find("length");
    const Phrase phrase = score ? readPhrase(*score, step, length) : Phrase{{{0, length}}, length};
    // The layers read so far are counted into the seed, so that two layers do not scatter in step.
    repeatPhrase(value, phrase, at, recipe.seed + static_cast<unsigned>(recipe.layers.size()), layer);
    return layer;
}

// The arithmetic is unsigned, so long names wrap round in a defined way, and a name has the same
// seed on every run. "a" gives 131 + 97 = 228.
unsigned seedOf(const std::string& name) {
    unsigned seed = 1;
    for (const char letter : name) seed = seed * 131 + static_cast<unsigned char>(letter);
    return seed;
}

}  // namespace

Recipe readRecipe(const Value& definition, const std::string& name) {
    definition.allowKeys({"seconds", "layers", "loop", "level", "playback", "echo", "reverb", "tune"});
    Recipe recipe;
    recipe.seed = seedOf(name);
    recipe.level = numberAt(definition, "level", recipe.level, -60, -3);
    recipe.playback = numberAt(definition, "playback", 0, -40, 0);
    if (const Value* reverb = definition.find("reverb")) {
        const Value::List parts = reverb->oneOrMany();
        if (parts.empty() || parts.size() > 2) reverb->refuse("expected an amount or [amount, seconds]");
        recipe.reverb = within(parts.front(), 0, 1);
        if (parts.size() == 2) recipe.reverbDecay = within(parts.back(), 0.1, 10);
    }
    recipe.tune = numberAt(definition, "tune", 1, 0.1, 10);
    if (const Value* echo = definition.find("echo")) {
        if (echo->list().size() != 2) echo->refuse("expected [delay, feedback]");
        recipe.echoDelay = within(echo->list()[0], 0.001, 5);
        recipe.echoFeedback = within(echo->list()[1], 0, 0.9);
    }
    // The length and the loop flag must be known before the layers: readLayer limits `at` by the
    // one and decides whether a layer is held by the other.
    recipe.seconds = within(definition.at("seconds"), 0.01, longestClip);
    if (const Value* loop = definition.find("loop")) recipe.loop = loop->flag();
    double seconds = 0;
    for (const Value& layer : definition.at("layers").oneOrMany()) {
        const Layer& made = recipe.layers.emplace_back(readLayer(layer, recipe));
        // A held note is rendered past the end of the loop, so it counts by the loop and its
        // release. For the others, 2000 repeats of a 1.5 second note come to 3000 and are refused.
        for (const Note& note : made.notes) seconds += made.held ? recipe.seconds + made.release : note.length;
        if (seconds > longestNotes) {
            layer.refuse(
                fmt::format("the recipe's notes last more than {} seconds together, counting every layer and "
                            "repeat: play fewer or shorter ones",
                            longestNotes));
        }
    }
    return recipe;
}

}  // namespace quendral
