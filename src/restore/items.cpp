// Brings every item back: into its cell, to its place, or out of sight.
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

/// A slot's state outlives the scene, but the rig's selected cell does not, so no selection is carried over.
void restoreSlots() {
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
