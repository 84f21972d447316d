// Finds the place on the screen at which a finger meets an object or a control, or says why there is none.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/object.hpp"

namespace quendral {

struct Aim {
    /// From the most hopeless to success.
    enum Outcome { Untouchable, Inactive, SwitchedOff, Outside, TooSmall, Covered, Hidden, Found };

    Outcome outcome = Untouchable;
    std::string reason;
    Vec2 point{};
    bool turningMayHelp = false;

    bool found() const { return outcome == Found; }
};

/// With the view as it is.
Aim aimAt(const Object& target);
/// With the view turned as far towards it as the rig's limits allow. Leaves the view as it was.
Aim aimAfterTurning(const Object& target);

/// What the view must turn by to face a target that has a collider.
double turnTowards(const Object& target);

/// Sorted, and each once: what a finger can reach with the view turned within its limits, or as it is.
std::vector<std::string> tappableNames(bool withoutTurning);

}  // namespace quendral
