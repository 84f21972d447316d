// The line through a path's waypoints, measured along its length.
#pragma once

#include <vector>

#include "platform/scene/math.hpp"

namespace quendral {

class Route {
public:
    /// Needs at least one waypoint.
    Route(const std::vector<Vec3>& waypoints, bool curved);

    double length() const { return distances_.back(); }
    double distanceTo(std::size_t waypoint) const { return distances_[waypoint * piecesPerLeg_]; }
    Vec3 pointAt(double distance) const;

private:
    void append(const Vec3& point);

    std::size_t piecesPerLeg_;
    std::vector<Vec3> points_;
    std::vector<double> distances_;
};

}  // namespace quendral
