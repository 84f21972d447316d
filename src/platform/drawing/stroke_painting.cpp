// Paints strokes into a bitmap. A shape's edge is smoothed by each pixel's distance from it.
#include <algorithm>
#include <cmath>
#include <glm/ext/vector_float4.hpp>
#include <glm/trigonometric.hpp>

#include "platform/drawing/strokes.hpp"
#include "platform/loading/texts.hpp"
#include "platform/ui/language.hpp"

namespace quendral {
namespace {

using Kind = Stroke::Kind;
using Ink = glm::vec4;  ///< Multiplied by its alpha.

// Half-transparent white becomes 0.5 in all four channels. In this form inks can be added and
// blended without weighing them by alpha again.
Ink inkOf(const Color& color) {
    const Color sane = glm::clamp(color, 0.0, 1.0);
    return {Vec3{sane} * sane.a, sane.a};
}

double squaredDistanceToLeg(const Vec2& point, const Vec2& from, const Vec2& to) {
    const Vec2 leg = to - from;
    // The lower bound lets a leg of no length count as a point instead of dividing by zero. The
    // clamp keeps the nearest place between the two ends.
    const double along = std::clamp(glm::dot(point - from, leg) / std::max(glm::dot(leg, leg), 1e-18), 0.0, 1.0);
    const Vec2 away = point - from - leg * along;
    return glm::dot(away, away);
}

double distanceToLine(const Vec2& point, const std::vector<Vec2>& points) {
    // With fewer than two points the distance stays infinite, and nothing is painted.
    double nearest = HUGE_VAL;
    for (std::size_t index = 1; index < points.size(); ++index) {
        nearest = std::min(nearest, squaredDistanceToLeg(point, points[index - 1], points[index]));
    }
    return std::sqrt(nearest);
}

// Negative inside. Needs at least one corner; the last one is joined to the first.
double distanceToPolygon(const Vec2& point, const std::vector<Vec2>& corners) {
    double nearest = HUGE_VAL;
    bool inside = false;
    Vec2 from = corners.back();
    for (const Vec2& to : corners) {
        nearest = std::min(nearest, squaredDistanceToLeg(point, from, to));
        // Counts the sides crossed on the way towards +x; an odd count means inside. A side takes
        // part only if its ends differ in this test, so level sides drop out and the division is
        // never by zero.
        if ((from.y > point.y) != (to.y > point.y)) {
            inside ^= point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y);
        }
        from = to;
    }
    return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
}

double distanceToEdge(const Stroke& stroke, const Vec2& point) {
    if (stroke.kind == Kind::Line) {
        const double shaft = distanceToLine(point, stroke.points) - stroke.width / 2;
        return stroke.arrowHead.empty() ? shaft : std::min(shaft, distanceToPolygon(point, stroke.arrowHead));
    }
    const double filled = stroke.kind == Kind::Box ? distanceToBox(point, stroke.halfSize, stroke.round)
                                                   : distanceToPolygon(point, stroke.points);
    // With a width only the outline is painted, half of it on either side of the edge.
    return stroke.width > 0 ? std::abs(filled) - stroke.width / 2 : filled;
}

Ink gradientAt(const Stroke& stroke, const Vec2& point) {
    const std::size_t last = stroke.gradient.size() - 1;
    // Runs from the first colour at the bottom to the last at the top and needs at least two. With
    // three colours, a point three quarters up gives 1.5, halfway between the second and third.
    // Capping the lower index keeps the very top within the list.
    const double place = clamp01(point.y / std::max(2 * stroke.halfSize.y, 1e-9) + 0.5) * last;
    const std::size_t below = std::min<std::size_t>(place, last - 1);
    return glm::mix(inkOf(stroke.gradient[below]), inkOf(stroke.gradient[below + 1]), float(place - below));
}

// Blends the four nearest values. Beyond the borders counts as 0, so letters fade out there.
double coverageAt(const Coverage& coverage, const Vec2& place) {
    const int x = std::floor(place.x), y = std::floor(place.y);
    const auto value = [&](int column, int row) -> double {
        const bool inside = column >= 0 && row >= 0 && column < coverage.width && row < coverage.height;
        return inside ? coverage.values[row * coverage.width + column] : 0;
    };
    return glm::mix(glm::mix(value(x, y), value(x + 1, y), place.x - x),
                    glm::mix(value(x, y + 1), value(x + 1, y + 1), place.x - x), place.y - y);
}

/// How much of a pixel a stroke covers, and for how far around that stays the same.
struct Sample {
    double cover = 0;
    // Left at 0, it makes cover() ask anew at every pixel, as glows and texts need.
    double reach = 0;
};

class Sheet {
public:
    Sheet(const Drawing& drawing, int longerSide) : extent_(drawing.extent) {
        // An extent of 4 by 3 and a longer side of 256 give 256 by 192. The density is taken after
        // rounding, so the drawing fills the sheet exactly, and a very thin one keeps one pixel.
        const Vec2 size = glm::max(glm::round(extent_ * (longerSide / std::max(extent_.x, extent_.y))), 1.0);
        width_ = size.x;
        height_ = size.y;
        density_ = size / extent_;
        // The inks are shared by all sheets, so one sheet must be finished before the next is
        // made.
        inks_.assign(width_ * height_, inkOf(drawing.background));
    }

    void add(const Stroke& stroke) {
        switch (stroke.kind) {
            case Kind::Text: return addText(stroke);
            case Kind::Glow: return addGlow(stroke);
            default: return addShape(stroke);
        }
    }

    Bitmap bitmap() const {
        // Dividing the sum by its alpha gives the mean colour, in which clear pixels have no
        // weight. It decides the hue only where a clear pixel's neighbours are clear too.
        Ink mean{0};
        for (const Ink& ink : inks_) mean += ink;
        mean /= std::max(mean.a, 1e-6F);

        Bitmap bitmap(width_, height_);
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                const Ink& ink = inks_[y * width_ + x];
                // Clear pixels take a colour too, or filtering would give every shape a dark fringe.
                const Ink hue = ink.a > 1e-4F ? ink : around(x, y) + mean * 1e-4F;
                // Undoes the multiplication by alpha, as the bitmap holds plain colours. The added
                // half rounds to the nearest byte, and the minimum keeps 255.5 from being
                // exceeded.
                const Ink bytes = glm::min(Ink{glm::vec3{hue} / std::max(hue.a, 1e-9F), ink.a}, 1.0F) * 255.0F + 0.5F;
                for (int channel = 0; channel < 4; ++channel) bitmap.at(x, y)[channel] = bytes[channel];
            }
        }
        return bitmap;
    }

private:
    // A sum is enough, since the caller divides by its alpha. At the borders the pixel itself
    // stands in for the missing neighbour.
    Ink around(int x, int y) const {
        const auto at = [&](int column, int row) {
            return inks_[std::clamp(row, 0, height_ - 1) * width_ + std::clamp(column, 0, width_ - 1)];
        };
        return at(x - 1, y) + at(x + 1, y) + at(x, y - 1) + at(x, y + 1);
    }

    void addShape(const Stroke& stroke) {
        // Even a hard edge is spread over one pixel. On the edge itself the cover is one half.
        const double blur = stroke.soft + 1 / density_.x;
        cover(stroke, stroke.halfSize + stroke.width + blur, [&](const Vec2& point) {
            const double distance = distanceToEdge(stroke, point);
            const double share = std::clamp(0.5 - distance / blur, 0.0, 1.0);
            // The distance to an edge changes by no more than the way moved. A point 10 from the
            // edge with a blur of 2 therefore keeps its cover of 0 or 1 for the next 9.
            return Sample{stroke.soft > 0 ? glm::smoothstep(0.0, 1.0, share) : share, std::abs(distance) - blur / 2};
        });
    }

    void addGlow(const Stroke& stroke) {
        cover(stroke, stroke.halfSize, [&](const Vec2& point) {
            // Round, with the half width as its radius. Halfway out the cover is 0.25.
            const double nearness = std::max(1 - glm::length(point) / std::max(stroke.halfSize.x, 1e-9), 0.0);
            return Sample{nearness * glm::smoothstep(0.0, 1.0, nearness)};
        });
    }

    void addText(const Stroke& stroke) {
        TextBlock block = stroke.text;
        // The language is chosen while painting, which is why a picture with wording is painted
        // again when it changes.
        if (stroke.wording) block.text = stroke.wording->in(interfaceLanguage());
        const PaintedText painted = paintFitted(block, density_.x);
        const Vec2 half = Vec2{painted.coverage.width, painted.coverage.height} / 2.0;

        // Upright letters stay sharp when their pixels fall on the sheet's.
        const Vec2 corner = pixelOf(stroke.at + painted.centre) - half;
        // Adding back what rounding takes from the corner makes every sheet pixel fall on one
        // whole pixel of the text, so nothing is blended. Turned text cannot line up and goes
        // without.
        const Vec2 origin = half - 0.5 + (stroke.turn == 0 ? corner - glm::round(corner) : Vec2{0});
        cover(stroke, glm::abs(painted.centre) + half / density_.x, [&](const Vec2& point) {
            // Rows of the text run downwards, while y in a drawing points up.
            const Vec2 offset = (point - painted.centre) * density_ * Vec2{1, -1};
            return Sample{coverageAt(painted.coverage, origin + offset)};
        });
    }

    Vec2 pixelOf(const Vec2& point) const { return (point * Vec2{1, -1} + extent_ / 2.0) * density_; }

    template <class Sampler> void cover(const Stroke& stroke, const Vec2& halfSize, Sampler sampler) {
        const Vec2 right = turnedClockwise({1, 0}, stroke.turn), up = turnedClockwise({0, 1}, stroke.turn);
        // Half the sides of the upright box round the turned stroke; only pixels within it are
        // visited.
        const Vec2 span = (glm::abs(right) * halfSize.x + glm::abs(up) * halfSize.y) * density_;
        const Vec2 middle = pixelOf(stroke.at), size{width_, height_};
        const Vec2 low = glm::clamp(middle - span, Vec2{0}, size), high = glm::clamp(middle + span, Vec2{0}, size);
        const Ink plain = inkOf(stroke.color);
        for (int y = low.y; y < high.y; ++y) {
            // Starts afresh in each row, because the reach is only used up by steps along x.
            Sample sample;
            for (int x = low.x; x < high.x; ++x) {
                const Vec2 offset = Vec2{x + 0.5 - middle.x, middle.y - y - 0.5} / density_;
                // Turns the offset back into the stroke's own frame, so the samplers need not know
                // of the turn.
                const Vec2 point{glm::dot(offset, right), glm::dot(offset, up)};
                sample.reach -= 1 / density_.x;
                if (sample.reach < 0) sample = sampler(point);
                if (sample.cover <= 0) continue;
                // The stroke's colour tints the gradient, and its alpha thins it.
                const Ink full = stroke.gradient.empty() ? plain : plain * gradientAt(stroke, point);
                const Ink ink = full * static_cast<float>(sample.cover);
                Ink& pixel = inks_[y * width_ + x];
                // Lays the ink over what is there, so later strokes cover earlier ones.
                pixel = ink + pixel * (1 - ink.a);
            }
        }
    }

    Vec2 extent_;
    Vec2 density_{};
    int width_ = 0;
    int height_ = 0;
    /// Kept from sheet to sheet, as fresh memory costs more than most pictures do.
    static inline std::vector<Ink> inks_;
};

}  // namespace

// Clockwise with y pointing up: (0, 1) turned by 90 degrees becomes (1, 0).
Vec2 turnedClockwise(const Vec2& point, double degrees) {
    const double sine = std::sin(glm::radians(degrees)), cosine = std::cos(glm::radians(degrees));
    return {point.x * cosine + point.y * sine, point.y * cosine - point.x * sine};
}

double distanceToBox(const Vec2& point, const Vec2& halfSize, double round) {
    round = std::min({round, halfSize.x, halfSize.y});
    const Vec2 beyond = glm::abs(point) - halfSize + round;
    return (beyond.x > 0 && beyond.y > 0 ? glm::length(beyond) : std::max(beyond.x, beyond.y)) - round;
}

Bitmap paint(const Drawing& drawing, int longerSide) {
    Sheet sheet(drawing, longerSide);
    for (const Stroke& stroke : drawing.strokes) sheet.add(stroke);
    return sheet.bitmap();
}

}  // namespace quendral
