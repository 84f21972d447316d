// Turns the written form of a picture into strokes.
#include <algorithm>
#include <cmath>

#include "platform/drawing/strokes.hpp"
#include "platform/loading/texts.hpp"
#include "platform/ui/font.hpp"

namespace quendral {
namespace {

using Kind = Stroke::Kind;

// Taken out of a map that is its own stroke, as formOf would refuse them there. "color" is not
// among them, so it stays with the stroke.
constexpr std::string_view pictureKeys[] = {"aspect", "background", "pixels", "strokes"};
constexpr std::string_view commonKeys[] = {"color", "at", "turn", "soft", "copies", "shift", "spin"};
// Held against std::string's size and so counted in bytes: seven two-byte letters count 14 and are
// long.
constexpr std::size_t longText = 12;

/// A map being read, in a picture of that extent.
struct Written {
    const Value& map;
    const Scope& scope;
    // Stays at one while readDrawing reads the aspect, from which the real extent follows.
    Vec2 extent{1};

    template <class T> T get(std::string_view key, T otherwise) const {
        const Value* value = map.find(key);
        return value ? Codec<T>::read(*value, scope) : otherwise;
    }

    // The fallback has to keep the bounds too. A NaN fails both comparisons and is refused.
    double within(std::string_view key, double otherwise, double least, double most) const {
        const double number = get(key, otherwise);
        if (number >= least && number <= most) return number;
        map.refuse(std::string(key) + " must be from " + Value(least).toString() + " to " + Value(most).toString());
    }

    double length(std::string_view key, double otherwise = 0) const { return within(key, otherwise, 0, 10); }

    Vec2 size(const Value& value) const {
        const Vec2 fractions = Codec<Vec2>::read(value, scope);
        // Put as a negated "all in range" so that a NaN on either axis is refused as well.
        if (!(fractions.x >= 0 && fractions.y >= 0 && fractions.x <= 4 && fractions.y <= 4)) {
            value.refuse("a size is in fractions of the picture, from 0 to 4");
        }
        return fractions * extent;
    }

    Vec2 sizeOr(double fraction) const { return map.find("size") ? size(map.at("size")) : fraction * extent; }

    // Written points run from 0 to 1 across the picture and come out measured from its middle:
    // with an extent of {2, 1}, {1, 0.5} becomes {1, 0}. Their range is not checked, so they may
    // lie outside the picture.
    std::vector<Vec2> points(const Value& value, std::size_t least) const {
        std::vector<Vec2> result;
        for (const Value& point : value.list()) result.push_back((Codec<Vec2>::read(point, scope) - 0.5) * extent);
        if (result.size() < least) value.refuse("needs at least " + std::to_string(least) + " points");
        return result;
    }
};

// Gives steps + 1 points, both ends included, so a full turn repeats its first point at the end.
// Angles count from the top and are taken before the stretching by `radii`.
std::vector<Vec2> pointsOnArc(Vec2 radii, double from, double to, int steps) {
    std::vector<Vec2> points;
    for (int step = 0; step <= steps; ++step) {
        points.push_back(turnedClockwise({0, 1}, from + (to - from) * step / steps) * radii);
    }
    return points;
}

// A full circle stays a Box whose corners are rounded by its whole half size; other ovals become
// points. The stroke's width must be set by now, as it decides between outline and filling.
void readOval(Stroke& stroke, Vec2 radii, const Written& written) {
    stroke.halfSize = radii;
    stroke.round = radii.x;
    const bool partial = written.map.find("arc") != nullptr;
    if (!partial && radii.x == radii.y) return;

    const Vec2 arc = written.get("arc", Vec2{0, 360});
    // About one step for four degrees, cut to a whole number: an arc from 0 to 90 gives 22.5 and
    // so 22 steps. The lower bound of one keeps pointsOnArc from dividing by zero.
    stroke.points = pointsOnArc(radii, arc.x, arc.y, std::clamp(std::abs(arc.y - arc.x) / 4, 1.0, 90.0));
    stroke.kind = stroke.width > 0 ? Kind::Line : Kind::Polygon;
    // The middle as a last corner makes a filled arc a slice of a pie. An outlined arc stays open.
    if (partial && stroke.kind == Kind::Polygon) stroke.points.emplace_back(0);
}

void readLine(Stroke& stroke, const Value& value, const Written& written) {
    stroke.kind = Kind::Line;
    stroke.points = written.points(value, 2);
    stroke.width = written.length("width", 0.03);
}

void readArrow(Stroke& stroke, const Value& value, const Written& written) {
    readLine(stroke, value, written);
    const Vec2 tip = stroke.points.back();
    const Vec2 lastLeg = tip - stroke.points[stroke.points.size() - 2];
    // Normalizing a leg of no length would give NaN.
    if (lastLeg == Vec2{0}) value.refuse("an arrow's last two points must differ");
    // No longer than the last leg, so that the base stays on it. At the default width of 0.03 the
    // head is 0.105 long if the leg has room for it.
    const double headLength = std::min(stroke.width * 3.5, glm::length(lastLeg));
    const Vec2 along = glm::normalize(lastLeg);
    const Vec2 base = tip - along * headLength;
    const Vec2 barb = turnedClockwise(along, 90) * std::max(headLength * 0.55, stroke.width);
    stroke.arrowHead = {tip, base + barb, base - barb};
    // The shaft ends at the head's base, or it would stick out around the tip.
    stroke.points.back() = base;
}

void readPolygon(Stroke& stroke, const Value& value, const Written& written) {
    stroke.kind = Kind::Polygon;
    if (value.is(Value::Kind::Number)) {
        // A fraction is cut off, so 5.7 gives five corners, the first of them at the top.
        const int corners = written.within("polygon", 0, 3, 90);
        stroke.points = pointsOnArc(Vec2{written.length("radius", 0.4)}, 0, 360, corners);
    } else {
        stroke.points = written.points(value, 3);
    }
}

void readLettering(Stroke& stroke, const Written& written) {
    const auto font = written.get<Ref<Font>>("font", {});
    stroke.kind = Kind::Text;
    stroke.text.fontFile = font ? font->file : Font::defaultFile;
    // The default is the most that length allows, so wherever fittingFontSize shrinks the text,
    // the box decides the size.
    stroke.text.fontSize = written.length("fontSize", 10);
    stroke.text.box = written.sizeOr(0.9);
    stroke.text.align = written.get("align", Alignment{});
}

void readText(Stroke& stroke, const Value& value, const Written& written) {
    // Comes first, since canPaint looks the letters up in the font that is set here.
    readLettering(stroke, written);
    stroke.text.text = value.is(Value::Kind::Number) ? value.toString() : value.text();
    if (!canPaint(stroke.text)) value.refuse("the font lacks a symbol of '" + excerpt(stroke.text.text) + "'");
}

void readWording(Stroke& stroke, const Value& value, const Written& written) {
    readLettering(stroke, written);
    stroke.wording = Codec<Ref<Wording>>::read(value, written.scope);
}

void readRect(Stroke& stroke, const Value& value, const Written& written) {
    stroke.halfSize = written.size(value) / 2.0;
}

void readCircle(Stroke& stroke, const Value&, const Written& written) {
    // A radius in the picture's shorter side, so 0.5 around the middle touches the nearer edges at
    // any aspect. An ellipse is written as its full size, in fractions of the extent.
    readOval(stroke, Vec2{written.length("circle")}, written);
}

void readEllipse(Stroke& stroke, const Value& value, const Written& written) {
    readOval(stroke, written.size(value) / 2.0, written);
}

void readGradient(Stroke& stroke, const Value& value, const Written& written) {
    for (const Value& color : value.list()) stroke.gradient.push_back(Codec<Color>::read(color, written.scope));
    if (stroke.gradient.size() < 2) value.refuse("a gradient needs at least two colours");
    // Replaces the ink that addStroke has put there, as the gradient is multiplied by this colour.
    stroke.color = written.get("color", Color{1});
    stroke.halfSize = written.sizeOr(1) / 2.0;
}

void readGlow(Stroke& stroke, const Value&, const Written& written) {
    stroke.kind = Kind::Glow;
    stroke.halfSize = Vec2{written.length("glow")};
}

struct Form {
    std::string_view key;
    void (*read)(Stroke&, const Value&, const Written&);
    std::string_view furtherKeys[4];
};

// A map with two of these keys is refused: with text and rect, text is chosen as the earlier and
// rect is then no key of it.
constexpr Form forms[] = {{"text", readText, {"size", "fontSize", "font", "align"}},
                          {"wording", readWording, {"size", "fontSize", "font", "align"}},
                          {"rect", readRect, {"round", "outline"}},
                          {"circle", readCircle, {"outline", "arc"}},
                          {"ellipse", readEllipse, {"outline", "arc"}},
                          {"line", readLine, {"width"}},
                          {"arrow", readArrow, {"width"}},
                          {"polygon", readPolygon, {"outline", "radius"}},
                          {"gradient", readGradient, {"size", "round"}},
                          {"glow", readGlow, {}}};

bool among(const auto& keys, std::string_view key) { return std::ranges::find(keys, key) != std::end(keys); }

const Form& formOf(const Value& stroke) {
    const auto form = std::ranges::find_if(forms, [&](const Form& form) { return stroke.find(form.key) != nullptr; });
    if (form == std::end(forms)) {
        stroke.refuse("a stroke needs text, wording, rect, circle, ellipse, line, arrow, polygon, gradient or glow");
    }
    for (const auto& [key, value] : stroke.map()) {
        if (key == form->key || among(commonKeys, key) || among(form->furtherKeys, key)) continue;
        stroke.refuse("'" + excerpt(key) + "' is no key of a " + std::string(form->key) + " stroke");
    }
    return *form;
}

// The shared fields are set before form.read, which relies on some and replaces others: readOval
// looks at the width, readLine sets it anew.
void addStroke(Drawing& drawing, const Written& written, const Color& ink) {
    const Form& form = formOf(written.map);
    Stroke stroke{.color = written.get("color", ink),
                  .soft = written.length("soft"),
                  .width = written.length("outline"),
                  .round = written.length("round")};
    form.read(stroke, written.map.at(form.key), written);
    // Grows the half size that the form gave until it reaches each point. The arrow's head is
    // counted as well, because its tip is no longer among the points.
    for (const auto* points : {&stroke.points, &stroke.arrowHead}) {
        for (const Vec2& point : *points) stroke.halfSize = glm::max(stroke.halfSize, glm::abs(point));
    }

    const Vec2 at = (written.get("at", Vec2{0.5}) - 0.5) * drawing.extent;
    const Vec2 shift = written.get("shift", Vec2{0}) * drawing.extent;
    const double turn = written.get("turn", 0.0), spin = written.get("spin", 0.0);
    // Zero draws nothing, and a fraction counts as one more copy: 2.5 gives three.
    const double copies = written.within("copies", 1, 0, 500);
    for (int copy = 0; copy < copies; ++copy) {
        // The spin goes around the picture's middle and takes the shifted place along. In a square
        // picture, {0.5, 0.9} with a spin of 90 puts the first copy at {0, 0.4} and the second at
        // {0.4, 0}.
        stroke.at = turnedClockwise(at + shift * static_cast<double>(copy), spin * copy);
        stroke.turn = turn + spin * copy;
        drawing.strokes.push_back(stroke);
    }
}

// Lists may be nested, and their strokes are added in the order written. Other values than lists,
// maps and nothing are wrapped as a text stroke, which the second call meets as a map.
void addStrokes(Drawing& drawing, const Value& strokes, const Scope& scope, const Color& ink) {
    if (strokes.is(Value::Kind::List)) {
        for (const Value& item : strokes.list()) addStrokes(drawing, item, scope, ink);
    } else if (strokes.is(Value::Kind::Map)) {
        addStroke(drawing, {strokes, scope, drawing.extent}, ink);
    } else if (!strokes.is(Value::Kind::Nothing)) {
        addStrokes(drawing, Value(Value::Map{{"text", strokes}}).withOrigin(strokes.origin()), scope, ink);
    }
}

/// A picture's map either lists its strokes or is its only stroke as well.
Value strokesOf(const Value& picture) {
    if (const Value* strokes = picture.find("strokes")) {
        picture.allowKeys({"aspect", "background", "pixels", "strokes", "color"});
        return *strokes;
    }
    Value::Map stroke = picture.map();
    std::erase_if(stroke, [](const auto& entry) { return among(pictureKeys, entry.first); });
    // Nothing is skipped by addStrokes, so such a picture is its background alone.
    return stroke.empty() ? Value() : Value(stroke).withOrigin(picture.origin());
}

}  // namespace

Drawing readDrawing(const Value& definition, const Scope& scope) {
    const Value picture = definition.is(Value::Kind::Map) ? definition : Value(Value::Map{{"strokes", definition}});
    const Written written{picture, scope};
    const double aspect = written.within("aspect", 1, 0.02, 50);
    // Makes the shorter side 1: an aspect of 2 gives {2, 1}, one of 0.5 gives {1, 2}.
    Drawing drawing{.extent = glm::max(Vec2{aspect, 1 / aspect}, 1.0),
                    .background = written.get("background", Color{0})};
    addStrokes(drawing, strokesOf(picture), scope, written.get("color", Color{1}));

    const bool wordy = std::ranges::any_of(
        drawing.strokes, [](const Stroke& stroke) { return stroke.wording || stroke.text.text.size() > longText; });
    drawing.pixels = written.within("pixels", wordy ? 512 : 256, 16, 2048);
    return drawing;
}

}  // namespace quendral
