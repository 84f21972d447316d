// Breaks a text into lines and paints it. The lines are the same at every resolution.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/fields.hpp"

namespace quendral {

/// Written as "left", "top", "bottom right" and so on. Each axis runs from 0, left or top, to 1.
struct Alignment {
    double x = 0.5;
    double y = 0.5;

    bool operator==(const Alignment&) const = default;
};

template <> struct Codec<Alignment> {
    static Alignment read(const Value& value, const Scope& scope);
    static Value show(const Alignment& alignment);
};

/// How much of each pixel is inked, from 0 to 1, the top row first.
struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<float> values;
};

/// A text in a box; the box and the font size share one unit.
struct TextBlock {
    std::string text;
    std::string fontFile;
    double fontSize = 1;
    Vec2 box{};
    Alignment align;

    bool operator==(const TextBlock&) const = default;
};

struct TextLayout {
    struct Line {
        std::u32string letters;
        double width = 0;
    };

    std::vector<Line> lines;
    Vec2 size{};
    bool splitsWord = false;
};

/// Painted text, and where its middle lies from the middle of the box, in the box's units with y up.
struct PaintedText {
    Coverage coverage;
    Vec2 centre{};
};

TextLayout layOut(const TextBlock& block);
bool overflows(const TextBlock& block);  ///< Its lines are taller than its box, or a word is wider.
/// The largest font size up to the block's own at which it stays in its box with no word split.
double fittingFontSize(TextBlock block);
PaintedText paintText(const TextBlock& block, double pixelsPerUnit);
/// Like a fitted text, but a lone symbol is centred and fitted by its ink.
PaintedText paintFitted(TextBlock block, double pixelsPerUnit);
bool canPaint(const TextBlock& block);  ///< There is a glyph for each of its letters.

}  // namespace quendral
