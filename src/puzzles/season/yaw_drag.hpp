// Turns an object about the upright by as much as a finger moves across the screen.
#pragma once

#include <string_view>

#include "platform/scene/component.hpp"

namespace quendral {

/// The phases of a lone finger; with two on the screen neither holds.
bool loneFingerLifted();
bool loneFingerMovedAt(std::string_view viewpoint);

/// The first move of a drag carries the touch's slop, so it only takes hold of the object.
void turnWithFinger(Object& object, double sensitivity, bool& firstTime);

}  // namespace quendral
