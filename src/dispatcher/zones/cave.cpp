// The floor of the mountain cave, from its entrance to the final door.
#include "aids/items/item.hpp"
#include "dispatcher/area.hpp"
#include "platform/scene/classes.hpp"
#include "puzzles/cave/minigame.hpp"
#include "puzzles/cave/mountain_cave.hpp"
#include "puzzles/end_room/lava_ambience.hpp"

namespace quendral {
namespace {

// Lays out the cave floor as two tables, one of walks that a tap starts and one of walks that the
// back control starts, and registers them as one area with common defaults. Places form a chain
// from the entrance to the fourth part, with side branches that end at puzzles or views. Work done
// on the way into a branch, such as offering a minigame or brightening the diamonds, is undone by
// the first action of its way back. The walk through the final door has no way back in these
// tables.
constexpr auto keepsTap = "simpleEventToColliderWithoutChange";
constexpr auto keepsTapWithItems = "simpleEventToColliderWCHAndItemsAllow";
// Rows add further flags to this pair with |, so a change here reaches the walks in both
// directions.
constexpr unsigned roam = Rotate | CameraRoom;
// The way back from the mines, the controller and the third minigame ends with this view.
constexpr Limits alongTheCave{-115, -50, 23};
// The same arc as alongTheCave, written one full turn on: -115 + 360 = 245 and -50 + 360 = 310.
// Keep the two in step when one of them changes.
constexpr Limits alongTheCaveWide{245, 310, 23, true};

/// The diamonds in the door's controllers shine brightly only for a player who stands before them.
void shineInControllers(int whatPosition) {
    // The walk to the controller passes 1 and the way back from it passes 6, so the same loop
    // serves for both brightening and dimming.
    for (const auto* id : {"blueDiemond", "redDiamond"}) {
        const Item& diamond = itemOf(id);
        // A diamond that lies in neither controller is skipped and keeps the shine it has.
        if (diamond.liesAt({"MountainCaveLeftController", "MountainCaveRightController"})) diamond.shine(whatPosition);
    }
}

// Runs as the first action of the walk through the final door, so the lava starts to fade in and
// the raycast setting changes before the player arrives.
void enterEndPart() {
    fadeForkLavaIn();
    rig().raycastCheckOptimization = "GameEndPart";
}

// Each row leads from one place to the next, so a new place needs a row whose from is already
// reachable. A replay function edits the row itself: for T_MountainCaveSecondPart it clears one
// bit, so roam | SurfaceTriggers | NoItems becomes roam | NoItems, and for the pickaxe maze it
// swaps the events name. The condition on T_GameEndPartFork is a function, so the door's flag is
// read when the condition is asked and not when the table is built.
std::vector<TapWalk> walks() {
    // clang-format off
    return {
        {.tap = "T_MountainCaveSave", .from = "T_MountainCaveStart", .walk = {.flags = NoItems}},
        {.tap = "T_MountainCaveFork", .from = "T_MountainCaveStart", .walk = {.events = keepsTap, .flags = roam}},
        {.tap = "T_MountainCaveCages", .from = "T_MountainCaveFork",
         .walk = {.limits = {130, 230, 28, true}, .flags = roam | NoItems | WideAngle}},
        {.tap = "T_MountainCaveSecondPart", .from = "T_MountainCaveFork",
         .walk = {.events = keepsTapWithItems, .flags = roam | SurfaceTriggers | NoItems},
         .replay = [](TapWalk& row) { row.walk.flags &= ~SurfaceTriggers; }},
        {.tap = "T_MountainCaveCrystalKinds", .from = "T_MountainCaveSecondPart",
         .walk = {.limits = {142, 215, 32}, .flags = roam | NoItems | WideAngle}},
        {.tap = "T_MountainCaveSecondPartRight", .from = "T_MountainCaveSecondPart",
         .walk = {.events = keepsTapWithItems, .limits = {-20, 8, 30}, .flags = roam | NoItems},
         .puzzle = {"RedDiamondMaze"}},
        {.tap = "T_MountainCavePickaxeMaze", .from = "T_MountainCaveSecondPartRight",
         .walk = {.events = keepsTapWithItems, .limits = {-30, 30, 31, false, -20, 8}, .flags = roam | NoItems},
         .replay = [](TapWalk& row) { row.walk.events = "simpleEventListToItemsAllow"; }},
        {.tap = "T_RedDiamondLocation", .from = "T_MountainCaveSecondPartRight", .walk = {.flags = NoItems}},
        {.tap = "T_MountainCaveThirdPart", .from = "T_MountainCaveSecondPart",
         .walk = {.events = keepsTapWithItems, .flags = roam | NoItems}},
        {.tap = "T_MountainCaveMines", .from = "T_MountainCaveThirdPart", .walk = {.flags = CameraRoom | NoItems}},
        {.tap = "T_MountainCaveFourthPart", .from = "T_MountainCaveThirdPart",
         .walk = {.events = keepsTapWithItems, .flags = roam}},
        {.tap = "T_MountainCaveThirdMinigame", .from = "T_MountainCaveFourthPart",
         .walk = {.limits = {-90, 60, 26}, .flags = roam | NoItems},
         .puzzle = {"ThirdMinigameMaze", Help::QuickOnly}, .first = [] { minigame(3).offer(); }},
        {.tap = "T_MountainCaveController", .from = "T_MountainCaveFourthPart", .walk = {.flags = NoItems},
         .puzzle = {"MountainCaveDoorMaze", Help::HintOnly}, .first = [] { shineInControllers(1); }},
        {.tap = "T_GameEndPartFork", .from = "T_MountainCaveFourthPart", .when = [] { return cave().finalDoorOpened; },
         .onTheWay = OnTheWay::Ignore, .walk = {.events = keepsTap, .limits = {-121, -51, 52}, .flags = Rotate},
         .first = enterEndPart},
    };
    // clang-format on
}

// Rows that leave a place with a puzzle call leavePuzzle first, and only then dim the diamonds or
// leave the minigame. Leaving the fourth part for the third closes the final door, but only if it
// is open, so an ordinary return does not call closeFinalDoor. The first row and the one from the
// cages use the wide limits together with WideAngle, while the returns from the side branches of
// the fourth part use the narrow ones.
std::vector<BackWalk> backWalks() {
    // clang-format off
    return {
        {.from = "T_MountainCaveSave",
         .walk = {.to = "T_MountainCaveStart", .limits = alongTheCaveWide, .flags = Rotate | WideAngle}},
        {.from = "T_MountainCaveFork", .walk = {.to = "T_MountainCaveStart", .flags = roam | WideAngle}},
        {.from = "T_MountainCaveCages",
         .walk = {.to = "T_MountainCaveFork", .steps = "Metal", .limits = alongTheCaveWide, .flags = roam | WideAngle}},
        {.from = "T_MountainCaveSecondPart",
         .walk = {.to = "T_MountainCaveFork", .steps = "Metal", .flags = roam | SurfaceTriggers | WideAngle}},
        {.from = "T_MountainCaveCrystalKinds",
         .walk = {.to = "T_MountainCaveSecondPart", .events = keepsTapWithItems, .limits = {245, 310, 23},
                  .flags = roam | WideAngle}},
        {.from = "T_MountainCaveSecondPartRight",
         .walk = {.to = "T_MountainCaveSecondPart", .events = keepsTapWithItems,
                  .limits = {-115, -50, 23, false, -115, 8}, .flags = roam},
         .first = leavePuzzle},
        {.from = "T_MountainCavePickaxeMaze",
         .walk = {.to = "T_MountainCaveSecondPartRight", .limits = {-20, 8, 30, false, -30, 30}, .flags = roam}},
        {.from = "T_RedDiamondLocation", .walk = {.to = "T_MountainCaveSecondPartRight", .flags = roam}},
        {.from = "T_MountainCaveThirdPart",
         .walk = {.to = "T_MountainCaveSecondPart", .events = keepsTapWithItems,
                  .flags = roam | SurfaceTriggers | NoItems}},
        {.from = "T_MountainCaveMines",
         .walk = {.to = "T_MountainCaveThirdPart", .limits = alongTheCave, .flags = roam | NoItems}},
        {.from = "T_MountainCaveFourthPart",
         .walk = {.to = "T_MountainCaveThirdPart", .events = keepsTapWithItems, .flags = roam | NoItems},
         .first = [] { if (cave().finalDoorOpened) closeFinalDoor(); }},
        {.from = "T_MountainCaveController",
         .walk = {.to = "T_MountainCaveFourthPart", .limits = alongTheCave, .flags = roam},
         .first = [] { leavePuzzle(); shineInControllers(6); }},
        {.from = "T_MountainCaveThirdMinigame",
         .walk = {.to = "T_MountainCaveFourthPart", .limits = alongTheCave, .flags = roam},
         .first = [] { leavePuzzle(); minigame(3).leave(); }},
    };
    // clang-format on
}

// The usual values stand in where a row names none: the tap to T_MountainCaveSave gets the item
// events and its way back gets keepsTap, both with dirt steps. Arrivals at the fork also name
// T_MountainCaveBigElevator, whose walk is not in walks() but in the area of the cave's lifts.
// When a walk is added or moved, check the arrivals of its starting place as well.
const AreaEntry caveFloor([] {
    return Area{
        .scenes = "Base",
        .zone = "MountainCave",
        .usual = {.events = "simpleEventListToItemsAllow", .backEvents = keepsTap, .steps = "Dirt"},
        .walks = walks(),
        .backWalks = backWalks(),
        .arrivals = {
            {"T_MountainCaveStart", {"T_MountainCaveFork", "T_MountainCaveSave"}},
            {"T_MountainCaveFork", {"T_MountainCaveBigElevator", "T_MountainCaveCages", "T_MountainCaveSecondPart"}},
            {"T_MountainCaveSecondPart",
             {"T_MountainCaveCrystalKinds", "T_MountainCaveSecondPartRight", "T_MountainCaveThirdPart"}},
            {"T_MountainCaveSecondPartRight", {"T_MountainCavePickaxeMaze", "T_RedDiamondLocation"}},
            {"T_MountainCaveThirdPart", {"T_MountainCaveFourthPart", "T_MountainCaveMines"}},
            {"T_MountainCaveFourthPart", {"T_MountainCaveController", "T_MountainCaveThirdMinigame"}},
        }};
});

// Ties MountainCave to the RotateCam type, so none of the rows above has to create it.
EXTEND(RotateCam) { type.extension<MountainCave>(); }

}  // namespace
}  // namespace quendral
