// Where items can be put. The table in place.cpp says which items each place takes.
#pragma once

#include "aids/items/item.hpp"

namespace quendral {

struct Place {
    std::string_view name;  ///< As in "Activator(BridgeUp)".
    Names items;
    std::string target;             ///< The id of the object whose pose and size the item takes.
    std::string_view freeFlag;      ///< None where each item has a spot of its own.
    bool forgetsWhenTaken = false;  ///< Taking the item back withdraws its pending record.
    std::string storedName;         ///< By default its name.
    std::string objectName;         ///< By default "stem(name)".
    std::string_view parent;        ///< By default the target.

    std::string nameOf(const Item& item) const;
    Object& holder() const;  ///< The parent of an item that lies here.
    bool isFree() const;
    void setFree(bool free) const;
};

std::span<const Place> allPlaces();
/// The place of that name which takes the item, or null.
const Place* findPlace(std::string_view name, const Item& item);

/// The rig's flag of a place such as "BridgeUp".
bool& placeFree(std::string_view name);

/// Gives an object a place's position, rotation and size.
void PutAtPlace(Object& object, const Object& place);

}  // namespace quendral
