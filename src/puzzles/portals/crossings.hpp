// Going through a portal takes three waypoint calls: the screen takes its colour, the rig jumps to the mouth of the
// portal at the far side, facing it, and a walk leads out from there. One row says all three.
#pragma once

#include <optional>

#include "dispatcher/area.hpp"

namespace quendral {

/// In the space of the rig's carrier. It is the mouth of the portal at which the walk out begins
/// (tests/world/portals_test.cpp).
struct Landing {
    double yaw;
    Vec3 position;
};

struct Crossing {
    Names at;
    Test when;
    std::string_view colour;
    std::optional<Landing> landing;
    std::string_view landingPose;  ///< The object whose pose the rig takes instead.
    Action jumped;
    Action first;  ///< Before the walk out.
    Walk walk;     ///< Without a destination there is none.
};

/// The first row that holds for the portal at hand is the one crossed.
const std::vector<Crossing>& allCrossings();

}  // namespace quendral
