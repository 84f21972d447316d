// How a zone deals in items. It enters rows from src/dispatcher/zones/<zone>_items.cpp:
//
//     const ItemsEntry crossroad([] {
//         return ItemRows{
//             .finds = {{.item = "activator", .at = "T_ToTheLab", .speed = 15}},
//             .sockets = {{.tap = "RP_ActivatorToBridgeUp", .place = "BridgeUp", .at = "T_ToThePlatformActivator",
//                          .speed = 15, .used = [](const Item&) { ... },
//                          .takeSpeed = 15, .taken = [](const Item&) { ... },
//                          .restored = [](const Item&) { ... }}}};
//     });
//
// The rows' actions hold only what happens to the zone's own machines. Cells, picked and free flags, records, names,
// layers, colliders, flights, the items' own animators, the diamonds' achievements and putting items back after a
// load all follow from the tables of item.cpp and place.cpp. The rocks, the diamond holder and everything about save
// cards have their rows in this folder.
//
// In the world a zone places the prefabs `item_home` and `receptacle` (world/prefabs/items.yaml).
#pragma once

#include "aids/items/place.hpp"
#include "platform/scene/written.hpp"

namespace quendral {

using ItemAction = std::function<void(const Item&)>;
using ItemTest = std::function<bool(const Item&)>;

/// An item can be taken from its `item_home`.
struct Find {
    std::string_view item;
    Names at;
    double speed = 15;
    bool needsItemActions = true;
    Test when;
    Action taken;
};

/// A receptacle takes the selected item, if its place does.
struct Socket {
    std::string_view tap;
    std::string_view place;
    Names items;  ///< None for all that the place takes.
    Names at;     ///< None for anywhere.
    double speed = 15;
    bool needsItemActions = true;
    ItemTest when;
    ItemAction refused;  ///< Only `when` stood in the way.
    ItemAction used;     ///< At the tap.
    ItemAction arrived;

    double takeSpeed = 0;  ///< Without one the item stays for good.
    ItemTest takeWhen;
    ItemAction taken;

    /// The scene starts with the item there, also on a fresh save. Diamonds, activators, season crystals and the
    /// purple crystal come in RestorePhase::PlacedItems, the music ball in PillarsAndDungeon, the rest in
    /// CrystalsAndTools; all at order 0.
    ItemAction restored;
};

/// A receptacle that a zone's own tap rule answers, such as a save machine's card reader. Its row here lets a tap
/// from afar lead to it as to a socket.
struct Taker {
    std::string_view tap;
    Names at;
    ItemTest takes;
};

struct ItemRows {
    std::vector<Find> finds;
    std::vector<Socket> sockets;
    std::vector<Taker> takers;
};

class ItemsEntry {
public:
    /// Rows are taken as `Written` orders their entries.
    explicit ItemsEntry(ItemRows (*describe)(), std::source_location where = std::source_location::current());
};

const ItemRows& allItemRows();

/// Where a receptacle would take the item now: its collider's name and the viewpoints from which it does.
struct Receptacle {
    std::string_view tap;
    Names at;
};

/// The receptacles that would take the item now, from here or from elsewhere.
std::vector<Receptacle> receptaclesFor(const Item& item);

// For quick solutions and machines that move items by themselves. None of them runs a row's actions.

/// Puts an item at a place at once and records it for the next save, freeing its cell or its former place.
void layItem(const Item& item, std::string_view place);
/// Puts an item into a cell at once, freeing its place. It may be the item that is just arriving.
void giveItem(const Item& item, int cell);
/// Takes an item out of the game, freeing its cell or place, and records "Hide" or "Destroyed" as where it is.
void removeItem(const Item& item, std::string_view fate);

}  // namespace quendral
