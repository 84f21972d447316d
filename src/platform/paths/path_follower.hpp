// Moves its object along a path and makes the calls of the waypoints that it reaches.
#pragma once

#include <memory>

#include "platform/paths/path.hpp"

namespace quendral {

/// A move keeps the path and the calls that it started with; `speed` may change on the way.
class PathFollower : public Component {
public:
    PathFollower();
    ~PathFollower() override;

    FIELD(Ref<Path>, path);
    FIELD(Ref<PathEventList>, events);
    FIELD(double, speed, 2);  ///< Units a second.
    FIELD(bool, moveToPath);  ///< Travels to the path's start instead of jumping there.
    FIELD(bool, pace);        ///< Short walks are slowed and long ones hurried, so that none drags.

    /// Replaces a running move. Nothing moves and no call is made before the follower's next turn.
    void startMove();
    void stop();
    bool moving() const { return move_ != nullptr; }
    int currentWaypoint() const { return currentWaypoint_; }  ///< The last one reached.

    void animate() override;

private:
    struct Move;
    std::shared_ptr<Move> move_;
    int currentWaypoint_ = 0;
};

}  // namespace quendral
