// What the walks among the portals have in common.
#pragma once

#include "dispatcher/area.hpp"

namespace quendral {

inline WalkDefaults portalWalkDefaults() {
    return {.events = "simpleEventListTo", .backEvents = "simpleEventToColliderWithoutChange", .steps = "Dirt"};
}

/// Along "Path_" + way into a portal's mouth, where its crossing takes over.
inline Walk intoPortal(std::string_view way, std::string to = {}, unsigned flags = 0) {
    return {.to = std::move(to),
            .path = std::string("Path_").append(way),
            .look = std::string("WayPoint_").append(way),
            .events = "simpleEventListInPortal",
            .flags = flags};
}

/// Up to something that is worked by hand, which waits for the arrival.
inline Walk toFitting(unsigned flags = 0, Limits limits = {}) {
    return {.events = "simpleEventListToItemsAllow", .limits = limits, .flags = flags | NoItems};
}

}  // namespace quendral
