// The doors in the mountain open when a charged crystal stands in each of the door generator's four holders.
#pragma once

#include "aids/items/item.hpp"

namespace quendral {

// Each takes the animator of the holder's switch.
void countCrystal(const Item& crystal, std::string_view holderSwitch);
void uncountCrystal(const Item& crystal, std::string_view holderSwitch);
void recountCrystal(const Item& crystal, std::string_view holderSwitch);  ///< Silently, as the scene starts.

void showCaveDoorsOpen();

}  // namespace quendral
