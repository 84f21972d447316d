/*
 * Moves items between places and cells while keeping the cell's text, the save record, the slot's
 * flag and the object in the scene in step. Flights start in pickUp() or sendOut(), which change
 * the cell at once and the slot's flag 0.2 s later; useAt() is sendOut() aimed at a place.
 * layItem(), giveItem() and removeItem() skip the flight and go through withdraw(), which takes
 * the item out of wherever it was. pickUp() and sendOut() check nothing themselves: they count on
 * canPickUp() or on a selected item.
 */
#include "aids/items/carrying.hpp"

#include <algorithm>

#include "aids/items/inventory_button.hpp"
#include "aids/items/item_looks.hpp"
#include "aids/items/item_manager.hpp"
#include "aids/items/item_rows.hpp"
#include "controller/rotate_cam.hpp"
#include "controller/save_manager.hpp"
#include "platform/physics/collider.hpp"
#include "platform/scene/engine.hpp"

namespace quendral {
namespace {

/// A slot's flag follows 0.2 s late; after a shorter flight the next item could be sent into the same cell.
constexpr double shortestPickUp = 0.25;

// A pickaxe in cell 2 takes the pose of "cell2PositionPickaxe". The family's number is the index,
// so a new family needs its suffix at the same position.
Object& cellTarget(const Item& item, int cell) {
    // In the order of Family.
    constexpr std::string_view suffixes[] = {"",         "ZoneCrystal",  "Activator", "AfterBridgeCrystals",
                                             "Pickaxe",  "ElectroBall",  "Stair",     "Arrow",
                                             "SaveCard", "TeleportCard", "End"};
    return thing(("cell" + std::to_string(cell) + "Position").append(suffixes[static_cast<int>(item.family)]));
}

void fillCell(const Item& item, int cell) {
    cellItem(cell) = item.id;
    cellPending(cell) = item.kept != Item::Kept::Nothing;
}

void emptyCell(int cell) {
    cellItem(cell) = noItem;
    cellPending(cell) = false;
}

void recordLeaving(const Item& item, int cell, std::string_view place) {
    ItemRecord& record = item.record();
    record.pending = true;
    record.movedFrom = cell;
    record.place = place;
    record.used = item.kept == Item::Kept::Use;
    if (item.family == Family::Arrow) progress().saveDungeonObjects = progress().nurseryArrowUsed = true;
}

/// Gives the cell that it leaves, or 0.
int withdraw(const Item& item) {
    ItemManager::land(item);
    item.picked() = false;
    const int cell = cellOf(item);
    if (cell == 0) {
        // In no cell, so it may lie at a place. The record still names that place, which is why
        // callers overwrite the record only after this has run.
        for (const Place& place : allPlaces()) {
            if (place.items.has(item.id) && place.storedName == item.record().place) place.setFree(true);
        }
        return 0;
    }
    if (rig().selectedCell == cell) dropSelection();
    emptyCell(cell);
    // Also cancels a delayed "true" from a pick-up just begun, which would mark the emptied slot
    // as full.
    setItemPickedNow(cell, false);
    inventoryGlow(cell).play("InventoryGlowDisable");
    return cell;
}

}  // namespace

void TakeIntoInventory(const Item& item) {
    Object& object = item.object();
    item.picked() = true;
    object.setParent(rig().InventoryCanvas.get());
    object.setActive(true);
    object.get<Collider>().setEnabled(false);
}

void PutInCell(const Item& item, int cell) {
    const Object& target = cellTarget(item, cell);
    rig().fixedWhichSell = cell;
    PlayAtEnd(inventoryGlow(cell), "InventoryGlowEnable");
    item.object().takePose(target);
    item.object().setLocalScale(target.localScale());
}

void putDown(const Item& item, const Place& place) {
    Object& object = item.object();
    item.record().place = place.storedName;
    place.setFree(false);
    object.name = place.nameOf(item);
    object.setParent(&place.holder());
    PutAtPlace(object, thing(place.target));
    object.setActive(true);
    object.get<Collider>().setEnabled(true);
    showLying(item, place);
}

bool cellsFull(const Item& item) {
    return !rig().emptySlot && !item.picked() && !instance<ItemManager>().itemIsPicking;
}

bool canPickUp(const Item& item) {
    // whichCell is the first free cell, so this item can be taken only while cell 1 is free.
    if (item.family == Family::LastEngine && rig().whichCell != 1) return false;
    return rig().emptySlot && !item.picked() && !instance<ItemManager>().itemIsPicking;
}

void pickUp(const Item& item, const Place* from, double speed) {
    RotateCam& player = rig();
    const int cell = player.whichCell;
    if (from) from->setFree(true);
    if (from && from->forgetsWhenTaken) item.record().pending = false;
    player.animEnded = false;
    player.fixedWhichSell = cell;
    player.PlaySomeSound("pickUp");
    TakeIntoInventory(item);
    showTaken(item, from);
    fillCell(item, cell);
    Object& target = cellTarget(item, cell);
    const double distance = glm::distance(item.object().position(), target.position());
    // The cap stretches short flights to 0.25 s: over a distance of 2 the speed is at most 8, so a
    // requested 10 becomes 8 and a requested 4 stays 4.
    ItemManager::PickUpAnItem(item, target, std::min(speed, distance / shortestPickUp));
    setItemPickedSoon(cell, true);
}

const Item* selectedItem() {
    const int cell = rig().selectedCell;
    return cell >= 1 && cell <= cellCount ? findItem(cellItem(cell)) : nullptr;
}

void useAt(const Item& item, const Place& place, double speed, Action arrived) {
    place.setFree(false);
    showUsed(item, place);
    sendOut(item, thing(place.target), place.holder(), place.nameOf(item), speed, std::move(arrived));
    // sendOut() has just recorded an empty place, so the name must be written after it.
    item.record().place = place.storedName;
}

void sendOut(const Item& item, Object& target, Object& parent, std::string name, double speed, Action arrived) {
    RotateCam& player = rig();
    const int cell = player.selectedCell;
    player.fixedWhichSell = cell;
    player.animEnded = false;
    recordLeaving(item, cell, {});
    if (item.kept == Item::Kept::Use) item.picked() = false;
    emptyCell(cell);
    item.object().name = std::move(name);
    item.object().setParent(&parent);
    ItemManager::UseItem(item, target, speed, std::move(arrived));
    // This can reset selectedCell to 0, hence the copy taken at the top.
    dropSelection();
    setItemPickedSoon(cell, false);
}

void layItem(const Item& item, std::string_view placeName) {
    const Place* place = findPlace(placeName, item);
    if (!place) return reportFault(item.key(" has no place '").append(placeName) + "'");
    // withdraw() runs as an argument, before recordLeaving() replaces the place name that it
    // searches for.
    recordLeaving(item, withdraw(item), place->storedName);
    putDown(item, *place);
}

void giveItem(const Item& item, int cell) {
    // Frees the old cell or place first. What the new cell held is overwritten without a check,
    // and no departure is recorded.
    withdraw(item);
    TakeIntoInventory(item);
    showHeld(item);
    fillCell(item, cell);
    PutInCell(item, cell);
    setItemPickedSoon(cell, true);
    const auto& flights = instance<ItemManager>();
    rig().animEnded = !flights.realEnableOrDisable && !flights.realUseEnableOrDisable;
}

void removeItem(const Item& item, std::string_view fate) {
    // The fate is stored in the record where a place's name would stand.
    recordLeaving(item, withdraw(item), fate);
    item.object().setActive(false);
}

}  // namespace quendral
