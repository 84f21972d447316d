/*
 * One table drives this code: each row yields a tap area for the button and a pair of relay
 * operations on RotateCam. A press reads the mover's `activate` to tell a start from a halt,
 * changes the motor sound at once, and leaves it to the relay to flip `activate` a tenth of a
 * second later. `betweenLiftEnds` is raised by a start and stays up through a halt; endLiftRide
 * lowers it and sounds the stop, so it has to be called when an end is reached.
 */
#include "puzzles/lifts/lifts.hpp"

#include "controller/fades.hpp"
#include "dispatcher/buttons.hpp"
#include "platform/scene/classes.hpp"
#include "puzzles/lifts/elevator_move.hpp"

namespace quendral {
namespace {

struct Lift {
    std::string_view elevatorName;
    std::string_view mover;
    std::string_view relays;  ///< What the names of its two relays begin with.
    std::string_view source;
    std::string_view button;
    std::string_view buttonAnim;
    bool jolts = true;  ///< When it is halted on the way.
};

// clang-format off
constexpr Lift lifts[] = {
    {"firstElevator", "firstMountainElevatorMove", "FirstMountainElevator",
     "firstMountainElevator", "ElevatorButtonMFE", "mountainFirstButtonAnim"},
    {"secondElevator", "secondMountainElevatorMove", "SecondMountainElevator",
     "secondMountainElevator", "ElevatorButtonMSE", "mountainSecondButtonAnim"},
    {"teleportElevator", "teleportMountainElevatorMove", "TeleportMountainElevator",
     "teleportMountainElevator", "ElevatorButtonMTE", "mountainTeleportButtonAnim"},
    {"bigElevator", "bigMountainElevatorMove", "BigMountainElevator",
     "bigMountainElevator", "ElevatorButtonMBE", "mountainBigButtonAnim"},
    {"bigLeftElevator", "bigLeftMountainElevatorMove", "BigLeftMountainElevator",
     "bigLeftMountainElevator", "ElevatorButtonMBLE", "mountainBigLeftButtonAnim"},
    {"bigRightElevator", "bigRightMountainElevatorMove", "BigRightMountainElevator",
     "bigRightMountainElevator", "ElevatorButtonMBRE", "mountainBigRightButtonAnim"},
    {"bridgeElevator", "bridgeMountainElevatorMove", "BridgeMountainElevator",
     "bridgeMountainElevator", "ElevatorButtonMBTE", "mountainBridgeButtonAnim", false},
    {"bridgeRightElevator", "bridgeMountainRightElevatorMove", "BridgeMountainRightElevator",
     "bridgeRightMountainElevator", "ElevatorButtonMBTTE", "mountainBridgeRightButtonAnim", false},
    {"switchElevator", "switchMountainElevatorMove", "SwitchMountainElevator",
     "switchMountainElevator", "ElevatorButtonMBSE", "mountainSwitchButtonAnim", false},
    {"secondSwitchElevator", "secondSwitchMountainElevatorMove", "SecondSwitchMountainElevator",
     "secondSwitchMountainElevator", "ElevatorButtonMBSSE", "mountainSecondSwitchButtonAnim", false},
    {"natureZoneElevator", "natureZoneElevatorMove", "NatureZoneElevator",
     "natureZoneElevator", "ElevatorButtonNZE", "natureZoneElevatorButtonAnim"},
    {"dungeonDescentElevator", "dungeonDescentElevatorMove", "DungeonDescentElevator",
     "dungeonDescentElevator", "ElevatorButtonDDE", "dungeonDescentButtonAnim"},
};
// clang-format on

struct LiftRide : Extension {
    FIELD(bool, betweenLiftEnds);
};

// Registration and startOrHalt both take the name from here, so the two cannot drift apart. The
// first row with `activate` true gives "FirstMountainElevatorActivateToTrue".
std::string relay(const Lift& lift, bool activate) {
    return std::string(lift.relays) + (activate ? "ActivateToTrue" : "ActivateToFalse");
}

// Both sounds share one source, so the end clip replaces the loop. The loop starts silent and is
// faded up to full volume over 1.4 seconds; the end clip needs full volume at once and must not
// repeat.
void playMotor(const Lift& lift, bool running) {
    AudioSource& source = sound(lift.source);
    source.volume = running ? 0 : 1;
    source.loop = running;
    source.clip = named<AudioClip>(running ? "elevatorLoopSound" : "liftSoundEnd");
    source.play();
    if (running) rig().start(StartFade(source, 1.4, 1));
}

/// A ride stops the path follower, so one begun during a walk would never let that walk end.
bool standsOn(const Lift& lift) {
    // The table spans several zones, so a row's mover may be absent from the current scene; its
    // button then does not answer.
    const auto* mover = findNamed<ElevatorMove>(lift.mover);
    if (!mover || rig().onTheWay) return false;
    // Either end will do, since a lift can be ridden both ways. A halted ride can be taken up
    // again only while `lastCollider` still names one of the two ends.
    return rig().lastCollider == mover->upLastCollider || rig().lastCollider == mover->downLastCollider;
}

void startOrHalt(const Lift& lift) {
    // A press that is turned down leaves the ride, the sound and the relay untouched.
    if (!press(animator(lift.buttonAnim), "activate")) return;
    const auto& mover = named<ElevatorMove>(lift.mover);
    // `activate` still holds the state from before this press, because the relay has yet to run:
    // false means the lift stands and is to start, true means it travels and is to halt.
    const bool starts = !mover.activate;
    if (starts) {
        // A start takes the back control away, and a halt does not give it back, as the player is
        // then still between the ends.
        rig().backShouldWork = false;
        room<LiftRide>().betweenLiftEnds = true;
    } else if (lift.jolts) {
        mover.elevatorAnim->play("ElevatorHitAnimation", 0, 0);
    }
    playMotor(lift, starts);
    rig().invoke(relay(lift, starts), 0.1);
}

const AreaEntry liftButtons([] {
    Area area;
    for (const Lift& lift : lifts) {
        // Capturing the row by reference is sound because `lifts` has static storage and outlives
        // the area's callbacks.
        area.taps.push_back(
            {.tap = lift.button, .when = [&lift] { return standsOn(lift); }, .action = [&lift] { startOrHalt(lift); }});
    }
    return area;
});

EXTEND(RotateCam) {
    type.extension<LiftRide>();
    for (const Lift& lift : lifts) {
        // `on` is copied into the operation, since the loop variable is gone by the time a relay
        // fires.
        for (const bool on : {true, false}) {
            type.operation(relay(lift, on), [&lift, on] { named<ElevatorMove>(lift.mover).activate = on; });
        }
    }
}

}  // namespace

void enableLift(std::string_view mover, bool enabled) { named<ElevatorMove>(mover).setEnabled(enabled); }

bool liftAtRest() { return !room<LiftRide>().betweenLiftEnds; }

// Takes the `elevatorName` of a row, not its `mover` as enableLift does. A name that matches no
// row still ends the ride but plays no sound.
void endLiftRide(std::string_view elevatorName) {
    room<LiftRide>().betweenLiftEnds = false;
    for (const Lift& lift : lifts) {
        if (lift.elevatorName == elevatorName) playMotor(lift, false);
    }
}

}  // namespace quendral
