// What the temple's waypoints and clips call.
#include "aids/photo/photo_state.hpp"
#include "controller/path_events.hpp"
#include "controller/walk.hpp"
#include "platform/scene/classes.hpp"
#include "puzzles/animation_manager.hpp"
#include "puzzles/temple/button_timer.hpp"
#include "puzzles/temple/temple_room.hpp"

namespace quendral {
namespace {

EXTEND(RotateCam) {
    type.extension<TempleRoom>();
    type.operation("InTheTempleTriggerTrue", [] { show("T_InTheTemple"); });
}

EXTEND(PathEvents) {
    type.operation("TempleRotation", [] { PathEvents::retargetUndragged("WayPoint_InTheTemple1"); });
    type.operation("TempleBackRotation", [] { PathEvents::retargetUndragged("WayPoint_OutOfTheTemple1"); });
    type.operation("TempleRoofRotation", [] { rig().lookToward(thing("WayPoint_ToTheTempleRoof1")); });
    type.operation("TempleRoofRotationBack", [] { rig().lookToward(thing("WayPoint_FromTheTempleRoof1")); });
    type.operation("ToTheTempleSunImpact", [] { animator("enviromentSunImpact").play("TempleENVSunImpact", 0, 0); });
    type.operation("ToTheTempleRoof", [] { show("T_ToTheTempleLaser"); });
    // The table with the camera is offered only while the camera has yet to be picked up.
    type.operation("ToTheTempleTable2", [] {
        if (!photoState().cameraPickedUp) show("TA_CameraPickUp");
    });
}

EXTEND(AnimationManager) {
    // Unlike "ElevatorUp1", this acts only at the first lift's rising viewpoint, whose name
    // startLift() puts into lastCollider before the ride.
    type.operation("ElevatorUp", [] {
        if (rig().at("TempleElevatorUP")) buttonTimer(1).rideUp();
    });
    type.operation("ElevatorUp1", [] { buttonTimer(2).rideUp(); });
    type.operation("UnparentCamController", QuendralStandartFunctions::rebase);

    int floor = 0;
    // Makes a pair of operations for each floor: "Second" gives
    // "ElevatorSecondFloorButtontriggerToTrue", which arms the button of floor 2, and the same
    // name ending in "False", which disarms it. The order of the ordinals sets the floor numbers.
    for (const std::string ordinal : {"First", "Second", "Third"}) {
        ++floor;
        const std::string stem = "Elevator" + ordinal + "FloorButtontriggerTo";
        // The floor is captured by value, since the variable changes with each turn of the loop
        // and is gone by the time an operation runs. For floor 1 the whole button object is
        // switched on or off, for the others just its collider.
        type.operation(stem + "True", [floor] { armTempleButton(floor, true); });
        type.operation(stem + "False", [floor] { armTempleButton(floor, false); });
    }
}

}  // namespace
}  // namespace quendral
