/*
 * Breaks a text into lines, finds the font size at which it fits its box and paints it as pixel
 * coverage. The overflow test, the size search and the painter all take their lines from layOut,
 * so they agree on where lines end. paintFitted shrinks the text before it calls paintText, which
 * takes the font size as given; a lone symbol goes to paintSymbol instead. Glyphs are stamped with
 * y down from the coverage's top left, and centreOf turns the result into the box's units with y
 * up.
 */
#include "platform/drawing/text_layout.hpp"

#include <algorithm>
#include <cmath>

#include "platform/host/typeface.hpp"
#include "platform/scene/letters.hpp"
#include "platform/ui/font.hpp"

namespace quendral {
namespace {

// In ems; the baseline counts from the top of its line.
constexpr double lineHeight = 1.2;
constexpr double baseline = 0.96;
// Room around the laid out text for ink that reaches past a letter's advance or its line; stamp
// cuts off what lies beyond the coverage.
constexpr double overhang = 0.25;

// A lone letter from here up is fitted by its ink; a lower one, such as a digit, is laid out as a
// line.
constexpr char32_t firstSymbol = 0x2100;

constexpr std::pair<const char*, Alignment> alignments[] = {
    {"top left", {0, 0}},    {"top", {0.5, 0}},      {"top right", {1, 0}},
    {"left", {0, 0.5}},      {"center", {0.5, 0.5}}, {"right", {1, 0.5}},
    {"bottom left", {0, 1}}, {"bottom", {0.5, 1}},   {"bottom right", {1, 1}}};

// Carriage returns are dropped, so that "\r\n" breaks a line once, and a tab becomes a single
// space.
std::u32string decode(const std::string& text) {
    std::u32string letters;
    for (std::size_t next = 0; next < text.size();) {
        const Letter read = letterAt(text, next);
        next += read.length;
        if (read.point != '\r') letters += read.point == '\t' ? U' ' : read.point;
    }
    return letters;
}

// The default font has the most symbols.
Typeface& faceFor(Typeface& face, char32_t letter) {
    // Letters below 0x80 stay with the given face whether it has them or not, which is also why
    // canPaint lets them pass, line breaks included.
    return letter < 0x80 || face.has(letter) ? face : Typeface::named(Font::defaultFile);
}

double kerningAt(Typeface& face, const std::u32string& letters, std::size_t index) {
    return index == 0 ? 0 : face.kerning(letters[index - 1], letters[index]);
}

/// Takes as many words as fit into `room` off the front of a paragraph.
void takeLine(std::u32string& rest, Typeface& face, double fontSize, double room, TextLayout& layout) {
    std::size_t end = 0, wordEnd = 0;
    double width = 0, wordEndWidth = 0;
    for (; end < rest.size(); ++end) {
        // A line may end before the first space of a run or after a hyphen: "ab  cd-ef" can break
        // at 2 and at 7. The width kept with it thus leaves out the spaces but includes the
        // hyphen.
        if (end > 0 && (rest[end] == ' ' ? rest[end - 1] != ' ' : rest[end - 1] == '-')) {
            wordEnd = end;
            wordEndWidth = width;
        }
        const double step = kerningAt(face, rest, end) + faceFor(face, rest[end]).advance(rest[end]);
        // The first letter is taken however little room there is; without that, wrap would never
        // come to an end.
        if (end > 0 && width + step * fontSize > room) break;
        width += step * fontSize;
    }
    if (end < rest.size() && wordEnd == 0) layout.splitsWord = true;
    if (end < rest.size() && wordEnd > 0) {
        end = wordEnd;
        width = wordEndWidth;
    }
    layout.lines.push_back({rest.substr(0, end), width});
    layout.size.x = std::max(layout.size.x, width);
    // Spaces at the break belong to neither line. If nothing but spaces is left, the search gives
    // npos and the rest is emptied.
    rest.erase(0, rest.find_first_not_of(U' ', end));
}

TextLayout wrap(std::u32string paragraph, Typeface& face, double fontSize, double room) {
    TextLayout layout;
    // Runs once even for an empty paragraph, which keeps a blank line in the text as a line
    // without letters.
    do {
        takeLine(paragraph, face, fontSize, room, layout);
    } while (!paragraph.empty());
    return layout;
}

/// A last line of a single word reads as left over. Where narrower lines can take a word along with it without
/// adding a line or breaking a word, the paragraph is wrapped at the narrowest such width.
TextLayout balanced(const std::u32string& paragraph, Typeface& face, double fontSize, double room) {
    TextLayout layout = wrap(paragraph, face, fontSize, room);
    if (layout.lines.size() < 2 || layout.splitsWord ||
        layout.lines.back().letters.find(U' ') != std::u32string::npos) {
        return layout;
    }
    // `wide` is a width known to keep the number of lines, `narrow` one that is too small. With
    // letters one unit wide and a room of 7, "aaa bbb c" leaves "c" alone; the search closes in on
    // 5, where the lines are "aaa" and "bbb c".
    double narrow = 0, wide = layout.size.x;
    for (int halving = 0; halving < 12; ++halving) {
        const double middle = (narrow + wide) / 2;
        const TextLayout trial = wrap(paragraph, face, fontSize, middle);
        (trial.lines.size() == layout.lines.size() && !trial.splitsWord ? wide : narrow) = middle;
    }
    return wrap(paragraph, face, fontSize, wide);
}

/// `corner` is the top left of the ink; `zoom` is the coverage's pixels for each of the glyph's.
void stamp(Coverage& coverage, const Glyph& glyph, Vec2 corner, double zoom) {
    if (glyph.width == 0) return;
    const int left = std::max(0.0, std::floor(corner.x));
    const int top = std::max(0.0, std::floor(corner.y));
    const int right = std::min<double>(coverage.width, std::ceil(corner.x + glyph.width * zoom));
    const int bottom = std::min<double>(coverage.height, std::ceil(corner.y + glyph.height * zoom));
    std::vector<double> above(std::max(right - left, 0));
    for (int y = top; y < bottom; ++y) {
        double before = 0;
        for (int x = left; x < right; ++x) {
            // inkBefore sums the ink above and to the left of a point. Taking off the sum at the
            // pixel's left edge, then the same strip's sum down to the row before, leaves the ink
            // of this pixel alone.
            const double sum = glyph.inkBefore((x + 1 - corner.x) / zoom, (y + 1 - corner.y) / zoom);
            const double column = sum - before;
            float& value = coverage.values[y * coverage.width + x];
            // The sum counts the glyph's pixels, hence the squared zoom: at 0.5 a pixel covers
            // four of them, and 4 * 0.25 is full ink. Glyphs that overlap add up, to 1 at most.
            value = std::clamp(value + (column - above[x - left]) * zoom * zoom, 0.0, 1.0);
            above[x - left] = column;
            before = sum;
        }
    }
}

Coverage blank(Vec2 size) {
    const int width = std::ceil(size.x), height = std::ceil(size.y);
    return {width, height, std::vector<float>(width * height)};
}

/// Places the painted pixels, whose content has that size and lies a margin from their top left.
Vec2 centreOf(const Coverage& coverage, Vec2 content, double margin, const TextBlock& block, double pixelsPerUnit) {
    // The content's top left from the box's middle, still with y down. A box of {4, 2} with
    // content of {2, 1} at the top left gives {-2, -1}, and the centre returned is then {-1, 0.5}.
    const Vec2 corner = (block.box - content) * Vec2{block.align.x, block.align.y} - block.box / 2.0;
    return (corner + (Vec2{coverage.width, coverage.height} / 2.0 - margin) / pixelsPerUnit) * Vec2{1, -1};
}

PaintedText paintSymbol(char32_t symbol, const TextBlock& block, double pixelsPerUnit) {
    Typeface& face = faceFor(Typeface::named(block.fontFile), symbol);
    const Glyph& rough = face.glyph(symbol, 0);
    if (rough.width == 0) return {};
    // The rough glyph serves for its proportions: with an em of 100 and ink 80 wide, a box 1 wide
    // allows a font size of 1.25.
    const double fontSize =
        std::min({block.fontSize, block.box.x * rough.em / rough.width, block.box.y * rough.em / rough.height});
    const Glyph& glyph = face.glyph(symbol, fontSize * pixelsPerUnit);
    const double zoom = fontSize * pixelsPerUnit / glyph.em;
    const Vec2 ink = Vec2{glyph.width, glyph.height} * zoom;
    // Leaves one pixel free on each side, matching the corner given to stamp and the margin given
    // to centreOf.
    Coverage coverage = blank(ink + 2.0);
    stamp(coverage, glyph, {1, 1}, zoom);
    const Vec2 centre = centreOf(coverage, ink / pixelsPerUnit, 1, block, pixelsPerUnit);
    return {std::move(coverage), centre};
}

}  // namespace

Alignment Codec<Alignment>::read(const Value& value, const Scope&) {
    for (const auto& [name, alignment] : alignments) {
        if (value.text() == name) return alignment;
    }
    value.refuse("expected center, left, right, top, bottom or a corner such as 'top left'");
}

Value Codec<Alignment>::show(const Alignment& alignment) {
    for (const auto& [name, known] : alignments) {
        if (known == alignment) return name;
    }
    return {};
}

bool overflows(const TextBlock& block) {
    const TextLayout layout = layOut(block);
    return layout.splitsWord || layout.size.x > block.box.x || layout.size.y > block.box.y;
}

TextLayout layOut(const TextBlock& block) {
    Typeface& face = Typeface::named(block.fontFile);
    const std::u32string letters = decode(block.text);
    TextLayout layout;
    for (std::size_t start = 0; start < letters.size();) {
        const std::size_t end = std::min(letters.find('\n', start), letters.size());
        const TextLayout lines = balanced(letters.substr(start, end - start), face, block.fontSize, block.box.x);
        layout.lines.insert(layout.lines.end(), lines.lines.begin(), lines.lines.end());
        layout.size.x = std::max(layout.size.x, lines.size.x);
        layout.splitsWord = layout.splitsWord || lines.splitsWord;
        // Steps over the line break, so one at the very end of the text adds no empty line.
        start = end + 1;
    }
    layout.size.y = layout.lines.size() * lineHeight * block.fontSize;
    return layout;
}

double fittingFontSize(TextBlock block) {
    if (!overflows(block)) return block.fontSize;
    // At least one line has to fit, which bounds the size by the box's height. `fits` moves only
    // to sizes that were tried and did not overflow; if none did, it stays 0 and paintText paints
    // nothing.
    double fits = 0, tooLarge = std::min(block.fontSize, block.box.y / lineHeight);
    for (int halving = 0; halving < 12; ++halving) {
        block.fontSize = (fits + tooLarge) / 2;
        (overflows(block) ? tooLarge : fits) = block.fontSize;
    }
    return fits;
}

PaintedText paintText(const TextBlock& block, double pixelsPerUnit) {
    Typeface& face = Typeface::named(block.fontFile);
    const TextLayout layout = layOut(block);
    const double em = block.fontSize * pixelsPerUnit;
    if (layout.lines.empty() || em <= 0) return {};

    const double margin = std::ceil(overhang * em);
    Coverage coverage = blank(layout.size * pixelsPerUnit + 2 * margin);
    for (std::size_t row = 0; row < layout.lines.size(); ++row) {
        const auto& [letters, width] = layout.lines[row];
        // Aligns the line within the widest one; centreOf places the whole block in its box. The
        // baseline is rounded to a whole pixel.
        Vec2 pen{margin + (layout.size.x - width) * block.align.x * pixelsPerUnit,
                 margin + std::round((row * lineHeight + baseline) * em)};
        for (std::size_t index = 0; index < letters.size(); ++index) {
            Typeface& own = faceFor(face, letters[index]);
            const Glyph& glyph = own.glyph(letters[index], em);
            const double zoom = em / glyph.em;
            // The pen has to move by the same kerning and advances that takeLine added up, or the
            // letters would not match the line's width.
            pen.x += kerningAt(face, letters, index) * em;
            stamp(coverage, glyph, pen + Vec2{glyph.left, -glyph.top} * zoom, zoom);
            pen.x += own.advance(letters[index]) * em;
        }
    }
    const Vec2 centre = centreOf(coverage, layout.size, margin, block, pixelsPerUnit);
    return {std::move(coverage), centre};
}

PaintedText paintFitted(TextBlock block, double pixelsPerUnit) {
    const std::u32string letters = decode(block.text);
    if (letters.size() == 1 && letters[0] >= firstSymbol) return paintSymbol(letters[0], block, pixelsPerUnit);
    block.fontSize = fittingFontSize(block);
    return paintText(block, pixelsPerUnit);
}

bool canPaint(const TextBlock& block) {
    Typeface& face = Typeface::named(block.fontFile);
    return std::ranges::all_of(decode(block.text),
                               [&](char32_t letter) { return letter < 0x80 || faceFor(face, letter).has(letter); });
}

}  // namespace quendral
