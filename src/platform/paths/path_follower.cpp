#include "platform/paths/path_follower.hpp"

#include <algorithm>
#include <optional>

#include "platform/paths/route.hpp"
#include "platform/scene/classes.hpp"
#include "platform/scene/engine.hpp"

namespace quendral {
namespace {

constexpr double negligible = 1e-5;

/// The nominal length of a walk, such that at speed 2 it takes a comfortable time.
double pacedLength(double realLength) { return 2 * std::clamp(0.7 + realLength / 22, 0.9, 4.5); }

/// The share of the way done after a share of the time: gathers speed, holds it, and slows down.
double eased(double time) {
    constexpr double ramp = 0.25;
    constexpr double topSpeed = 1 / (1 - ramp);
    if (time >= 1 - 1e-9) return 1;
    if (time > 0.5) return 1 - eased(1 - time);
    return topSpeed * (time < ramp ? time * time / (2 * ramp) : time - ramp / 2);
}

}  // namespace

struct PathFollower::Move {
    std::vector<Vec3> waypoints;
    Route route;
    Ref<PathEventList> events;
    double seconds;
    double nominalLength;

    std::optional<Vec3> origin;  ///< Where the follower set out from; taken at its first turn.
    double time = 0;             ///< From 0 to 1.
    std::size_t next = 0;

    double approach() const { return glm::distance(*origin, waypoints.front()); }
    double total() const { return approach() + route.length(); }

    double secondsFor(double distance, double speed, bool paced) const {
        if (seconds > 0) return seconds;
        if (nominalLength > 0) return nominalLength / speed;
        return (paced ? pacedLength(distance) : distance) / speed;
    }

    double duration(double speed, bool paced) const {
        if (route.length() < negligible) return secondsFor(approach(), speed, paced);
        const double onPath = secondsFor(route.length(), speed, paced);
        const double toPath = onPath * approach() / route.length();
        // A far approach to a short, slow path would otherwise take minutes.
        return onPath + (paced ? std::min(toPath, pacedLength(approach()) / speed) : toPath);
    }

    /// The share of the way at which a waypoint lies. A move on the spot spreads them over its time.
    double shareAt(std::size_t waypoint) const {
        if (waypoint + 1 == waypoints.size()) return 1;
        if (total() < negligible) return static_cast<double>(waypoint) / static_cast<double>(waypoints.size() - 1);
        return (approach() + route.distanceTo(waypoint)) / total();
    }

    Vec3 pointAt(double share) const {
        const double distance = share * total();
        if (distance < approach()) return blend(*origin, waypoints.front(), distance / approach());
        return route.pointAt(distance - approach());
    }
};

PathFollower::PathFollower() = default;
PathFollower::~PathFollower() = default;

void PathFollower::startMove() {
    stop();
    currentWaypoint_ = 0;
    const std::vector<Vec3> waypoints = path ? path->waypoints() : std::vector<Vec3>{};
    if (waypoints.empty()) return reportFault(name() + " has no path to follow");
    move_ = std::make_shared<Move>(Move{waypoints, {waypoints, path->curved()}, events, path->seconds, path->length});
}

void PathFollower::stop() { move_.reset(); }

void PathFollower::animate() {
    // Held here, because a waypoint's calls may end or replace it.
    const std::shared_ptr<Move> move = move_;
    if (!move || deltaTime() <= 0 || (speed <= 0 && move->seconds <= 0)) return;
    if (!move->origin) move->origin = moveToPath ? object().position() : move->waypoints.front();

    move->time += deltaTime() / std::max(move->duration(speed, pace), negligible);
    const double share = eased(move->time);
    const int count = static_cast<int>(move->waypoints.size());
    while (share >= move->shareAt(move->next)) {
        object().setPosition(move->waypoints[move->next]);
        currentWaypoint_ = static_cast<int>(move->next++);
        if (currentWaypoint_ + 1 == count) stop();
        if (move->events) run(move->events->callsAt(currentWaypoint_, count));
        if (move_ != move || !running()) return;
    }
    object().setPosition(move->pointAt(share));
}

REGISTER(PathFollower) {
    type.operation("StartMove", &PathFollower::startMove);
    type.operation("Stop", &PathFollower::stop);
}

}  // namespace quendral
