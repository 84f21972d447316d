// An item whose home or place is not in the running scene is simply hidden, so a misspelt one would go unnoticed.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include <gmock/gmock.h>

#include "aids/items/item_rows.hpp"
#include "game_fixture.hpp"
#include "platform/loading/project.hpp"
#include "platform/scene/engine.hpp"
#include "platform/storage/store.hpp"
#include "platform/storage/temporary_folder.hpp"

namespace quendral {
namespace {

// Every id starts out as missing and is struck off by the first scene that has it, so an id passes
// if it turns up in one scene of the six, whichever that is. The set folds together ids that
// several rows share.
TEST(Items, EveryHomePlaceAndReceptacleIsInSomeScene) {
    std::set<std::string> missing;
    for (const Place& place : allPlaces()) missing.insert(place.target);
    for (const Find& find : allItemRows().finds) missing.insert("Home_" + std::string(find.item));
    for (const Socket& socket : allItemRows().sockets) {
        // A socket may have no tap; an empty string names nothing to look for.
        if (!socket.tap.empty()) missing.emplace(socket.tap);
    }

    const TemporaryFolder data;
    Engine game({.worldFolder = defaultWorldFolder(), .dataFolder = data.path()});
    for (int gameScene = 1; gameScene <= 6; ++gameScene) {
        game.loadSceneNow(gameScene);
        // Looks only in the scene just loaded, so it has to run after each load. What an earlier
        // scene struck off stays off.
        std::erase_if(missing, [](const std::string& id) { return findNamed(id) != nullptr; });
    }
    // Compared with an empty set, not just tested for emptiness, so that a failure prints the ids
    // left over.
    EXPECT_EQ(missing, std::set<std::string>{});
}

// Each case damages a save that holds the red diamond in cell 1 and the activator in cell 2.
TEST_F(RealGame, ADamagedInventoryIsPutRightAndThePlayerIsTold) {
    const struct {
        const char* damage;
        // Runs on the complete sound save, just before the scene loads, so each case differs from
        // it by this one change.
        std::function<void()> apply;
        // What each cell holds after the load, in order, with "null" for an empty one. A cell's
        // name can make an item held: blueDiemond named in cell 3 stays there. A picked flag alone
        // cannot: blueDiemond with no cell is dropped.
        std::vector<std::string> cells;
    } cases[] = {
        {"nothing", [] {}, {"redDiamond", "activator", "null", "null", "null"}},
        {"cell 1 names the other item",
         [] { store().setString("1CellItem", "activator"); },
         {"redDiamond", "activator", "null", "null", "null"}},
        {"cell 1 holds nonsense",
         [] { store().setString("1CellItem", "nonsense {} %s"); },
         {"redDiamond", "activator", "null", "null", "null"}},
        {"cell 1 is blank",
         [] { store().setString("1CellItem", ""); },
         {"redDiamond", "activator", "null", "null", "null"}},
        {"cell 3 names an item that is not held",
         [] { store().setString("3CellItem", "blueDiemond"); },
         {"redDiamond", "activator", "blueDiemond", "null", "null"}},
        {"an item's cell is another's",
         [] { store().setInt("activatorCell", 1); },
         {"redDiamond", "activator", "null", "null", "null"}},
        {"a held item's cell is off the end",
         [] { store().setInt("redDiamondCell", 9); },
         {"redDiamond", "activator", "null", "null", "null"}},
        {"an item held by no cell",
         [] { store().setBool("blueDiemondPicked", true); },
         {"redDiamond", "activator", "null", "null", "null"}},
    };
    for (const auto& row : cases) {
        // The cases share one game and one store, so what the last case left, such as blueDiemond
        // in cell 3, would otherwise carry over.
        store().deleteAll();
        // The save states each holding from both sides: the cell has a flag and an item's name,
        // the item a picked flag and a cell number. Each damage sets one side against the other.
        for (const auto& [key, value] :
             std::vector<std::pair<std::string, Value>>{{"FirstTime", false},
                                                        {"FTHints", false},
                                                        {"PlayerPositionSave", "CrossroadSave"},
                                                        {"ItemPicked1", true},
                                                        {"1CellItem", "redDiamond"},
                                                        {"redDiamondPicked", true},
                                                        {"redDiamondCell", 1},
                                                        {"ItemPicked2", true},
                                                        {"2CellItem", "activator"},
                                                        {"activatorPicked", true},
                                                        {"activatorCell", 2}}) {
            store().set(key, value);
        }
        row.apply();
        // Clears what was queued before the load, so that the messages read below come from
        // restoring this save.
        store().takeMessages();
        game.loadSceneNow(1);
        game.step();

        std::vector<std::string> cells;
        for (int cell = 1; cell <= cellCount; ++cell) {
            cells.push_back(cellItem(cell));
            const Item* item = findItem(cellItem(cell));
            // An empty cell may give no item, hence the null check; a cell that names an item must
            // find it picked.
            EXPECT_EQ(item && item->picked(), cellItem(cell) != noItem) << row.damage << ", cell " << cell;
            EXPECT_EQ(store().getBool(cellFlagKey(cell)), cellItem(cell) != noItem) << row.damage;
        }
        EXPECT_EQ(cells, row.cells) << row.damage;
        // The same agreement from the items' side: a picked item stands in exactly one cell, which
        // also catches a flag left on with no cell.
        for (const Item& item : allItems()) {
            EXPECT_EQ(item.picked(), std::ranges::count(cells, item.id) == 1) << row.damage << ", " << item.id;
        }
        const auto told = store().takeMessages();
        // Made a string because `damage` is a char pointer, and == on two of those compares
        // addresses.
        if (row.damage == std::string("nothing")) {
            EXPECT_THAT(told, testing::IsEmpty());
        } else {
            // One message that includes this text is enough, so it may go on to name more, as when
            // cell 3 is filled too.
            EXPECT_THAT(told, testing::Contains(testing::HasSubstr("redDiamond in cell 1, activator in cell 2")))
                << row.damage;
        }
    }
}

}  // namespace
}  // namespace quendral
