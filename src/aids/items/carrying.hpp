// The moves of an item between the world and a cell, with all their bookkeeping.
#pragma once

#include "aids/items/place.hpp"

namespace quendral {

/// A cell is free and nothing is on its way into one.
bool canPickUp(const Item& item);
/// It lies out of the cells and nothing is on its way into one, but no cell is free.
bool cellsFull(const Item& item);
/// Flies it into the first free cell.
void pickUp(const Item& item, const Place* from, double speed);

const Item* selectedItem();
/// Both fly the selected item out of its cell.
void useAt(const Item& item, const Place& place, double speed, Action arrived);
void sendOut(const Item& item, Object& target, Object& parent, std::string name, double speed, Action arrived = {});

// These only pose the item and set what the running scene knows of it; they record nothing for a save.
void TakeIntoInventory(const Item& item);
void PutInCell(const Item& item, int cell);
void putDown(const Item& item, const Place& place);

}  // namespace quendral
