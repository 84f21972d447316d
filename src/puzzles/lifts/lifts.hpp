// The twelve lifts: their buttons, sounds and relays. The buttons answer by themselves in every zone.
//
// A zone stands a `lift` prefab in its world, switches the mover in the walks onto and off it, and gives each
// walk that leaves it `.when = liftAtRest`.
#pragma once

#include <string_view>

namespace quendral {

/// Switches the ElevatorMove with that id.
void enableLift(std::string_view mover, bool enabled = true);

/// False from the press that starts a ride until its end is reached, also while it is halted on the way.
bool liftAtRest();

void endLiftRide(std::string_view elevatorName);

}  // namespace quendral
