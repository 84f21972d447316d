// The two ways from the cave's mouth into the cave, where the zone changes.
#include "dispatcher/area.hpp"
#include "puzzles/after_bridge/after_bridge.hpp"
#include "puzzles/lifts/lifts.hpp"
#include "restore/restore.hpp"

namespace quendral {
namespace {

// Joins the cave's mouth to the cave by two ways, on foot or by the first lift. Both ways in wait
// for the cave doors, and each crossing passes through beInside, which switches the surroundings.
// The lift's way also turns its mover on when boarded and off when left.
constexpr auto keepsTap = "simpleEventToColliderWithoutChange";

// Drones and raycast zone must change together: true stops the drones and selects MountainCave,
// false runs them and selects AfterBridge.
void beInside(bool inside) {
    runDrones(!inside);
    rig().raycastCheckOptimization = inside ? "MountainCave" : "AfterBridge";
}

void boardFirstLift() {
    beInside(true);
    enableLift("firstMountainElevatorMove");
}

// Besides undoing boardFirstLift, this clears stationaryRay, which the way out on foot leaves
// alone.
void leaveFirstLift() {
    beInside(false);
    enableLift("firstMountainElevatorMove", false);
    room<AfterBridge>().stationaryRay = false;
}

// clang-format off
const AreaEntry waysIn([] {
    // On foot, the routines are stopped before beInside, so nothing that it starts is stopped with
    // them. A replay swaps in an action without that stop.
    return Area{
        .scenes = "Base", .zone = "AfterBridge", .usual = {.steps = "Rock", .flags = Rotate | SurfaceTriggers | NoSun},
        .walks = {
            {.tap = "T_MountainFirstElevator", .from = "T_CaveEnter", .when = caveDoorsOpen,
             .walk = {.events = "simpleEventListToItemsAllow", .limits = {-210, 180, 22}, .flags = NoItems},
             .first = boardFirstLift},
            {.tap = "T_MountainCaveStart", .from = "T_CaveEnter", .when = caveDoorsOpen,
             .walk = {.events = keepsTap, .limits = {-115, -50, 23}, .flags = CameraRoom},
             .first = [] { rig().stopAllRoutines(); beInside(true); },
             .replay = [](TapWalk& row) { row.first = [] { beInside(true); }; }},
        }};
});

// The lift can be left only at rest, because leaveFirstLift switches its mover off.
const AreaEntry waysOut([] {
    return Area{
        .scenes = "Base", .zone = "MountainCave",
        .usual = {.backEvents = keepsTap, .flags = CameraRoom | SurfaceTriggers | NoSun},
        .backWalks = {
            {.from = "T_MountainFirstElevator", .when = liftAtRest,
             .walk = {.to = "T_CaveEnter", .steps = "Metal", .limits = {250, 310, 12}, .flags = Rotate},
             .first = leaveFirstLift},
            {.from = "T_MountainCaveStart",
             .walk = {.to = "T_CaveEnter", .steps = "Dirt", .limits = {-120, -60, 11, true}, .flags = Rotate},
             .first = [] { beInside(false); }},
        }};
});
// clang-format on

const CheckpointEntry pastTheSmoke({"MountainCaveSave", "Teleporter", "StoryTunnelCaveSave", "EndGameSave"},
                                   clearSmoke);

}  // namespace
}  // namespace quendral
