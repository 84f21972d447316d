// What an item's own animator and layer do as it is carried about.
#pragma once

#include "aids/items/place.hpp"

namespace quendral {

void showTaken(const Item& item, const Place* from);  ///< No place for its home.
void showUsed(const Item& item, const Place& to);
void showArrived(const Item& item);

// At each step of a flight, with the share of the way that is behind it.
void showPickUpFlight(const Item& item, double progress);
void showUseFlight(const Item& item, double progress);

// The same without the motion, for an item that is simply there.
void showHeld(const Item& item);
void showLying(const Item& item, const Place& place);

}  // namespace quendral
