/*
 * Decides what a tap does with items by searching the rows that the zones have entered. ItemsEntry
 * objects register their describing functions, and allItemRows runs these once and joins the
 * results. A tap on an item tries to take it, first from its home and then from a socket; after
 * that the selected item is offered to whatever was tapped. In both searches the first row that
 * fits wins, so the order of the rows matters.
 */
#include "aids/items/item_rows.hpp"

#include "aids/items/carrying.hpp"
#include "aids/services/achievements.hpp"
#include "dispatcher/area.hpp"

namespace quendral {
namespace {

// A static inside the function is built at the first call, so entries in other files can register
// during start-up in any order.
WrittenTable<ItemRows (*)()>& descriptions() {
    static WrittenTable<ItemRows (*)()> list;
    return list;
}

template <class Row> bool inReach(const Row& row) {
    return row.at.anyOr(rig().lastCollider) && (rig().itemActionsAllowed || !row.needsItemActions);
}

// Null when the socket's own list leaves the item out or when no such place is found for it.
const Place* placeFor(const Socket& socket, const Item& item) {
    return socket.items.anyOr(item.id) ? findPlace(socket.place, item) : nullptr;
}

void take(const Item& item, const Place* from, double speed) {
    // An item put back where a fresh save has it counts as at its start again, so taking it from
    // there asks for the achievement too.
    const bool fromStart = !from || from->storedName == item.startPlace;
    if (fromStart && !item.achievement.empty()) unlockAchievement(item.achievement);
    pickUp(item, from, speed);
}

/// Takes the item if a row takes it from here, and says whether one does; `asking` only asks.
bool tryToTake(const Item& item, std::string_view name, bool asking = false) {
    for (const Find& find : allItemRows().finds) {
        // The tapped name tells where the item is: its home name fits only a Find, its name at a
        // place only that place's sockets.
        if (find.item != item.id || name != item.homeName || !inReach(find) || !holds(find.when)) continue;
        if (asking) return true;
        runIfAny(find.taken);
        take(item, nullptr, find.speed);
        return true;
    }
    for (const Socket& socket : allItemRows().sockets) {
        const Place* place = placeFor(socket, item);
        // A takeSpeed of 0 means that the socket never gives the item back.
        if (!place || socket.takeSpeed == 0 || name != place->nameOf(item) || !inReach(socket)) continue;
        if (socket.takeWhen && !socket.takeWhen(item)) continue;
        if (asking) return true;
        // The row's action runs before the pick-up starts, so it still finds the item recorded at
        // this place.
        if (socket.taken) socket.taken(item);
        take(item, place, socket.takeSpeed);
        return true;
    }
    return false;
}

/// A thing that would be taken with every cell full stays where it is, and all five rings flash red with a clunk.
void refuseFull() {
    // Played rather than triggered, so that taps in quick succession restart the flash instead of queueing more.
    for (int cell = 1; cell <= cellCount; ++cell) {
        animator("inventoryPickedItemGlow" + std::to_string(cell))
            .play(cell == rig().selectedCell ? "Refused" : "Full", 0, 0);
    }
    sound("inventoryTray").play();
}

void tryToUse(const Item& item, std::string_view receptacle) {
    for (const Socket& socket : allItemRows().sockets) {
        const Place* place = socket.tap == receptacle ? placeFor(socket, item) : nullptr;
        if (!place || !inReach(socket) || !place->isFree()) continue;
        if (socket.when && !socket.when(item)) {
            if (socket.refused) socket.refused(item);
            // A refusal does not end the search: a later row for the same receptacle may still
            // accept the item.
            continue;
        }
        if (socket.used) socket.used(item);
        // The action runs only when the flight ends, long after this call. Capturing the socket by
        // reference works because it lives in the static rows, which do not change once built.
        return useAt(item, *place, socket.speed, [&socket, &item] {
            if (socket.arrived) socket.arrived(item);
        });
    }
}

void answer(const Tap& tap) {
    if (rig().inMenu()) return;
    for (const Item& item : allItems()) {
        // Items are recognised by the tapped object itself, as their names change when they move.
        if (findNamed(item.objectId()) != tap.object.get()) continue;
        if (canPickUp(item)) {
            // With room in the cells the item is really taken. With full cells the same search
            // only asks, so the refusal flashes just for things that could otherwise be taken from
            // here.
            tryToTake(item, tap.name);
        } else if (cellsFull(item) && tryToTake(item, tap.name, true)) {
            refuseFull();
        }
    }
    if (const Item* item = selectedItem()) tryToUse(*item, tap.name);
}

const AreaEntry itemTaps([] { return Area{.otherTaps = answer}; });

}  // namespace

ItemsEntry::ItemsEntry(ItemRows (*describe)(), std::source_location where) { descriptions().enter(describe, where); }

// Neither the player's viewpoint nor a socket's `when` is consulted; `at` is handed on so that the
// caller can tell where the receptacle can be reached. Sockets without a tap name are passed over.
std::vector<Receptacle> receptaclesFor(const Item& item) {
    std::vector<Receptacle> found;
    for (const Socket& socket : allItemRows().sockets) {
        const Place* place = socket.tap.empty() ? nullptr : placeFor(socket, item);
        if (place && place->isFree()) found.push_back({socket.tap, socket.at});
    }
    for (const Taker& taker : allItemRows().takers) {
        if (taker.takes(item)) found.push_back({taker.tap, taker.at});
    }
    return found;
}

// Built at the first call and kept for good. An entry registered after that would not be seen, so
// nothing may ask for the rows before all entries exist.
const ItemRows& allItemRows() {
    static const ItemRows all = [] {
        ItemRows rows;
        for (const auto describe : descriptions()) {
            const ItemRows more = describe();
            rows.finds.insert(rows.finds.end(), more.finds.begin(), more.finds.end());
            rows.sockets.insert(rows.sockets.end(), more.sockets.begin(), more.sockets.end());
            rows.takers.insert(rows.takers.end(), more.takers.begin(), more.takers.end());
        }
        return rows;
    }();
    return all;
}

}  // namespace quendral
