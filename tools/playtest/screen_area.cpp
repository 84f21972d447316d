/*
 * Finds the pixels that a volume or an interface image takes up, and the points in such an area
 * that are best to touch. screenArea projects the part of a volume in front of the camera and puts
 * a rectangle around it, which cutToScreen trims to the screen. panels gathers the images opaque
 * enough to hide the view, for panelAt to search. safestPoints tries a grid of points against the
 * caller's own test and ranks those that pass.
 */
#include "screen_area.hpp"

#include <algorithm>
#include <functional>

#include "platform/ui/image.hpp"
#include "platform/ui/input.hpp"

namespace quendral {

namespace {

constexpr int gridSize = 11;  // Odd, so that the middle is on it.
// Volumes are cut at this distance before the eye, so no point at or behind it is projected.
constexpr double nearestDepth = 0.01;
/// An image of the interface at least this opaque shows more of itself than of what lies behind it.
constexpr double panelOpacity = 0.5;

/// A box around the volume; for a sphere, the square that it shows to the eye.
Volume outline(Volume volume, const Object& eye) {
    if (!volume.round) return volume;
    // The box is turned to face the eye and flattened, which leaves a square through the sphere's
    // middle.
    volume.axes = {eye.right(), eye.up(), eye.forward()};
    volume.halfSize.z = 0;
    return volume;
}

/// The corners in front of the eye, and the points at which edges pass behind it.
std::vector<Vec3> frontCorners(const Volume& box, const Object& eye) {
    const std::array<Vec3, 8> corners = box.corners();
    const auto depth = [&](const Vec3& point) {
        return glm::dot(point - eye.position(), eye.forward()) - nearestDepth;
    };
    std::vector<Vec3> points;
    for (unsigned i = 0; i < corners.size(); ++i) {
        const double here = depth(corners[i]);
        if (here < 0) continue;
        points.push_back(corners[i]);
        // Flipping one bit of a corner's index leads along one edge of the box: from corner 5 to
        // 4, 7 and 1.
        for (const unsigned edge : {1U, 2U, 4U}) {
            const double there = depth(corners[i ^ edge]);
            // With depths 3 and -1 the cut lies 3 / 4 of the way along the edge. The divisor is
            // above zero, as one end is in front and the other behind.
            if (there < 0) points.push_back(blend(corners[i], corners[i ^ edge], here / (here - there)));
        }
    }
    return points;
}

}  // namespace

// Gives nothing when the whole volume is behind the eye. The rectangle may reach beyond the
// screen.
std::optional<ScreenRect> screenArea(const Volume& volume, const Camera& camera) {
    std::optional<ScreenRect> area;
    for (const Vec3& point : frontCorners(outline(volume, camera.object()), camera.object())) {
        const Vec2 pixel{camera.toScreen(point)};
        area = area ? ScreenRect{glm::min(area->low, pixel), glm::max(area->high, pixel)} : ScreenRect{pixel, pixel};
    }
    return area;
}

std::optional<ScreenRect> cutToScreen(const ScreenRect& area) {
    const ScreenRect cut{glm::max(area.low, Vec2{0}), glm::min(area.high, input().screenSize())};
    // An area that only touches the screen's edge has no width or height left and counts as off
    // the screen.
    if (cut.low.x >= cut.high.x || cut.low.y >= cut.high.y) return {};
    return cut;
}

bool Panel::covers(Vec2 point) const {
    if (glm::any(glm::lessThan(point, area.low)) || glm::any(glm::greaterThan(point, area.high))) return false;
    const Vec2 half = (area.high - area.low) / 2.0;
    // Scaled by its half size, the ellipse becomes a unit circle. A corner of the rectangle is
    // then about 1.41 from the middle and not covered.
    return !round || glm::length((point - area.low - half) / half) <= 1;
}

std::vector<Panel> panels() {
    std::vector<Panel> found;
    for (const Image* image : Image::roster()) {
        if (image->tint().a < panelOpacity) continue;
        if (const auto area = screenRectOf(image->object())) found.push_back({&image->object(), *area, image->circle});
    }
    return found;
}

// Where panels overlap, the first in the list is given.
const Object* panelAt(Vec2 point, const std::vector<Panel>& panels) {
    const auto panel = std::ranges::find_if(panels, [point](const Panel& each) { return each.covers(point); });
    return panel == panels.end() ? nullptr : panel->object;
}

std::vector<Vec2> safestPoints(const ScreenRect& area, const std::function<bool(Vec2)>& passes) {
    // Takes the middle of each cell: cell 5 of 11 gives 5.5 / 11, the exact centre of the area.
    const auto pixelOf = [&](Vec2 cell) { return area.low + (area.high - area.low) * (cell + 0.5) / (1.0 * gridSize); };
    std::vector<std::pair<Vec2, double>> passing;
    std::vector<Vec2> failing;
    for (int row = 0; row < gridSize; ++row) {
        for (int column = 0; column < gridSize; ++column) {
            const Vec2 cell{column, row};
            if (passes(pixelOf(cell))) {
                // Clearance starts as the number of cells to just outside the grid, 1 at the
                // border and 6 in the middle, so points near the area's edge rank low.
                passing.emplace_back(cell, std::min({column + 1, row + 1, gridSize - column, gridSize - row}));
            } else {
                failing.push_back(cell);
            }
        }
    }
    for (auto& [cell, clearance] : passing) {
        // Distances count cells, not pixels, so both directions weigh the same in a long, thin
        // area.
        for (const Vec2& other : failing) clearance = std::min(clearance, glm::distance(cell, other));
    }
    // Largest clearance first; equal ones keep their order by row and column. The result is empty
    // when no point passes.
    std::ranges::stable_sort(passing, std::greater{}, &std::pair<Vec2, double>::second);
    std::vector<Vec2> points;
    points.reserve(passing.size());
    for (const auto& [cell, clearance] : passing) points.push_back(pixelOf(cell));
    return points;
}

}  // namespace quendral
