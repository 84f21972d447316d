// Paints the patterns from noise that wraps round the unit square. A blend of 0.8 is the first colour itself.
#include "platform/drawing/patterns.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "platform/drawing/noise.hpp"

namespace quendral {

namespace {

using glm::smoothstep;

// Wraps the cell into the grid, so that noise meets itself at the borders: with 4 cells, cell -1
// becomes 3 and cell 4 becomes 0. The result is never negative, which the unsigned conversion
// needs. Adding the grid's width to the salt gives grids of different widths different values.
double atCell(const Vec2& cell, const Vec2& cells, unsigned salt = 0) {
    const glm::uvec2 wrapped(cell - cells * glm::floor(cell / cells));
    return scatter(wrapped.x, wrapped.y, salt + static_cast<unsigned>(cells.x));
}

/// From -0.5 to 0.5.
double noise(const Vec2& place, const Vec2& cells) {
    // Blends the values at the four corners of the cell. The smoothstep flattens the blend at each
    // corner, so that the cell borders do not show as creases.
    const Vec2 cell = glm::floor(place * cells);
    const Vec2 part = smoothstep(0.0, 1.0, place * cells - cell);
    const auto row = [&](double up) {
        return glm::mix(atCell(cell + Vec2(0, up), cells), atCell(cell + Vec2(1, up), cells), part.x);
    };
    return glm::mix(row(0), row(1), part.y) - 0.5;
}

// Each round doubles the grid and shrinks the weight. Three layers with the default falloff weigh
// 1, 0.55 and 0.3025, so the sum stays within about 0.93 of zero. Cells must be whole numbers, or
// the wrapping breaks.
double layered(const Vec2& place, Vec2 cells, int layers, double falloff = 0.55) {
    double sum = 0;
    // The count has already dropped when the body uses it, so three layers are shifted by 0.74,
    // 0.37 and 0. This keeps the corners of their grids apart.
    for (double weight = 1; layers-- > 0; weight *= falloff, cells *= 2)
        sum += weight * noise(place + 0.37 * layers, cells);
    return sum;
}

struct Plate {
    double border;  ///< How far from the next plate, in cells.
    double shade;
};

/// Irregular plates, as of cracked mud.
Plate plateAt(const Vec2& place, double count) {
    const Vec2 cells(count);
    // Noise bends the place by at most an eighth of a cell, which makes the borders between plates
    // uneven.
    const Vec2 point =
        (place + Vec2(noise(place, cells * 2.0), noise(place + 0.5, cells * 2.0)) * 0.25 / count) * count;
    // No point in the nine cells searched is as far away as 9, so the first distance always
    // replaces it.
    double nearest = 9, second = 9, shade = 0;
    for (int neighbour = 0; neighbour < 9; ++neighbour) {
        const Vec2 cell = glm::floor(point) + Vec2(neighbour % 3 - 1, neighbour / 3 - 1);
        const double distance = glm::distance(point, cell + Vec2(atCell(cell, cells, 1), atCell(cell, cells, 2)));
        // Must run before nearest changes. With nearest 0.5, second 0.9 and a new distance of 0.3,
        // second takes the old 0.5 and nearest then becomes 0.3, which leaves a border of 0.2. The
        // shade relies on the old nearest too.
        second = std::min(second, std::max(nearest, distance));
        if (distance < nearest) shade = atCell(cell, cells) - 0.5;
        nearest = std::min(nearest, distance);
    }
    return {second - nearest, shade};
}

/// Courses of blocks with dark joints and a lit upper edge. Every other course is shifted.
double courses(const Vec2& place, const Vec2& cells, double shift, double variety) {
    // The added half pixel turns pixel centres into whole counts of pixels within a block. With 8
    // courses of 32 pixels, the joint's darkest row has count 0, and its neighbours on both sides
    // are exactly one pixel away.
    Vec2 point = place * cells + 0.5 * cells / double{patternPixels};
    point.x += shift * (static_cast<int>(point.y) % 2);
    const Vec2 pixels = glm::fract(point) / cells * double{patternPixels};
    const Vec2 rest = double{patternPixels} / cells - pixels;
    const double joint = smoothstep(0.4, 2.0, std::min({pixels.x, pixels.y, rest.x, rest.y}));
    // A smoothstep whose larger edge comes first falls instead of rising: here it is 1 up to 2
    // pixels from the edge and 0 from 5 on. The first term lights the block's end at high y, the
    // second darkens the other.
    const double relief = 0.14 * (smoothstep(5.0, 2.0, rest.y) - smoothstep(6.0, 2.0, pixels.y));
    return glm::mix(0.08, 0.74 + relief + variety * (atCell(glm::floor(point), cells) - 0.5), joint);
}

// 0 in the middle, 1 where the circle touches the sides and about 1.41 in the corners, so a fade
// that ends by 1 leaves the corners clear.
double rim(const Vec2& place) { return 2 * glm::length(place - 0.5); }
Vec2 solid(double shade) { return {shade, 1}; }

Vec2 plain(Vec2) { return solid(0.8); }
Vec2 grass(Vec2 p) { return solid(0.56 + 0.3 * layered(p, {4, 4}, 3) + 0.42 * layered(p, {48, 48}, 3, 0.9)); }
Vec2 snow(Vec2 p) { return solid(0.68 + 0.26 * layered(p, {4, 6}, 4) + 0.08 * noise(p, {128, 128})); }
Vec2 bricks(Vec2 p) { return solid(courses(p, {4, 8}, 0.5, 0.3) + 0.14 * layered(p, {12, 12}, 4, 0.8)); }
Vec2 tiles(Vec2 p) { return solid(courses(p, {4, 4}, 0, 0.22) + 0.1 * layered(p, {8, 8}, 5, 0.75)); }
Vec2 planks(Vec2 p) { return solid(courses(p, {1, 8}, 0.4, 0.3) + 0.24 * layered(p, {3, 48}, 3, 0.7)); }
// Taking the absolute value folds the noise at zero, which draws dark furrows wherever it changes
// sign.
Vec2 bark(Vec2 p) { return solid(0.3 + 1.2 * std::abs(layered(p, {14, 2}, 4))); }
Vec2 metal(Vec2 p) { return solid(0.72 + 0.1 * layered(p, {2, 64}, 2, 0.9) + 0.16 * layered(p, {3, 3}, 4)); }
// Both steps across the square advance the stripes by four whole periods, so they continue over
// the borders.
Vec2 stripes(Vec2 p) { return solid(0.8 * smoothstep(0.23, 0.27, std::abs(glm::fract(4 * (p.x + p.y)) - 0.5))); }

Vec2 rock(Vec2 p) {
    const Plate plate = plateAt(p, 5);
    // The second factor is 0 where the noise is below -0.25 and 1 above 0.25, so cracks run out
    // instead of outlining every plate.
    const double crack = smoothstep(0.06, 0.0, plate.border) * clamp01(0.5 + 2 * noise(p, {5, 5}));
    return solid(0.66 + 0.22 * plate.shade + 0.26 * layered(p, {6, 10}, 5, 0.75) - 0.34 * crack);
}

Vec2 sand(Vec2 p) {
    const double pebble = smoothstep(0.36, 0.46, noise(p, {64, 64}));
    return solid(0.66 + 0.24 * layered(p, {4, 7}, 4, 0.65) + 0.2 * noise(p, {128, 128}) - 0.2 * pebble);
}

Vec2 panels(Vec2 p) {
    // Folds each panel onto one quarter of itself, so that the single rivet at 0.42 appears near
    // all four corners.
    const Vec2 fromMiddle = glm::abs(glm::fract(p * 2.0) - 0.5);
    const double rivet = smoothstep(0.022, 0.01, glm::distance(fromMiddle, Vec2(0.42)));
    return solid(courses(p, {2, 2}, 0, 0.14) + 0.06 * layered(p, {4, 4}, 4) - 0.45 * rivet);
}

Vec2 grid(Vec2 p) {
    const Vec2 fromMiddle = glm::abs(glm::fract(p * 4.0) - 0.5);
    return solid(0.8 * smoothstep(0.45, 0.485, std::max(fromMiddle.x, fromMiddle.y)));
}

Vec2 leaves(Vec2 p) {
    const Plate leaf = plateAt(p, 14);
    return solid(0.42 + 0.5 * leaf.shade + 0.3 * smoothstep(0.0, 0.4, leaf.border) + 0.2 * noise(p, {4, 4}));
}

Vec2 lava(Vec2 p) {
    // The brightness is highest where plates meet, so the borders glow and the plates stay dark.
    return solid(0.12 + 0.85 * smoothstep(0.42, 0.0, plateAt(p, 6).border) + 0.3 * layered(p, {6, 6}, 4));
}
Vec2 water(Vec2 p) {
    return solid(0.42 + 0.36 * smoothstep(0.2, 0.0, plateAt(p, 7).border) + 0.3 * layered(p, {4, 8}, 3));
}

/// A honeycomb.
Vec2 field(Vec2 p) {
    // Centres of a honeycomb form two rectangular lattices, shifted by half a cell. Whole counts
    // of 7 and 4 let it wrap, and their ratio of 1.75 is close enough to the root of 3 to keep the
    // hexagons nearly regular.
    const Vec2 cell{1, std::sqrt(3.0)};
    const auto fromCenter = [&](double shift) {
        const Vec2 offset = glm::abs(glm::fract(p * Vec2(7, 4) + shift) - 0.5) * cell;
        // The distance from the centre towards the nearest side; it is 0.5 on the hexagon's edge.
        return std::max(offset.x, glm::dot(offset, cell / 2.0));
    };
    const double wire = smoothstep(0.4, 0.5, std::min(fromCenter(0), fromCenter(0.5)));
    return {0.45 + 0.55 * wire, 0.42 + 0.5 * wire + 0.25 * noise(p, {3, 3})};
}

Vec2 swirl(Vec2 p) {
    const double radius = rim(p);
    // The angle jumps by one whole turn at the left, which is 7 whole cells of the noise, so no
    // seam shows. The root of the radius winds the arms up.
    const double turn = std::atan2(p.y - 0.5, p.x - 0.5) / glm::radians(360.0) + 0.8 * std::sqrt(radius);
    // The last factor fades the arms towards the middle, where all angles crowd together.
    const double arms = layered({turn, radius}, {7, 2}, 3) * std::min(1.0, 4 * radius);
    return {0.35 + 0.7 * arms + 0.75 * smoothstep(0.55, 0.0, radius) + 0.4 * smoothstep(0.7, 1.0, radius),
            smoothstep(0.99, 0.88, radius)};
}

// The fade starts beyond the middle, at -0.1, so the opacity peaks at about 0.96 and falls from
// there at once, without a flat top.
Vec2 halo(Vec2 p) { return {0.8 + 0.2 * smoothstep(0.4, 0.0, rim(p)), std::pow(smoothstep(0.99, -0.1, rim(p)), 1.6)}; }

Vec2 shadow(Vec2 p) { return {0.8, smoothstep(0.99, 0.3, rim(p))}; }

Vec2 smoke(Vec2 p) {
    const double wisp = layered(p, {4, 4}, 4);
    return {0.72 + 0.3 * wisp, smoothstep(0.99, 0.15, rim(p)) * (0.8 + 0.6 * wisp)};
}

Vec2 beam(Vec2 p) {
    const double aside = 2 * std::abs(p.x - 0.5);
    return {0.8 + 0.2 * smoothstep(0.35, 0.0, aside), std::pow(smoothstep(0.99, 0.1, aside), 1.5)};
}

/// Solid across the middle, fading out over the outer fifth on either side: a worn edge laid on the ground.
Vec2 verge(Vec2 p) { return {0.7, smoothstep(1.0, 0.6, 2 * std::abs(p.x - 0.5))}; }
/// The same edge round a disc, where a worn way bends or ends.
Vec2 worn(Vec2 p) { return {0.7, smoothstep(1.0, 0.6, rim(p))}; }

Vec2 clouds(Vec2 p) {
    // One density sets both results: below 0 the sky is clear, and from 0.15 on the cloud also
    // darkens.
    const double density = layered(p, {5, 5}, 5, 0.5);
    return {1 - 0.5 * smoothstep(0.15, 0.6, density), 0.9 * smoothstep(0.0, 0.36, density)};
}

/// In the order of Pattern.
constexpr std::array<PatternStyle, 26> styles{{
    {plain, 1, false},   {grass, 14, true},   {rock, 16, true},   {sand, 14, true},   {snow, 18, true},
    {planks, 8, false},  {bricks, 10, false}, {tiles, 14, false}, {panels, 9, false}, {grid, 8, false},
    {stripes, 5, false}, {leaves, 9, false},  {bark, 6, false},   {metal, 6, false},  {lava, 14, true},
    {water, 20, true},   {field, 6, false},   {swirl, 0, false},  {halo, 0, false},   {smoke, 0, false},
    {beam, 0, false},    {clouds, 60, false}, {plain, 1, false},  {shadow, 0, false}, {verge, 0, false},
    {worn, 0, false},
}};

}  // namespace

// The enumerator's number is the index, so a Pattern added in between needs its row at the same
// position.
const PatternStyle& styleOf(Pattern pattern) { return styles[static_cast<std::size_t>(pattern)]; }

Bitmap paintPattern(Pattern pattern) {
    Bitmap bitmap(patternPixels, patternPixels);
    std::vector<std::uint8_t>& bytes = bitmap.pixels;
    for (std::size_t pixel = 0; pixel < bytes.size() / 4; ++pixel) {
        // Takes the middle of the pixel; courses() counts on that half.
        const Vec2 place = (Vec2(pixel % patternPixels, pixel / patternPixels) + 0.5) / double{patternPixels};
        // The patterns may overshoot 0 to 1, and a value above 255 would not fit the byte.
        const Vec2 painted = glm::clamp(styleOf(pattern).paint(place), 0.0, 1.0) * 255.0;
        bytes[4 * pixel] = static_cast<std::uint8_t>(painted.x);
        bytes[4 * pixel + 1] = static_cast<std::uint8_t>(painted.y);
    }
    return bitmap;
}

}  // namespace quendral
