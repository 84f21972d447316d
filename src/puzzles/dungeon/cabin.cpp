/*
 * Carries the player down the dungeon floor by floor, each ride being one row of a table.
 * chargeCabin() gives power, pressDown() checks the row's condition and depart() starts the clips;
 * an animation event then opens the door, moves the player's viewpoint to the new floor and takes
 * the power away. Rows are found by that viewpoint, which changes only when the door opens, so
 * pressDown() looks a ride up by its start and ElectroBallDestroy() by its end. The turn of the
 * view that the door asks for is carried out frame by frame in lookOut().
 */
#include "puzzles/dungeon/cabin.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "aids/hints/hint_manager.hpp"
#include "aids/items/item_rows.hpp"
#include "controller/save_manager.hpp"
#include "dispatcher/buttons.hpp"
#include "platform/scene/classes.hpp"
#include "platform/scene/engine.hpp"
#include "platform/ui/input.hpp"
#include "puzzles/animation_manager.hpp"
#include "puzzles/dungeon/descent.hpp"
#include "puzzles/music/music_box.hpp"
#include "restore/restore.hpp"

namespace quendral {
namespace {

struct Cabin : Extension {
    FIELD(bool, elevatorHasEnergy);
    std::optional<double> lookOut;                ///< The view is turning out of the open door, to that yaw.
    std::string_view stop = "T_DungeonElevator";  ///< The viewpoint in the cabin where it stands or last stood.
};

// One trip between two floors. A null allowed puts no condition on it, a null also adds nothing to
// the departure, and an empty lookOut leaves the view alone.
struct Ride {
    std::string_view from;
    std::string_view to;
    std::string_view state;
    std::string_view socket;
    std::string_view ball;
    std::string_view deathAnimator;
    std::string_view destroyBall;   ///< An operation.
    std::optional<double> lookOut;  ///< The yaw to which the view turns as the door opens, to show the way on.
    bool (*allowed)() = nullptr;
    void (*also)() = nullptr;
};

bool handsEmpty() { return itemsHeld() == 0; }

bool hasGreenDiamond() {
    const Item& diamond = itemOf("greenDiamond");
    return diamond.picked() || diamond.liesAt("CrossroadDiamonds");
}

// clang-format off
constexpr Ride rides[] = {
    {"T_DungeonElevator", "T_DungeonElevator2", "ElevatorToSecondFloor", "RP_ElevatorElectroBallOne",
     "electroBallMusic", "musicElectroBallDeathAnimator", "ElectroBallMusicDestroy", -58, handsEmpty,
     [] { switchScanners(false); }},
    {"T_DungeonElevator2", "T_DungeonElevator3", "ElevatorToThirdFloor", "RP_ElevatorElectroBallTwo",
     "electroBallDungeon2", "dungeon2ElectroBallDeathAnimator", "Dugneon2BallMusicDestroy", -58},
    {"T_DungeonElevator3", "T_DungeonElevator4", "ElevatorToFourthFloor", "RP_ElevatorElectroBallThree",
     "electroBallDungeon3", "dungeon3ElectroBallDeathAnimator", "Dugneon3BallMusicDestroy", -100},
    {"T_DungeonElevator4", "T_DungeonElevator5", "ElevatorToFifthFloor", "RP_ElevatorElectroBallFour",
     "electroBallDungeon4", "dungeon4ElectroBallDeathAnimator", "Dugneon4BallMusicDestroy", {}, hasGreenDiamond},
    {"T_DungeonElevator5", "T_DungeonElevator6", "ElevatorToTHEBOTTOM", "RP_ElevatorElectroBallFive",
     "electroBallDungeon5", "dungeon5ElectroBallDeathAnimator", "Dugneon5BallMusicDestroy", {}, handsEmpty,
     [] { instance<MusicBox>().StopMusic(3); }},
};
// clang-format on

/// The panel shows the floor, and without power, whether a ball takes the cabin on down from here.
void showStop() {
    const Cabin& cabin = room<Cabin>();
    // The position in the table gives the floor: the ride from T_DungeonElevator3 has index 2, so
    // floor 3. The bottom is no ride's start, so find() returns the end, index 5, which gives
    // floor 6 and no further ride.
    const auto ride = std::ranges::find(rides, cabin.stop, &Ride::from);
    for (int floor = 1; floor <= std::ssize(rides) + 1; ++floor) {
        thing("CabinFloor" + std::to_string(floor)).setActive(ride - std::begin(rides) + 1 == floor);
    }
    const bool goesOn = ride != std::end(rides);
    setMaterial("elevatorScreenRenderer", cabin.elevatorHasEnergy ? "energyScreenedMaterial"
                                          : goesOn                ? "cabinNeedsBallMaterial"
                                                                  : "noEnergyScreenedMaterial");
}

/// The ride that has the player's viewpoint at that end, or null.
const Ride* rideWithPlayerAt(std::string_view Ride::*end) {
    const Ride* ride = std::ranges::find(rides, rig().lastCollider, end);
    return ride == std::end(rides) ? nullptr : ride;
}

bool standsInCabin() { return rideWithPlayerAt(&Ride::from) && !rig().onTheWay; }

/// Turns the view out of the door at up to 90 degrees a second, until it is there or a finger takes over.
void lookOut() {
    std::optional<double>& yaw = room<Cabin>().lookOut;
    if (!yaw) return;
    RotateCam& player = rig();
    // Folding picks the shorter way round: from 170 to -58 the difference is -228, which becomes
    // 132.
    const double left = foldAngle(*yaw - player.angle);
    if (input().touchCount() > 0 || std::abs(left) < 0.5) {
        yaw.reset();
        return;
    }
    // The rate is four times the angle left, so the cap holds until 22.5 degrees remain and the
    // turn slows from there.
    player.faceYaw(player.angle + std::clamp(left * 4 * deltaTime(), -90 * deltaTime(), 90 * deltaTime()));
}

/// The floors' receptacles share one spot, so only one can be there to touch.
void openSocketOf(std::string_view floor) {
    for (const Ride& ride : rides) thing(ride.socket).setActive(ride.from == floor);
}

void depart(const Ride& ride) {
    RotateCam& player = rig();
    // The view's blend goes by the distance to its target, so it would unwind as the cabin leaves.
    player.faceYaw(player.angle);
    player.B = {};
    player.backShouldWork = false;
    // As a child of the cabin the player is carried along by its movement.
    player.mainCharacter->setParent(&thing("dungeonElevator"));

    sound("dungeonElevatorDoorAS").play();
    animator(itemOf(ride.ball).key("EnergyAnim")).play("ElectroDeath");
    animator("dungeonElevatorDoorAnim").play("ElevatorDoorClose");
    animator("dungeonElevatorAnim").play(ride.state);
    if (ride.also) ride.also();
}

void pressDown() {
    if (!press(animator("elevatorDownButtonAnim"), "activate")) return;
    // The viewpoint stays at the ride's start and the power stays on until the door opens, so
    // without cabinAtRest() a second press on the way would depart again.
    if (!room<Cabin>().elevatorHasEnergy || !cabinAtRest()) return;
    // The tap's condition, standsInCabin(), has already found this ride, so the pointer is not
    // null here.
    const Ride& ride = *rideWithPlayerAt(&Ride::from);
    if (!ride.allowed || ride.allowed()) {
        depart(ride);
    } else {
        AnimationManager::HintButton();
    }
}

void pressUp() {
    if (press(animator("elevatorUpButtonAnim"), "activate")) {
        animator("dungeonElevatorBrokenButtonAnim").setBool("zip", true);
    }
}

void OpenDungeonElevatorDoor() {
    if (const Ride* ride = rideWithPlayerAt(&Ride::from)) {
        // From here on the player counts as being at the ride's end; the pointer still leads to
        // the same row.
        rig().lastCollider = room<Cabin>().stop = ride->to;
        rig().raycastCheckOptimization = "Dungeon";
        openSocketOf(ride->to);
        animator(ride->deathAnimator).play("MusicElectroBallDeath");
        room<Cabin>().lookOut = ride->lookOut;
    }
    sound("dungeonElevatorDoorAS").play();
    animator("dungeonElevatorDoorAnim").play("ElevatorDoorOpen");
    // This comes after the new stop is stored, since it calls showStop(), which reads the stop for
    // the panel.
    setCabinPower(false);
}

void ElectroBallDestroy(AnimationManager& self) {
    // The door has already moved the viewpoint on: after the first ride it is T_DungeonElevator2,
    // which finds the row of the ball just used.
    if (const Ride* ride = rideWithPlayerAt(&Ride::to)) self.invoke(ride->destroyBall, 2);
}

void ElevatorFalling(AnimationManager& self) {
    self.stopAllRoutines();
    AudioSource& source = sound("dungeonElevator");
    source.stop();
    source.clip = named<AudioClip>("elevatorFallingSound");
    source.volume = 1;
    source.play();
}

bool awaitsFirstBall() { return rig().at("T_DungeonElevator") && placeFree("ElevatorElectroBallOne"); }

void fetchFirstBall() {
    const Item& ball = itemOf("electroBallMusic");
    if (ball.picked() || !awaitsFirstBall()) return;
    layItem(ball, "ElevatorElectroBallOne");
    chargeCabin();
    animator("musicMazeElectroBallLightsAnimator").setBool("activated", false);
    progress().musicMazeElectroBallLightsActivated = false;
}

const QuickSolutionEntry quickSolution("DungeonElevatorMaze", fetchFirstBall, awaitsFirstBall);

const AreaEntry buttons([] {
    return Area{.scenes = {"Base", "FirstDungeon"},
                .taps = {{.tap = "ElevatorDownButtonAnim", .when = standsInCabin, .action = pressDown},
                         {.tap = "ElevatorUpButtonAnim", .when = standsInCabin, .action = pressUp}},
                .everyFrame = lookOut};
});

EXTEND(RotateCam) { type.extension<Cabin>(); }

EXTEND(AnimationManager) {
    type.operation("OpenDungeonElevatorDoor", OpenDungeonElevatorDoor);
    type.operation("ElectroBallDestroy", ElectroBallDestroy);
    type.operation("ElevatorFalling", ElevatorFalling);
    type.operation("ElevatorParticles", [] { show({"elevatorParticle1", "elevatorParticle2"}); });
    for (const Ride& ride : rides) {
        // The reference stays valid after the loop because the table has static storage.
        type.operation(std::string(ride.destroyBall), [&ride] { destroy(&itemOf(ride.ball).object()); });
    }
}

}  // namespace

// depart() puts the door into this state and OpenDungeonElevatorDoor() takes it out, so the state
// marks a ride under way.
bool cabinAtRest() { return !animator("dungeonElevatorDoorAnim").isIn("ElevatorDoorClose"); }

void setCabinPower(bool powered) {
    room<Cabin>().elevatorHasEnergy = powered;
    thing("dungeonElevatorGreenBloom").setActive(powered);
    thing("dungeonElevatorRedBloom").setActive(!powered);
    showStop();
    animator("elevatorElectroBallLightsAnimator").setBool("activated", powered);
}

void showCabinAt(std::string_view floor) {
    destroy(&itemOf("electroBallMusic").object());
    // The floor must be the end of some ride, which T_DungeonElevator is not: find() would return
    // the end of the table, where there is no row to read.
    const Ride& ride = *std::ranges::find(rides, floor, &Ride::to);
    PlayAtEnd(animator("dungeonElevatorAnim"), ride.state);
    openSocketOf(floor);
    // The row's text is stored rather than the argument because stop is only a view: the table's
    // text lives as long as the program, the caller's might not.
    room<Cabin>().stop = ride.to;
    showStop();
}

void chargeCabin() {
    // Unlike setCabinPower() alone, this function also notes the power in the progress.
    setCabinPower(true);
    progress().elevatorElectroBallLightsActivated = progress().saveAfterBridgeOrInCaveObjects = true;
}

bool resumesInDungeon() { return Names{"NurserySave", "ControlRoomSave"}.has(checkpoint()); }

}  // namespace quendral
