// The items' share of a save.
#include "aids/items/item.hpp"
#include "controller/save_manager.hpp"
#include "platform/storage/store.hpp"

namespace quendral {
namespace {

void saveRecords() {
    for (const Item& item : allItems()) {
        ItemRecord& record = item.record();
        if (!std::exchange(record.pending, false)) continue;
        record.movedFrom = 0;
        if (item.kept == Item::Kept::Place) store().setString(item.positionKey(), record.place);
        if (item.kept == Item::Kept::Use && record.used) store().setBool(item.key("Used"), true);
        if (item.kept != Item::Kept::Nothing) store().setBool(item.key("Picked"), false);
    }
}

/// Every cell is written from what it holds now: a list of changes since the last save can miss one.
void saveCells() {
    for (int cell = 1; cell <= cellCount; ++cell) {
        const Item* item = findItem(cellItem(cell));
        const bool kept = item && item->kept != Item::Kept::Nothing;
        cellPending(cell) = false;
        store().setBool(cellFlagKey(cell), kept);
        store().setString(cellItemKey(cell), kept ? item->id : noItem);
        if (!kept) continue;
        store().setBool(item->key("Picked"), true);
        store().setInt(item->key("Cell"), cell);
    }
    for (const Item& item : allItems()) {
        if (store().getBool(item.key("Picked")) && cellOf(item) == 0) store().setBool(item.key("Picked"), false);
    }
}

const SaveEntry items(SaveStep::Items, {}, [] {
    saveRecords();
    saveCells();
});

}  // namespace
}  // namespace quendral
