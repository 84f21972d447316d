// From the bridge's edge down the lift to the mine, and into the dungeon's cabin.
#include "puzzles/dungeon/descent.hpp"

#include "aids/hints/hint_manager.hpp"
#include "dispatcher/area.hpp"
#include "puzzles/dungeon/cabin.hpp"
#include "puzzles/lifts/lifts.hpp"
#include "restore/restore.hpp"

namespace quendral {
namespace {

// The viewpoint at the lower end of the ride. The walks to the fork and the pickaxe start here,
// and the ways back from both end here.
constexpr const char* liftFoot = "T_DungeonDescentElevatorUp";
// The events for stepping back onto the lift, shared by the ways from the fork and from the
// pickaxe.
constexpr const char* ontoLift = "simpleEventToColliderWCHAndItemsAllowNoBackShouldWork";

// Called whenever the player gets on, at the top through enterDescent or at the foot through a
// back walk. Each call is answered by leaveLift on the way off, so the lift's script is enabled
// only for the ride.
void boardLift() { enableLift("dungeonDescentElevatorMove"); }
void leaveLift() { enableLift("dungeonDescentElevatorMove", false); }

// Three conditions have to hold: both bridge flags are set and no "DungeonDescentElevatorDown"
// record is stored. With both flags true but the record present the result is false, so this way
// onto the lift stays closed from then on.
bool wayIsOpen() {
    const Animator& platform = animator("bridgeUpAndDown");
    return platform.getBool("bridgeUpActivated") && platform.getBool("bridgeDownActivated") &&
           !stored("DungeonDescentElevatorDown");
}

// Unlike leaveDescent, it also clears smoothStop, so neither kind of bridge motion is left on
// while the player stands on the lift.
void enterDescent() {
    switchScanners(true);
    boardLift();
    rig().bridgeMovement = rig().smoothStop = false;
}

// Reached by two routes, the tap on "T_ToBridgeEdge (1)" and the ordinary way back, so it has to
// undo enterDescent completely by itself: scanners off, lift off.
void leaveDescent() {
    switchScanners(false);
    leaveLift();
    rig().bridgeMovement = false;
    // Shows the tap target for the lift again, so the player can board a second time.
    show("T_DungeonDescent");
}

// One description for both ways off the lift at the top. Tapping the edge and going back therefore
// follow the same path with the same view limits.
Walk toBridgeEdge() {
    return {.to = "T_ToBridgeEdge",
            .previous = "NoCollider",
            .path = "Path_FromDungeonDescent",
            .look = "WayPoint_FromDungeonDescent",
            .events = "simpleEventToColliderWithoutChange",
            .steps = "Metal",
            .limits = {-45, 60, 8},
            .flags = Rotate | CameraRoom};
}

// The two exits at the top are guarded differently: the tap asks the rig's backShouldWork, the way
// back asks liftAtRest. At the foot, both walks wait for liftAtRest and then call leaveLift, so
// nobody steps off a moving lift and its script does not stay enabled behind the player.
// Conditions such as wayIsOpen are passed as functions and not called here.
std::vector<TapWalk> walks() {
    return {
        {.tap = "T_DungeonDescent",
         .from = "T_ToBridgeEdge",
         .when = wayIsOpen,
         .onTheWay = OnTheWay::Ignore,
         .walk = {.previous = "T_ToTheBridge", .steps = "Metal", .limits = freeLook, .flags = Rotate | NoItems},
         .first = enterDescent},
        {.tap = "T_ToBridgeEdge (1)",
         .from = "T_DungeonDescent",
         .when = [] { return rig().backShouldWork; },
         .onTheWay = OnTheWay::Walk,
         .walk = toBridgeEdge(),
         .puzzle = {"ActivatorBridgeMaze", Help::HintOnly},
         .hide = Hide::Never,
         .first = leaveDescent},
        {.tap = "T_DungeonEnterFork",
         .from = liftFoot,
         .when = liftAtRest,
         .walk = {.previous = "T_ToTheCrossroad",
                  .events = "simpleEventToColliderWithoutChange",
                  .steps = "Metal",
                  .flags = CameraRoom | SurfaceTriggers},
         .first = leaveLift},
        {.tap = "T_DungeonPickaxe",
         .from = liftFoot,
         .when = liftAtRest,
         .walk = {.previous = "T_ToTheCrossroad", .steps = "Metal", .flags = CameraRoom | SurfaceTriggers | NoItems},
         .first = leaveLift},
        {.tap = "T_DungeonDescentSave", .from = "T_DungeonEnterFork", .walk = {.flags = NoItems}},
        {.tap = "T_DungeonDescentElevatorEnter",
         .from = "T_DungeonEnterFork",
         .walk = {.events = "simpleEventToColliderWCHAndItemsAllow", .flags = NoItems}},
        {.tap = "T_DungeonElevator",
         .from = "T_DungeonDescentElevatorEnter",
         .walk = {.events = "simpleEventListToItemsAllowAtTheEnd",
                  .limits = freeLook,
                  .flags = Rotate | SurfaceTriggers | NoItems},
         .puzzle = {"DungeonElevatorMaze"}},
    };
}

// Returning to the lift's foot needs boardLift, since walking away from it disabled the lift. The
// rows between the fork, the save point and the cabin's entrance leave the lift alone. From inside
// the cabin the way back waits for cabinAtRest, and leavePuzzle closes the puzzle offered on the
// way in.
std::vector<BackWalk> backWalks() {
    return {
        {.from = "T_DungeonDescent", .when = liftAtRest, .walk = toBridgeEdge(), .first = leaveDescent},
        {.from = "T_DungeonEnterFork",
         .walk = {.to = liftFoot,
                  .previous = "NoCollider",
                  .events = ontoLift,
                  .flags = Rotate | SurfaceTriggers | NoItems},
         .first = boardLift},
        {.from = "T_DungeonPickaxe",
         .walk = {.to = liftFoot,
                  .previous = "NoCollider",
                  .events = ontoLift,
                  .steps = "Wood",
                  .flags = Rotate | SurfaceTriggers | NoItems},
         .first = boardLift},
        {.from = "T_DungeonDescentSave", .walk = {.to = "T_DungeonEnterFork", .previous = "NoCollider"}},
        {.from = "T_DungeonDescentElevatorEnter", .walk = {.to = "T_DungeonEnterFork", .previous = "NoCollider"}},
        {.from = "T_DungeonElevator",
         .when = cabinAtRest,
         .walk = {.to = "T_DungeonDescentElevatorEnter",
                  .previous = "NoCollider",
                  .steps = "Metal",
                  .flags = SurfaceTriggers},
         .first = leavePuzzle},
    };
}

// Rows that name no events or steps rely on the usual ones here. The pickaxe has an arrival entry
// with an empty list, so reaching it opens nothing further, while the lift's foot opens both the
// fork and the pickaxe.
const AreaEntry descent([] {
    return Area{
        .scenes = "Base",
        .zone = "Crossroad",
        .usual = {.events = "simpleEventListToItemsAllow",
                  .backEvents = "simpleEventToColliderWithoutChange",
                  .steps = "Dirt"},
        .walks = walks(),
        .backWalks = backWalks(),
        .arrivals = {{"T_DungeonEnterFork", {"T_DungeonDescentElevatorEnter", "T_DungeonDescentSave"}},
                     {"T_DungeonDescentElevatorEnter", "T_DungeonElevator"},
                     {"T_DungeonPickaxe", {}},
                     {liftFoot, {"T_DungeonEnterFork", "T_DungeonPickaxe"}}},
    };
});

}  // namespace
}  // namespace quendral
