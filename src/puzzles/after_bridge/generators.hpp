// The three generators. Each charges the crystal of its own colour, once a laser puzzle has given it power.
#pragma once

#include "aids/items/item.hpp"

namespace quendral {

/// The purple crystal always is.
bool charged(const Item& crystal);
void restoreCharges();

}  // namespace quendral
