// The crossroad's centre, and the way back to the meadow.
#include "dispatcher/area.hpp"
#include "puzzles/crossroad/rotate_controller.hpp"

namespace quendral {
namespace {

// Both hooks of this row have their counterpart in the back walk from the same viewpoint: what is
// shown here is hidden there, and the reach of the RotateController set to true here is set to
// false there. A change to one side needs the same change on the other.
std::vector<TapWalk> walks() {
    return {
        {.tap = "T_ToTheCrossroadCenter",
         .from = "T_ToTheCrossroad",
         .walk = {.previous = "NoCollider",
                  .path = "Path_ToCrossroadCenter",
                  .look = "WayPoint_ToCrossroadCenter",
                  .events = "Event_ToCrossroadCenter",
                  .flags = CameraRoom | NoSun},
         .first = [] { show("TAS_CrossroadSave"); },
         .then = [] { instance<RotateController>().setWithinReach(true); }},
    };
}

// The first row leaves the zone's viewpoint for T_ToThe1Door and sets the rig's raycast mode to
// "Start"; the second only steps back from the centre.
std::vector<BackWalk> backWalks() {
    return {
        {.from = "T_ToTheCrossroad",
         .walk = {.to = "T_ToThe1Door",
                  .previous = "NoCollider",
                  .events = "Event_FromTheCrossroad",
                  .limits = {-80, 90, 1},
                  .flags = CameraRoom,
                  .sun = "FromTheCrossroad(SunImpact)"},
         .marker = "none",
         .first = [] { rig().raycastCheckOptimization = "Start"; }},
        {.from = "T_ToTheCrossroadCenter",
         .walk = {.to = "T_ToTheCrossroad",
                  .previous = "NoCollider",
                  .path = "Path_FromCrossroadCenter",
                  .look = "WayPoint_FromCrossroadCenter",
                  .events = "Event_FromCrossroadCenter",
                  .limits = {-50, 50, 2},
                  .flags = Rotate | CameraRoom | NoSun},
         .then =
             [] {
                 // Ends the reach that the walk to the centre granted, so the controller is not
                 // left enabled for a player who has gone.
                 instance<RotateController>().setWithinReach(false);
                 markQueueEmpty();
                 hide({"TA_CameraPickUp", "TAS_CrossroadSave"});
             }},
    };
}

// The entry is handed a function, so the tables are built when that function is called. No row
// above names its steps, which leaves them to the usual "Grass"; the flags are given by each row
// itself.
const AreaEntry crossroad([] {
    return Area{.scenes = "Base",
                .zone = "Crossroad",
                .usual = {.steps = "Grass", .flags = 0},
                .walks = walks(),
                .backWalks = backWalks()};
});

}  // namespace
}  // namespace quendral
