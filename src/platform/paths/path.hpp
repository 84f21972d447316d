// A line of waypoints, and the calls that a walk makes at them.
#pragma once

#include <vector>

#include "platform/scene/calls.hpp"
#include "platform/scene/component.hpp"

namespace quendral {

/// An object, or a position local to the path's object.
struct PathPoint {
    Ref<Object> object;
    Vec3 local{};
    bool isObject = false;
};

template <> struct Codec<PathPoint> {
    static PathPoint read(const Value& value, const Scope& scope);
    static Value show(const PathPoint& point);
};

class Path : public Component {
public:
    FIELD(std::vector<PathPoint>, points);
    FIELD(Ref<Path>, reverse_of);
    FIELD(bool, reverse);
    FIELD(bool, curve);      ///< Rounds the corners; it still passes through every waypoint.
    FIELD(double, seconds);  ///< How long a move takes at any speed.
    FIELD(double, length);   ///< What the follower's speed is measured against, in place of the real length.

    /// Where they are in the world now, in walking order.
    std::vector<Vec3> waypoints() const;
    bool curved() const;

    void onLoaded() override;
};

class PathEventList : public Component {
public:
    FIELD(Value, at);  ///< Calls by waypoint number.
    FIELD(Calls, first);
    FIELD(Calls, before_last);
    FIELD(Calls, last);

    /// What runs at that waypoint of a path with `count` of them.
    Calls callsAt(int waypoint, int count) const;

    void onLoaded() override;

private:
    std::vector<Calls> numbered_;
};

}  // namespace quendral
