// Four pickaxes in four stone slots, in any order, take down the force field around the red diamond.
#include <algorithm>

#include "aids/hints/hint_manager.hpp"
#include "aids/items/item_manager.hpp"
#include "aids/items/item_rows.hpp"
#include "dispatcher/buttons.hpp"
#include "platform/drawing/renderer.hpp"
#include "platform/scene/classes.hpp"
#include "puzzles/cave/mountain_cave.hpp"
#include "restore/restore.hpp"

namespace quendral {
namespace {

struct Slot {
    std::string_view place;
    std::string_view receptacle;
    std::string_view screen;
    std::string_view pickaxe;  ///< The one that the drone puts there.
};

constexpr Slot slots[] = {
    {"FirstPickaxe", "RP_PickaxeToFirstPickaxe", "pickaxeMazeScreen1", "dungeonPickaxe"},
    {"SecondPickaxe", "RP_PickaxeToSecondPickaxe", "pickaxeMazeScreen2", "mountainCaveSecondStonePickaxe"},
    {"ThirdPickaxe", "RP_PickaxeToThirdPickaxe", "pickaxeMazeScreen3", "mountainCaveStonePickaxe"},
    {"FourthPickaxe", "RP_PickaxeToFourthPickaxe", "pickaxeMazeScreen4", "mountainCaveTunnelPickaxe"},
};

// The time is handed on to lowerForceField(): 0 for a win in play, 1 for a load that finds the
// puzzle solved.
void showSolved(double fieldTime) {
    lowerForceField("redDiamondForceFieldAnim", fieldTime);
    setMaterial("redDiamondEnergyInfo", "energyDiamondMaterial");
    cave().pickaxeMazeCompleted = true;
}

void PickaxeMazeCompleted() {
    completePuzzle("RedDiamondMaze");
    showSolved(0);
    progress().saveMountainCaveObjects = savedFlag("RedDiamondMaze") = true;
}

// Progress starts at 1 and moves by one each way, so a slot must be counted once when filled and
// once when emptied. Two pickaxes in place give 3, and the bar is handed that same number.
void count(const Slot& slot, bool filled) {
    animator(slot.screen).setBool("activate", filled);
    cave().pickaxeMazeProgress += filled ? 1 : -1;
    RotateCam::ProgressBar(named<Renderer>("redDiamondProgressBar"), cave().pickaxeMazeProgress);
}

// For a pickaxe that newly arrives, by hand or through fetchPickaxe(). With four slots the last
// one raises progress from 4 to 5, the first value above 4, and that wins.
void fill(const Slot& slot) {
    count(slot, true);
    if (cave().pickaxeMazeProgress > std::ssize(slots)) PickaxeMazeCompleted();
}

bool isFree(const Slot& slot) { return placeFree(slot.place); }

/// Brings the slot's own pickaxe there, or to another free one, unless it is held or already in a slot.
void fetchPickaxe(const Slot& own) {
    const Item& pickaxe = itemOf(own.pickaxe);
    const bool slotted = std::ranges::any_of(slots, [&](const Slot& slot) { return pickaxe.liesAt(slot.place); });
    // The own slot is preferred, then the first free one. If the third slot's pickaxe stands in
    // the first slot, the dungeon's goes to the second, the second slot's own goes to the third,
    // and the one already standing is passed over, so all four still fit.
    const Slot* slot = isFree(own) ? &own : std::ranges::find_if(slots, isFree);
    // With no slot free, find_if returns std::end(slots), which has to be ruled out before
    // slot->place is read.
    if (pickaxe.picked() || slotted || slot == std::end(slots)) return;
    layItem(pickaxe, slot->place);
    fill(*slot);
}

void withdrawBeam() {
    animator("redBeam").setBool("end", true);
    animator("redSensors").setBool("end", true);
}

const ItemsEntry items([] {
    ItemRows rows{.finds = {
                      {.item = "mountainCaveStonePickaxe", .at = "T_MountainCaveSecondPart", .speed = 25},
                      {.item = "mountainCaveSecondStonePickaxe", .at = "T_MountainCaveCrystalKinds", .speed = 25},
                      {.item = "mountainCaveTunnelPickaxe", .at = "T_MountainCaveMines", .speed = 25},
                      {.item = "redDiamond",
                       .at = "T_RedDiamondLocation",
                       .speed = 25,
                       .when = [] { return cave().pickaxeMazeCompleted; },
                       .taken = withdrawBeam},
                  }};
    // An arriving pickaxe goes through fill() and can win, while a restored one is only counted,
    // since the RestoreEntry below shows a saved win. After the win takeWhen refuses to give a
    // pickaxe back, so this path cannot lower the count again. The lambdas may refer to the slots
    // because the array is static.
    for (const Slot& slot : slots) {
        rows.sockets.push_back({.tap = slot.receptacle,
                                .place = slot.place,
                                .at = "T_MountainCavePickaxeMaze",
                                .arrived = [&slot](const Item&) { fill(slot); },
                                .takeSpeed = 25,
                                .takeWhen = [](const Item&) { return !cave().pickaxeMazeCompleted; },
                                .taken = [&slot](const Item&) { count(slot, false); },
                                .restored = [&slot](const Item&) { count(slot, true); }});
    }
    return rows;
});

const AreaEntry puzzle([] {
    return Area{.scenes = "Base",
                .zone = "MountainCave",
                .taps = {forceFieldRule("RedDiamondForceField", "T_RedDiamondLocation", "redDiamondForceFieldAnim")},
                .onCreate = [] { animator("pickaxeMazeScreen5").setBool("activate", true); },
                // Whoever comes up by the exit lift can never return to where the dungeon's pickaxe lies.
                .onFirstFrame =
                    [] {
                        // Repeating this on a later load changes nothing once the pickaxe is held
                        // or stands in a slot.
                        if (checkpoint() == "PortalsExitElevator") fetchPickaxe(slots[0]);
                    }};
});

const QuickSolutionEntry quickSolution("RedDiamondMaze", [] {
    // The win is not declared here but comes from fill() when the fourth slot is taken. A pickaxe
    // that the player holds is skipped, so the puzzle may stay open with some slots filled, and
    // the cave's objects are marked for saving in either case.
    for (const Slot& slot : slots) fetchPickaxe(slot);
    progress().saveMountainCaveObjects = true;
});

const RestoreEntry field(RestorePhase::BaseWorld, "Base", [] {
    if (savedBefore("RedDiamondMaze")) showSolved(1);
});

EXTEND(ItemManager) { type.operation("PickaxeMazeCompleted", PickaxeMazeCompleted); }

}  // namespace
}  // namespace quendral
