// The way from the crossroad onto the long bridge, and back from anywhere on it. drag.cpp does the crossing.
#include "controller/diamond_holder.hpp"
#include "dispatcher/area.hpp"
#include "puzzles/after_bridge/moving_laser.hpp"
#include "puzzles/effects/world_boxes.hpp"

namespace quendral {
namespace {

// Takes the player from the crossroad onto the bridge by a tap, and back by a single row that
// serves both the near end and the places beyond. Setting out switches off the crossroad's box
// animations and moves the diamond holder to the far side, and the return undoes both. The return
// also resets state that is not set here, such as lasers and bridge movement.
void leaveCrossroad() {
    WorldBoxes::AnimBoxDeactivation(worldBoxes().startAnims);
    moveDiamondSaver(HolderStand::AfterBridge);
}

// The player may turn back in the middle of a crossing, so lasers, raycast zone and both movement
// flags are put back whatever their state was.
void returnToCrossroad() {
    WorldBoxes::AnimBoxActivation(worldBoxes().startAnims);
    moveDiamondSaver(HolderStand::Crossroad);
    runLasers(false);
    rig().raycastCheckOptimization = "Crossroad";
    rig().bridgeMovement = rig().smoothStop = false;
}

const AreaEntry ontoTheBridge([] {
    return Area{
        .scenes = "Base",
        .zone = "Crossroad",
        .walks = {{.tap = "T_ToTheBridge",
                   .from = "T_ToTheCrossroad",
                   .walk = {.previous = "T_ToTheCrossroad",
                            .path = "BezierPath_ToTheBridge",
                            .events = "Event_ToTheBridge",
                            .steps = "Grass",
                            .limits = {200, 340, 7, true},
                            .flags = Rotate | WideAngle},
                   .first = leaveCrossroad}},
        .arrivals = {{"T_ToTheBridge", "T_ToBridgeEdge"}},
    };
});

// Both starting points share one row, so returnToCrossroad runs for either of them.
const AreaEntry offTheBridge([] {
    return Area{
        .scenes = "Base",
        .backWalks = {{.from = {"T_ToTheBridge", "AfterBridge"},
                       .walk = {.to = "T_ToTheCrossroad",
                                .previous = "NoCollider",
                                .path = "BezierPath_FromTheBridge",
                                .events = "Event_FromTheBridge",
                                .steps = "Grass",
                                .limits = {-50, 50, 2},
                                .flags = Rotate | CameraRoom},
                       .first = returnToCrossroad,
                       .then = markQueueEmpty}},
    };
});

}  // namespace
}  // namespace quendral
