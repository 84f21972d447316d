// What a picture is made of. Lengths are in its shorter side, from its middle, with y up.
#pragma once

#include "platform/drawing/bitmap.hpp"
#include "platform/drawing/text_layout.hpp"

namespace quendral {

class Wording;

/// Described around its own origin, then turned and moved to `at`.
struct Stroke {
    enum class Kind { Box, Polygon, Line, Glow, Text };

    Kind kind = Kind::Box;
    Vec2 at{};
    double turn = 0;
    Color color{1};
    std::vector<Color> gradient;  ///< Multiplies the colour, from the bottom to the top.
    double soft = 0;
    double width = 0;  ///< Of a line or an outline; a shape without one is filled.

    Vec2 halfSize{};  ///< Reaches every point.
    double round = 0;
    std::vector<Vec2> points;
    std::vector<Vec2> arrowHead;
    TextBlock text;
    Ref<Wording> wording;
};

struct Drawing {
    Vec2 extent{1};
    Color background{0};
    double pixels = 256;
    std::vector<Stroke> strokes;
};

Drawing readDrawing(const Value& definition, const Scope& scope);
Bitmap paint(const Drawing& drawing, int longerSide);

Vec2 turnedClockwise(const Vec2& point, double degrees);
/// From a point to the edge of a box around the origin; negative inside.
double distanceToBox(const Vec2& point, const Vec2& halfSize, double round);

}  // namespace quendral
