// The cabin that goes down through the dungeon. Each ride burns one electro ball, and there is no way up.
#pragma once

#include <string_view>

namespace quendral {

/// Its door is open. Every walk out of the cabin asks this.
bool cabinAtRest();

/// Sets its power together with the lamps and the screen that show it.
void setCabinPower(bool powered);

/// A ball has been put into the socket.
void chargeCabin();

/// Stands it at the floor of that viewpoint, as if it had been ridden there.
void showCabinAt(std::string_view floor);

/// The game goes on from one of the dungeon's save machines, so the first ride is long over.
bool resumesInDungeon();

}  // namespace quendral
