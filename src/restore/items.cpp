// Brings every item back: into its cell, to its place, or out of sight.
#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "aids/items/carrying.hpp"
#include "aids/items/inventory_button.hpp"
#include "aids/items/item_looks.hpp"
#include "aids/items/item_rows.hpp"
#include "controller/rotate_cam.hpp"
#include "platform/storage/store.hpp"
#include "restore/restore.hpp"

namespace quendral {
namespace {

void writeStartValues() {
    for (int cell = 1; cell <= cellCount; ++cell) {
        startValue(cellFlagKey(cell), false);
        startValue(cellItemKey(cell), noItem);
    }
    for (const Item& item : allItems()) {
        if (!item.startPlace.empty()) startValue(item.positionKey(), item.startPlace);
        if (item.kept == Item::Kept::Use) startValue(item.key("Used"), false);
        if (!item.hasStartKeys) continue;
        startValue(item.key("Picked"), false);
        startValue(item.key("Cell"), 0);
    }
}

bool fitsIn(const Item& item, int cell) {
    return cell >= 1 && cell <= (item.family == Family::LastEngine ? 1 : cellCount);
}

/// The cells and the items each say where the items are. In a damaged save they can disagree, so that an item
/// shows in a cell that holds another, or in two cells. An item is held if a cell names it, or if it says so itself
/// and gives a cell. Each gets one cell: first one that both agree on, then one that names it, then its own, then
/// any that is free.
std::vector<const Item*> heldByCell() {
    std::vector<const Item*> named(cellCount + 1, nullptr);
    std::vector<const Item*> held;
    for (int cell = 1; cell <= cellCount; ++cell) {
        const Item* item = findItem(store().getString(cellItemKey(cell)));
        if (item && item->kept != Item::Kept::Nothing && fitsIn(*item, cell)) named[cell] = item;
    }
    for (const Item& item : allItems()) {
        const bool claimed = std::ranges::find(named, &item) != named.end();
        const bool saysHeld = stored(item.key("Picked")) && fitsIn(item, store().getInt(item.key("Cell")));
        if (item.kept != Item::Kept::Nothing && (claimed || saysHeld)) held.push_back(&item);
    }

    std::vector<const Item*> cells(cellCount + 1, nullptr);
    std::vector<const Item*> placed;
    const auto place = [&](const Item& item, int cell) {
        if (!fitsIn(item, cell) || cells[cell] || std::ranges::find(placed, &item) != placed.end()) return;
        cells[cell] = &item;
        placed.push_back(&item);
    };
    for (const Item* item : held) {
        const int own = store().getInt(item->key("Cell"));
        if (fitsIn(*item, own) && named[own] == item) place(*item, own);
    }
    for (int cell = 1; cell <= cellCount; ++cell) {
        if (named[cell]) place(*named[cell], cell);
    }
    for (const Item* item : held) place(*item, store().getInt(item->key("Cell")));
    for (const Item* item : held) {
        for (int cell = 1; cell <= cellCount; ++cell) place(*item, cell);
    }
    return cells;
}

/// Writes the keys as they should have been, and tells the player if that changed any.
void repairInventory() {
    const std::vector<const Item*> cells = heldByCell();
    bool repaired = false;
    const auto write = [&repaired](const std::string& key, const Value& value) {
        const Value now = store().show(key);
        if (now.kind() == value.kind() && now.toString() == value.toString()) return;
        store().set(key, value);
        repaired = true;
    };
    std::string holds;
    std::string backInPlace;
    for (int cell = 1; cell <= cellCount; ++cell) {
        write(cellFlagKey(cell), cells[cell] != nullptr);
        write(cellItemKey(cell), std::string(cells[cell] ? cells[cell]->id : noItem));
        if (cells[cell]) holds += fmt::format("{}{} in cell {}", holds.empty() ? "" : ", ", cells[cell]->id, cell);
    }
    for (const Item& item : allItems()) {
        if (item.kept == Item::Kept::Nothing) continue;
        const auto cell = std::ranges::find(cells, &item);
        const bool held = cell != cells.end();
        if (!held && stored(item.key("Picked"))) backInPlace += fmt::format(" {} is back in its place.", item.id);
        if (held || store().has(item.key("Picked"))) write(item.key("Picked"), held);
        if (held) write(item.key("Cell"), static_cast<int>(cell - cells.begin()));
    }
    if (!repaired) return;
    store().tell(fmt::format("The saved inventory did not add up, so it has been put right. It holds {}.{}",
                             holds.empty() ? "nothing" : holds, backInPlace));
}

/// A slot's state outlives the scene, but the rig's selected cell does not, so no selection is carried over.
void restoreSlots() {
    repairInventory();
    for (int cell = 1; cell <= cellCount; ++cell) {
        slotState(cell) = {.itemPicked = stored(cellFlagKey(cell))};
        cellItem(cell) = store().getString(cellItemKey(cell));
    }
}

void restoreHeldItems() {
    for (const Item& item : allItems()) {
        if (item.kept == Item::Kept::Nothing || !stored(item.key("Picked"))) continue;
        rig().animEnded = true;
        TakeIntoInventory(item);
        showHeld(item);
        const int cell = store().getInt(item.key("Cell"));
        const int lastCell = item.family == Family::LastEngine ? 1 : cellCount;
        if (cell >= 1 && cell <= lastCell) PutInCell(item, cell);
    }
}

const Place* placeStoredAs(std::string_view name, const Item& item) {
    for (const Place& place : allPlaces()) {
        if (place.storedName == name && place.items.has(item.id)) return &place;
    }
    return nullptr;
}

/// A stored name that means nothing counts as the item's start.
const Place* storedPlace(const Item& item) {
    if (item.family == Family::Arrow) return stored("NurseryArrowUsed") ? findPlace("NurseryArrow", item) : nullptr;
    if (item.kept != Item::Kept::Place) return nullptr;
    const Place* place = placeStoredAs(store().getString(item.positionKey()), item);
    return place ? place : placeStoredAs(item.startPlace, item);
}

bool isGone(const Item& item) {
    const std::string position = item.kept == Item::Kept::Place ? store().getString(item.positionKey()) : "";
    return position == "Hide" || (position == "Destroyed" && !item.picked());
}

void restorePlace(const Item& item) {
    if (isGone(item)) return item.object().setActive(false);
    const Place* place = item.picked() ? nullptr : storedPlace(item);
    if (!place) return;
    if (!findNamed(place->target)) return item.object().setActive(false);
    putDown(item, *place);
    for (const Socket& socket : allItemRows().sockets) {
        if (socket.restored && socket.place == place->name && socket.items.anyOr(item.id)) return socket.restored(item);
    }
}

/// Some places show what they do only once earlier phases have restored their machines.
RestorePhase phaseOf(const Item& item) {
    if (item.family == Family::Ball) return RestorePhase::PillarsAndDungeon;
    const bool early = item.family == Family::Diamond || item.family == Family::Activator ||
                       item.family == Family::ZoneCrystal || item.is("purpleAfterBridge");
    return early ? RestorePhase::PlacedItems : RestorePhase::CrystalsAndTools;
}

RestoreEntry placesIn(RestorePhase phase) {
    return {phase, {}, [phase] {
                for (const Item& item : allItems()) {
                    if (phaseOf(item) == phase) restorePlace(item);
                }
            }};
}

void removeUsedCards() {
    for (const Item& item : allItems()) {
        if (item.kept == Item::Kept::Use && stored(item.key("Used"))) item.object().setActive(false);
    }
}

const RestoreEntry steps[] = {
    {RestorePhase::StartValues, {}, writeStartValues}, {RestorePhase::Slots, {}, restoreSlots},
    {RestorePhase::HeldItems, {}, restoreHeldItems},   placesIn(RestorePhase::PlacedItems),
    placesIn(RestorePhase::PillarsAndDungeon),         placesIn(RestorePhase::CrystalsAndTools),
    {RestorePhase::UsedCards, {}, removeUsedCards},
};

}  // namespace
}  // namespace quendral
