// The things that the player can carry, and the five cells that hold them. item_rows.hpp says how a zone uses them.
#pragma once

#include <span>
#include <string>

#include "controller/stage.hpp"

namespace quendral {

inline constexpr int cellCount = 5;
inline constexpr std::string_view noItem = "null";

/// Items of one family look alike and share their pose in a cell.
enum class Family {
    Diamond,
    ZoneCrystal,
    Activator,
    Crystal,
    Pickaxe,
    Ball,
    Stair,
    Arrow,
    SaveCard,
    TeleportCard,
    LastEngine
};

/// What the next save will say of an item that has left the inventory.
struct ItemRecord {
    bool pending = false;
    std::string place;  ///< Also the live answer to where it was last put.
    int movedFrom = 0;
    bool used = false;  ///< Cards only.
};

struct Item {
    /// What the store keeps of it.
    enum class Kept { Place, Use, CellOnly, Nothing };

    std::string_view id;
    Family family;
    Kept kept;
    std::string_view stem;        ///< It is named "stem(Place)" once it has been put somewhere.
    std::string_view homeName;    ///< Its name until it is first taken.
    std::string_view startPlace;  ///< What a fresh save says of its place.
    std::string_view achievement;
    bool hasStartKeys = true;

    bool is(const Names& ids) const { return ids.has(id); }
    Object& object() const;
    Animator& animator() const;

    /// In a cell, or on its way into or out of one.
    bool& picked() const;
    ItemRecord& record() const;
    /// Takes a place's stored name.
    bool liesAt(const Names& places) const { return !picked() && places.has(record().place); }
    /// Tells a diamond or a crystal how brightly to shine: its animator's "whatPosition".
    void shine(int whatPosition) const;

    std::string key(std::string_view suffix) const;  ///< Its id followed by that.
    std::string positionKey() const;
    std::string objectId() const;
};

std::span<const Item> allItems();
const Item* findItem(std::string_view id);
/// An unknown id is a reported fault.
const Item& itemOf(std::string_view id);

/// The id of the item in a cell from 1 to 5, or "null".
std::string& cellItem(int cell);
/// An item has entered the cell since the last save.
bool& cellPending(int cell);
int cellOf(const Item& item);  ///< 0 when none holds it.
int itemsHeld();

inline std::string cellFlagKey(int cell) { return "ItemPicked" + std::to_string(cell); }
inline std::string cellItemKey(int cell) { return std::to_string(cell) + "CellItem"; }

}  // namespace quendral
