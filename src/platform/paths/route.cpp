/*
 * Flattens a line of waypoints into short straight pieces and records how far along the line each
 * piece ends. Two parallel lists hold the points and their running distances, and each leg has the
 * same number of pieces, so a waypoint's distance is found by index and a point by binary search.
 */
#include "platform/paths/route.hpp"

#include <algorithm>

namespace quendral {
namespace {

constexpr std::size_t piecesPerCurve = 32;

Vec3 direction(const Vec3& from, const Vec3& to) { return samePoint(from, to) ? Vec3{} : glm::normalize(to - from); }

/// Halfway between the legs that meet there, and the shorter the sharper the corner, so that no curve swings wide.
Vec3 tangent(const std::vector<Vec3>& points, std::size_t at) {
    // Called only for the ends of a leg, so there are at least two points.
    if (at == 0) return direction(points[0], points[1]);
    const Vec3 arriving = direction(points[at - 1], points[at]);
    // Straight on gives length 1, a right angle about 0.71, and a full turn back 0.
    return at + 1 == points.size() ? arriving : (arriving + direction(points[at], points[at + 1])) / 2.0;
}

Vec3 bezier(const std::vector<Vec3>& points, std::size_t leg, double t) {
    const Vec3& from = points[leg];
    const Vec3& to = points[leg + 1];
    // With control points a third of the way in, a straight leg is cut into equal pieces.
    const double reach = glm::distance(from, to) / 3;
    const Vec3 leaving = from + tangent(points, leg) * reach;
    const Vec3 arriving = to - tangent(points, leg + 1) * reach;
    const double s = 1 - t;
    return from * (s * s * s) + leaving * (3 * s * s * t) + arriving * (3 * s * t * t) + to * (t * t * t);
}

}  // namespace

Route::Route(const std::vector<Vec3>& waypoints, bool curved)
    : piecesPerLeg_(curved ? piecesPerCurve : 1), points_{waypoints.front()}, distances_{0} {
    for (std::size_t leg = 0; leg + 1 < waypoints.size(); ++leg) {
        for (std::size_t piece = 1; piece < piecesPerLeg_; ++piece) {
            append(bezier(waypoints, leg, static_cast<double>(piece) / piecesPerCurve));
        }
        // The exact waypoint closes each leg, at index 32, 64 and so on when curved. A straight
        // leg has only this point.
        append(waypoints[leg + 1]);
    }
}

void Route::append(const Vec3& point) {
    // Must come before the point is added, since it measures from the last one.
    distances_.push_back(length() + glm::distance(points_.back(), point));
    points_.push_back(point);
}

Vec3 Route::pointAt(double distance) const {
    if (distance <= 0) return points_.front();
    if (distance >= length()) return points_.back();
    // Finds the first distance strictly greater, so the piece is never of zero length, even at
    // repeated waypoints. With distances 0, 3, 3, 7, a distance of 5 lies in the last piece, at (5
    // - 3) / (7 - 3) = 0.5.
    const auto next = std::ranges::upper_bound(distances_, distance) - distances_.begin();
    const double fraction = (distance - distances_[next - 1]) / (distances_[next] - distances_[next - 1]);
    return blend(points_[next - 1], points_[next], fraction);
}

}  // namespace quendral
