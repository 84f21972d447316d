// Inside the temple: the table and the computer below, two lifts and a ladder, and the laser on the roof.
#include "aids/items/item.hpp"
#include "dispatcher/area.hpp"
#include "platform/paths/path_follower.hpp"
#include "platform/storage/store.hpp"
#include "puzzles/effects/world_boxes.hpp"
#include "puzzles/temple/button_timer.hpp"
#include "puzzles/temple/temple_laser_maze.hpp"
#include "puzzles/temple/temple_room.hpp"

namespace quendral {
namespace {

constexpr char hall[] = "T_InTheTemple";
constexpr char door[] = "T_ToTheTemple";
constexpr char fork[] = "T_TempleFork";
// No walk in walks() has this floor or the third as its goal: they serve as starting places there,
// and as ends of the ways back from above.
constexpr char secondFloor[] = "TempleSecondFloor";
constexpr char thirdFloor[] = "TempleThirdFloor";
constexpr char roof[] = "T_ToTheTempleRoof";

LaserMaze& laser() { return instance<TempleLaserMaze>(); }

/// The activator on the table shines more brightly for a player who is not standing at it.
void seeTableFromAfar(bool afar) {
    const Item& activator = itemOf("activatorInTemple");
    // The shine is changed only while the activator is neither picked up nor stored under another
    // place than the table. Otherwise its animator is left alone, and the calls on every visit to
    // the table do no harm.
    if (activator.picked() || store().getString(activator.positionKey()) != "TempleTable") return;
    activator.animator().setInt("position", afar ? 1 : 0);
}

// Used on the way to the first lift and again on the way down from the roof, where it takes the
// place of the roof's own puzzle.
void offerLiftHint() { setPuzzle("TempleElevatorMaze", Help::HintOnly); }

// The roof's box, the laser's ray and the sensors are switched together. The walk up the ladder
// turns them on and leaveRoof() turns them off, so a new part of the roof belongs in here and not
// in one of the two walks.
void runRoof(bool on) {
    (on ? WorldBoxes::ActivateBox : WorldBoxes::DeactivateBox)(worldBoxes().templeRoof);
    thing("laserRayScript").get("LaserRay").setEnabled(on);
    thing("sensorActivationScript").get("SensorActivation").setEnabled(on);
}

// The computer is reached in two stages: from the hall to the fork, and from the fork to either of
// its two places. The three rows differ only in tap, start and events.
TapWalk toComputer(std::string_view tap, Names from, std::string events) {
    return {.tap = tap,
            .from = std::move(from),
            .onTheWay = OnTheWay::Ignore,
            .walk = {.previous = door, .events = std::move(events), .flags = NoItems}};
}

// What a walk switches on here is switched off by the back walk from the same place. For instance,
// the first lift's button is armed once the player has arrived and disarmed by leaveFirstLift().
// The ladder to the roof is the only way with a condition and stays shut until
// templeLadderActivated is set.
std::vector<TapWalk> walks() {
    return {
        {.tap = "T_ToTheTempleElevator",
         .from = hall,
         .walk = {.previous = hall, .events = "Event_ToTheTempleElevator"},
         .first = offerLiftHint,
         .then = [] { armTempleButton(1, true); }},
        {.tap = "T_ToTheTempleTable2",
         .from = hall,
         .walk = {.previous = hall, .events = "Event_ToTheTempleTable2", .flags = CameraRoom},
         .first = [] { seeTableFromAfar(false); }},
        {.tap = "T_ToTheTempleElevator1",
         .from = secondFloor,
         .walk = {.previous = "TempleElevatorUP", .events = "Event_ToTheTempleElevator1"},
         .then = [] { setCollider("T_TempleElevatorButton", true); }},
        {.tap = "T_ToTemplePicture",
         .from = secondFloor,
         .walk = {.previous = "NoCollider", .events = "simpleEventListTo"},
         .hide = Hide::Never},
        {.tap = roof,
         .from = thirdFloor,
         .when = [] { return temple().templeLadderActivated; },
         .walk = {.previous = "ThirdFloor", .events = "Event_ToTheTempleRoof", .steps = "Ladder", .flags = CameraRoom},
         .puzzle = {"TempleRoofMaze"},
         .hide = Hide::Never,
         .first = [] { runRoof(true); }},
        {.tap = "T_ToTempleLaser",
         .from = roof,
         .walk = {.previous = "ThirdFloor", .events = "Event_ToTempleLaser", .steps = "none", .flags = CameraRoom},
         .hide = Hide::Never},
        {.tap = "T_ToTempleLaserMaze",
         .from = roof,
         .walk = {.previous = "ThirdFloor",
                  .events = "simpleEventListToItemsAllow",
                  .steps = "none",
                  .flags = CameraRoom | NoItems}},
        toComputer(fork, hall, "simpleEventToColliderWCHAndItemsAllow"),
        toComputer("T_TemplePC", fork, "simpleEventListToItemsAllow"),
        toComputer("T_TemplePCActivate", fork, "simpleEventListToItemsAllow"),
    };
}

// Hides the hall's tables and its lift, so that they can't be tapped from outside, and starts the
// change of the sunlight. The back walk from the fork plays the Minus counterpart of that
// animation.
void leaveTemple() {
    rig().raycastCheckOptimization = "Crossroad";
    hide({"T_InTheTempleTables", "T_ToTheTempleElevator"});
    animator("enviromentSunImpact").play("TempleENVSunImpact", 0, 0);
}

// Ends the hint puzzle that was offered on the way here and disarms the button that was armed on
// arrival.
void leaveFirstLift() {
    leavePuzzle();
    rig().quickSolutionCanBeUsed = true;
    armTempleButton(1, false);
}

// The counterpart of the walk to the table, which dimmed the activator: seen from the hall, it
// shines brightly again.
void leaveTable() {
    seeTableFromAfar(true);
    hide("TA_CameraPickUp");
}

// The player comes down to the third floor, where the lift is the next thing to use, so its hint
// replaces the puzzle that the walk to the roof has set.
void leaveRoof() {
    runRoof(false);
    offerLiftHint();
    hide("T_ToTheTempleLaser");
}

// Stops the path follower before the fade, so that no walk still under way goes on moving the
// player during the change of floor. The two rows that use this have no walk of their own: the
// fade is the whole way back.
void climbDownToLift() {
    rig().follower->stop();
    fadeToOtherFloor(false);
}

std::vector<BackWalk> backWalks() {
    // The usual flags for a way back in the temple. The fork adds WideAngle to them, while the
    // ladder down from the roof leaves out Rotate and passes CameraRoom alone.
    constexpr unsigned open = Rotate | CameraRoom;
    return {
        {.from = hall,
         .walk = {.to = door,
                  .previous = door,
                  .path = "BezierPath_OutOfTheTemple",
                  .look = "WayPoint_InTheTemple",
                  .events = "Event_OutOfTheTemple",
                  .limits = {-50, 50, 2},
                  .flags = open},
         .first = leaveTemple,
         .then = markQueueEmpty},
        {.from = "T_ToTheTempleElevator",
         .walk =
             {.to = hall, .previous = door, .events = "Event_FromTheTempleElevator", .steps = "Metal", .flags = open},
         .first = leaveFirstLift},
        {.from = "T_ToTheTempleTable2",
         .walk = {.to = hall,
                  .previous = door,
                  .events = "Event_FromTheLabEnterMaze",
                  .limits = {-70, 70, 4},
                  .flags = open},
         .first = leaveTable},
        {.from = secondFloor, .first = climbDownToLift, .then = [] { armTempleButton(1, true); }},
        {.from = thirdFloor, .first = climbDownToLift},
        {.from = "T_ToTheTempleElevator1",
         .walk = {.to = secondFloor,
                  .previous = "NoCollider",
                  .look = "WayPoint_FromTheTheTempleElevator1",
                  .events = "Event_FromTheTempleElevator1",
                  .steps = "Metal",
                  .flags = open},
         .then = [] { setCollider("T_TempleElevatorButton", false); }},
        {.from = roof,
         .walk = {.to = thirdFloor,
                  .previous = "NoCollider",
                  .events = "Event_FromTheTempleRoof",
                  .steps = "Ladder",
                  .flags = CameraRoom},
         .first = leaveRoof},
        {.from = "T_ToTemplePicture", .walk = {.to = secondFloor, .previous = "NoCollider", .flags = open}},
        {.from = "T_ToTempleLaserMaze",
         .walk = {.to = roof,
                  .previous = "NoCollider",
                  .look = "WayPoint_FromTempleLaser",
                  .steps = "none",
                  .flags = open}},
        {.from = "T_ToTempleLaser",
         .walk =
             {.to = roof, .previous = "NoCollider", .events = "Event_FromTempleLaser", .steps = "none", .flags = open}},
        {.from = fork,
         .walk = {.to = hall,
                  .previous = "NoCollider",
                  .events = "simpleEventToColliderWithoutChange",
                  .limits = {50, 310, 2},
                  .flags = open | WideAngle},
         .then = [] { animator("enviromentSunImpact").play("TempleENVSunImpactMinus", 0, 0); }},
        {.from = "T_TemplePC", .walk = {.to = fork, .previous = "NoCollider"}},
        {.from = "T_TemplePCActivate", .walk = {.to = fork, .previous = "NoCollider"}},
    };
}

// Leaves the place unset and needs no item actions, so the tap's name is the only condition that
// the rule states.
TapRule anywhere(std::string_view tap, Action action) {
    return {.tap = tap, .needsItemActions = false, .action = std::move(action)};
}

std::vector<TapRule> taps() {
    // The timers count one ahead of the names: T_TempleElevatorButton presses timer 1,
    // T_TempleElevatorButton1 timer 2 and T_TempleElevatorButton2 timer 3. Only the first has a
    // condition, that timer 1 currently names this very button as its owner.
    std::vector<TapRule> rules{
        {.tap = "T_TempleElevatorButton",
         .needsItemActions = false,
         .when = [] { return buttonTimer(1).scriptOwnerName == "T_TempleElevatorButton"; },
         .action = [] { buttonTimer(1).press(); }},
        anywhere("T_TempleElevatorButton1", [] { buttonTimer(2).press(); }),
        anywhere("T_TempleElevatorButton2", [] { buttonTimer(3).press(); }),
        anywhere("TA_CameraPickUp", [] { animator("adventureCamAnimator").play("PickUpCamera"); }),
    };
    // The function laser is handed over without being called, so the maze isn't looked up while
    // the rules are being built.
    addLaserButtons(rules, "T_ToTempleLaserMaze", laser);
    return rules;
}

// The arrival on the roof compares the previous place with ThirdFloor, the same word that the walk
// up the ladder gives as its previous, so the two must change together. On the first frame the
// player isn't at the table, hence the bright activator.
const AreaEntry inTemple([] {
    return Area{
        .scenes = "Base",
        .zone = "InTemple",
        .usual = {.backEvents = "simpleEventListFrom", .steps = "Rock"},
        .walks = walks(),
        .backWalks = backWalks(),
        .arrivals = {{.at = roof, .when = [] { return rig().previousCollider == "ThirdFloor"; }}},
        .taps = taps(),
        .onFirstFrame = [] { seeTableFromAfar(true); },
    };
});

}  // namespace
}  // namespace quendral
