/*
 * Holds the table of items and ties each row to its state by the row's index. What the running
 * scene knows, the picked flags, is an extension of RotateCam; the cells and the item records are
 * an extension of SaveManager. Item's accessors reach both, so callers can work with an Item
 * instead of field names. Those names are built here from the item's id, and its Kept decides
 * which of the record's fields are declared.
 */
#include "aids/items/item.hpp"

#include <algorithm>
#include <array>

#include "controller/rotate_cam.hpp"
#include "controller/save_manager.hpp"
#include "platform/scene/classes.hpp"
#include "platform/scene/engine.hpp"

namespace quendral {
namespace {

using enum Family;
using Kept = Item::Kept;

// Save cards differ only in their id and home name; the rest, the shared "UsedSave" included, is
// fixed here.
constexpr Item saveCard(std::string_view id, std::string_view homeName) {
    return {id, SaveCard, Kept::Use, "UsedSave", homeName};
}

// The order is the one in which they are put back after a load.
// clang-format off
constexpr Item items[] = {
    {"blueDiemond", Diamond, Kept::Place, "BlueDiamond", "Dimond(WrongRock)", "WrongRock", "achievement_blue_diamond"},
    {"activator", Activator, Kept::Place, "Activator", "Activator(LabEnter)", "LabEnter"},
    {"activatorInTemple", Activator, Kept::Place, "ActivatorInTemple", "ActivatorInTemple(TempleTable)", "TempleTable"},
    {"natureTeleportCard", TeleportCard, Kept::Use, "TeleportCardNature", "TeleportCardNature(Minigame)"},
    {"winterTeleportCard", TeleportCard, Kept::Use, "TeleportCardWinter", "TeleportCardWinter(SecondMinigame)"},
    {"dungeonPickaxe", Pickaxe, Kept::Place, "DungeonPickaxe", "DungeonPickaxe(DungeonDescent)", "DungeonDescent"},
    {"mountainCaveStonePickaxe", Pickaxe, Kept::Place, "MountainCaveStonePickaxe",
     "MountainCaveStonePickaxe(Stone)", "MountainCaveStone"},
    {"mountainCaveSecondStonePickaxe", Pickaxe, Kept::Place, "MountainCaveSecondStonePickaxe",
     "MountainCaveSecondStonePickaxe(CrystalKinds)", "CrystalKinds"},
    {"mountainCaveTunnelPickaxe", Pickaxe, Kept::Place, "MountainCaveTunnelPickaxe",
     "MountainCaveTunnelPickaxe(Mines)", "Mines"},
    {"electroBallMusic", Ball, Kept::Place, "ElectroBallMusic", "MusicElectroBall(MusicMaze)", "MusicMaze"},
    {"firstStair", Stair, Kept::Place, "FirstStair", "FirstStair"},
    {"secondStair", Stair, Kept::Place, "SecondStair", "SecondStair"},
    {"thirdStair", Stair, Kept::Place, "ThirdStair", "ThirdStair"},
    {"nurseryArrow", Arrow, Kept::CellOnly, "NurseryArrow", "NurseryArrow"},
    {"redDiamond", Diamond, Kept::Place, "RedDiamond", "RedDiamond(RedDiamond)", "RedDiamond",
     "achievement_red_diamond"},
    {"cyanDiamond", Diamond, Kept::Place, "CyanDiamond", "CyanDiamond(DiamondMachine)", "DiamondMachine",
     "achievement_cyan_diamond"},
    {"greenDiamond", Diamond, Kept::Place, "GreenDiamond", "GreenDiamond(GreenDiamond)", "GreenDiamond",
     "achievement_green_diamond"},
    {"yellowDiamond", Diamond, Kept::Place, "YellowDiamond", "YellowDiamond(PinkPortal)", "YellowDiamond",
     "achievement_yellow_diamond", false},
    {"purpleDiamond", Diamond, Kept::Place, "PurpleDiamond", "PurpleDiamond(PurpleDiamond)", "PurpleDiamond",
     "achievement_purple_diamond", false},
    {"orangeDiamond", Diamond, Kept::Place, "OrangeDiamond", "OrangeDiamond(OrangeDiamond)", "OrangeDiamond",
     "achievement_orange_diamond", false},
    {"natureZoneCrystal", ZoneCrystal, Kept::Place, "NatureCrystal", "NatureCrystal(NatureZone)", "NatureZone", "",
     false},
    {"winterZoneCrystal", ZoneCrystal, Kept::Place, "WinterCrystal", "WinterCrystal(WinterZone)", "NatureZone", "",
     false},
    saveCard("saveCardTemple", "SaveCardTemple(Temple)"),
    saveCard("saveCardAfterBridge", "SaveCardAfterBridge(BehindHouse)"),
    saveCard("saveCardPortalsExitElevator", "SaveCardPortalsExitElevator(PortalsExitElevator)"),
    saveCard("saveCardMountainCave", "SaveCardMountainCave(Cages)"),
    saveCard("saveCardStoryTunnel", "SaveCardStoryTunnel(StoryTunnel)"),
    saveCard("saveCardNursery", "SaveCardNursery(Nursery)"),
    saveCard("saveCardControlRoom", "SaveCardControlRoom(ControlRoom)"),
    saveCard("saveCardThreePortals", "SaveCardThreePortals(ThreePortals)"),
    saveCard("saveCardNatureZone", "SaveCardNatureZone(NatureZone)"),
    saveCard("saveCardWinterZone", "SaveCardWinterZone(WinterZone)"),
    saveCard("saveCardPortalsEndPart", "SaveCardPortalsEndPart(PortalsEndPart)"),
    {"redAfterBridge", Crystal, Kept::Place, "RedAfterBridge", "RedAfterBridge(GreenPower)", "GreenPower"},
    {"yellowAfterBridge", Crystal, Kept::Place, "YellowAfterBridge", "YellowAfterBridge(RedPower)", "RedPower"},
    {"purpleAfterBridge", Crystal, Kept::Place, "PurpleAfterBridge", "PurpleAfterBridge(Crystals4)", "Crystals4"},
    {"greenAfterBridge", Crystal, Kept::Place, "GreenAfterBridge", "GreenAfterBridge(YellowPower)", "YellowPower"},
    {"electroBallDungeon2", Ball, Kept::Nothing, "Dungeon2ElectroBall", "Dungeon2ElectroBall(Dungeon2)", "", "", false},
    {"electroBallDungeon3", Ball, Kept::Nothing, "Dungeon3ElectroBall", "Dungeon3ElectroBall(Dungeon3)", "", "", false},
    {"electroBallDungeon4", Ball, Kept::Nothing, "ElectroBallDungeon4", "Dungeon4ElectroBall(Nursery)", "", "", false},
    {"electroBallDungeon5", Ball, Kept::Nothing, "Dungeon5ElectroBall", "Dungeon5ElectroBall(ControlRoom)", "", "",
     false},
    {"lastEngine", LastEngine, Kept::CellOnly, "LastEngine", "LastEngine(LE)", "", "", false},
};
// clang-format on

std::size_t indexOf(const Item& item) { return &item - items; }

/// The blue diamond is spelt in three ways: "blueDiemond" in cells, "dimond" on the rig, "blueDiamond" in records.
std::string rigWord(const Item& item) { return std::string(item.is("blueDiemond") ? "dimond" : item.id); }
// For the blue diamond this leads to "blueDiamondPos", beside "dimondPicked" from rigWord(); the
// other items use their id in both.
std::string recordWord(const Item& item) { return std::string(item.is("blueDiemond") ? "blueDiamond" : item.id); }

// Needs a word of at least one letter. "cyanDiamond" becomes "CyanDiamond", giving the field
// "saveCyanDiamondPos".
std::string capitalised(std::string word) {
    word[0] = static_cast<char>(std::toupper(word[0]));
    return word;
}

class PickedItems : public Extension {
public:
    // Indexed by indexOf(), which subtracts addresses: an Item passed in must be the row itself,
    // since a copy lies outside the table and gives a meaningless index. The braces start every
    // flag as false.
    std::array<bool, std::size(items)> picked{};

    PickedItems() {
        for (const Item& item : items) declare(rigWord(item) + "Picked", picked[indexOf(item)]);
    }
};

// Declares only the fields that an item's Kept calls for. "cyanDiamond", kept by place, has
// cyanDiamondPos, saveCyanDiamondPos and cyanDiamondMovedFrom; "saveCardTemple", kept by use, has
// saveCardTempleUsed, saveSaveCardTemplePos and saveCardTempleMovedFrom; "nurseryArrow", kept by
// cell only, has just nurseryArrowMovedFrom; "electroBallDungeon2" has none.
class ItemRecords : public Extension {
public:
    std::array<std::string, cellCount> cells;
    std::array<bool, cellCount> pendingCells{};
    // Every item has a record, even one with no declared fields, so the moves can write to it
    // without asking what is kept.
    std::array<ItemRecord, std::size(items)> records;

    ItemRecords() {
        // itemsHeld() counts the cells that differ from noItem, so an empty cell must hold exactly
        // that text from the start.
        cells.fill(std::string(noItem));
        for (int index = 0; index < cellCount; ++index) {
            declare("CellItem" + std::to_string(index + 1), cells[index]);
            declare("saveCell" + std::to_string(index + 1) + "Item", pendingCells[index]);
        }
        for (const Item& item : items) declareRecord(item, records[indexOf(item)]);
    }

private:
    void declareRecord(const Item& item, ItemRecord& record) {
        const std::string word = recordWord(item);
        if (item.kept == Kept::Place) declare(word + "Pos", record.place);
        if (item.kept == Kept::Use) declare(word + "Used", record.used);
        if (item.kept == Kept::Place || item.kept == Kept::Use)
            declare("save" + capitalised(word) + "Pos", record.pending);
        if (item.kept != Kept::Nothing) declare(word + "MovedFrom", record.movedFrom);
    }
};

ItemRecords& records() { return progress().extension<ItemRecords>(); }

}  // namespace

// Looked up by name at each call: "dimondCollider" for the blue diamond, "activatorCollider" for
// the activator.
Object& Item::object() const { return thing(objectId()); }
Animator& Item::animator() const { return object().get<Animator>(); }
bool& Item::picked() const { return room<PickedItems>().picked[indexOf(*this)]; }
ItemRecord& Item::record() const { return records().records[indexOf(*this)]; }
void Item::shine(int whatPosition) const { animator().setInt("whatPosition", whatPosition); }

std::string Item::key(std::string_view suffix) const { return std::string(id).append(suffix); }
// Differs from the record's field: the blue diamond has "blueDiamondPosition" here and
// "blueDiamondPos" there.
std::string Item::positionKey() const { return recordWord(*this) + "Position"; }
std::string Item::objectId() const { return rigWord(*this) + "Collider"; }

std::span<const Item> allItems() { return items; }

// The match is exact and on the id: "blueDiemond" is found, "blueDiamond" gives null. A found
// pointer leads into the static table and stays valid.
const Item* findItem(std::string_view id) {
    const auto found = std::ranges::find(items, id, &Item::id);
    return found == std::end(items) ? nullptr : found;
}

const Item& itemOf(std::string_view id) {
    if (const Item* found = findItem(id)) return *found;
    reportFault("there is no item '" + std::string(id) + "'");
    // A reference cannot be null, so an unknown id is reported and answered with the last row,
    // lastEngine; a row added after it would become the answer instead.
    return items[std::size(items) - 1];
}

// Cells count from 1. at() throws for 0, the value that cellOf() gives for no cell, so test for
// that first.
std::string& cellItem(int cell) { return records().cells.at(cell - 1); }
bool& cellPending(int cell) { return records().pendingCells.at(cell - 1); }

int cellOf(const Item& item) {
    for (int cell = 1; cell <= cellCount; ++cell) {
        if (cellItem(cell) == item.id) return cell;
    }
    return 0;
}

// Counts the cells, not the slots' flags, so it does not lag 0.2 s behind a move. With three of
// the five cells at noItem it gives 2.
int itemsHeld() { return cellCount - static_cast<int>(std::ranges::count(records().cells, noItem)); }

// Item::picked() and records() rely on this registration and the next to find their extensions.
EXTEND(RotateCam) { type.extension<PickedItems>(); }
EXTEND(SaveManager) { type.extension<ItemRecords>(); }

}  // namespace quendral
