// The way back from the portals: the exit lift, the yellow diamond beyond the pink portal, and the hall behind the lab.
#include "aids/hints/hint_manager.hpp"
#include "controller/save_manager.hpp"
#include "dispatcher/buttons.hpp"
#include "puzzles/portals/cues.hpp"
#include "puzzles/portals/exit_lift.hpp"
#include "puzzles/portals/lab_exit.hpp"
#include "puzzles/portals/portal_walks.hpp"
#include "puzzles/portals/yellow_diamond_maze.hpp"

namespace quendral {
namespace {

using namespace cue;

// Brings the player out of the portals and on to the lab through two areas. With the checkpoint
// PortalsExitElevator, the first area puts the camera at the green portal's mouth on creation and
// starts a walk to T_PortalsEnd, then closes the portal on the first frame; with another
// checkpoint both hooks do nothing. Its walks cover the exit lift, the pink portal and the switch
// room, where taps are passed to the yellow diamond maze. The second area starts at the top of the
// lift and leads through the lab door, gated by a flag in LabExit.
constexpr const char* switchRoom = "T_YellowDiamondPlace";

// Both hooks of the area ask this, so placing the camera and closing the portal happen together as
// long as the checkpoint does not change between them.
bool backFromPortals() { return checkpoint() == "PortalsExitElevator"; }

// The walk is started last because it sets off from the position and direction given to the camera
// here.
void comeOutOfGreenPortal() {
    if (!backFromPortals()) return;
    RotateCam& player = rig();
    SaveManager::SaveBool("DungeonDescentElevatorDown", true);
    // Out of the green portal's mouth, facing the way it faces, counted below zero.
    const Object& mouth = thing("Out_ToPortalsEnd");
    // A mouth yaw of 270 becomes -90, the same direction one full turn lower. Angles from 0 up to
    // 360 land between -360 and 0.
    player.faceYaw(mouth.euler().y - 360);
    player.cam->setLocalPosition(mouth.position());
    player.raycastCheckOptimization = "Dungeon";
    // The active puzzle and the saved name are cleared together. Clearing only the first would
    // leave an old name in currentMaze.
    setPuzzle(noPuzzle);
    SaveManager::SaveString("currentMaze", noPuzzle);
    auto& lighting = instance<LightingChanging>();
    lighting.ChangeAmbientLighting(lighting.darkerGreenPortal, lighting.darkerGreenPortal, 0.3, lighting.nightColor);
    QuendralStandartFunctions::Move({.to = "T_PortalsEnd",
                                     .path = "Path_ToPortalsEnd",
                                     .look = "WayPoint_ToPortalsEnd",
                                     .events = "simpleEventToColliderWCHAndItemsAllowNoBackShouldWork",
                                     .steps = "Dirt",
                                     .flags = NoSun});
}

// Starts sounds that later walks fade out: greenPortal1AS ends on the way to the lift, lava7AS and
// pinkPortal1AS on the way into the pink portal.
void closeGreenPortal() {
    if (!backFromPortals()) return;
    // all only builds the combined action; the trailing call is what runs it.
    all({rise("greenPortal1AS"), play("lava7AS"), play("pinkPortal1AS"),
         restart("portalsEndGreenPortalDoorAnim", "PortalDoorClose")})();
    rig().shouldRotate1 = false;
}

// The first row ends at T_PortalsExitElevator, but the pink portal is entered from
// T_PortalsExitElevator2, and only while exitLiftAtPinkPortal holds. The replay adds
// SurfaceTriggers with |=, so the flags that toFitting set are kept.
std::vector<TapWalk> walks() {
    const Action awayFromPortal = all({stop, out("pinkPortal2AS")});
    return {
        {.tap = "T_PortalsExitElevator",
         .from = "T_PortalsEnd",
         .walk = toFitting(Rotate, freeLook),
         .hide = Hide::Never,
         .first = all({stop, out("greenPortal1AS")}),
         .replay = [](TapWalk& row) { row.walk.flags |= SurfaceTriggers; }},
        {.tap = "T_InPinkPortal",
         .from = "T_PortalsExitElevator2",
         .when = exitLiftAtPinkPortal,
         .onTheWay = OnTheWay::Ignore,
         .walk = intoPortal("InPinkPortal", {}, KeepParent),
         .hide = Hide::Never,
         .first = all({stop, out({"lava7AS", "pinkPortal1AS"})})},
        {.tap = "T_YellowDiamond", .from = switchRoom, .walk = toFitting(), .first = awayFromPortal},
        {.tap = "T_YellowDiamondPlaceHint", .from = switchRoom, .walk = toFitting(), .first = awayFromPortal},
    };
}

void leaveSwitchRoom() {
    setPuzzle(noPuzzle);
    stop();
    fadeScannersOut();
    // out returns an action, so the second pair of parentheses is needed to start the fade.
    out("pinkPortal2AS")();
}

std::vector<BackWalk> backWalks() {
    // Counterpart of awayFromPortal in walks(): the same sound rises again as the player steps
    // back. stop stands before the new cue so that it cannot act on it.
    const Action nearPortal = all({stop, rise("pinkPortal2AS")});
    return {
        {.from = "T_PortalsExitElevator", .walk = {.to = "T_PortalsEnd"}},
        {.from = "T_YellowDiamond", .walk = {.to = switchRoom, .flags = Rotate}, .first = nearPortal},
        {.from = "T_YellowDiamondPlaceHint", .walk = {.to = switchRoom, .flags = Rotate}, .first = nearPortal},
        {.from = switchRoom,
         .walk = intoPortal("FromYellowDiamondPlace", "T_YellowDiamondPlaceOut"),
         .marker = "none",
         .first = leaveSwitchRoom},
    };
}

// Drops taps made away from switchRoom, and also those made once the maze is completed. No later
// flip from here can then disturb the finished state that the pickup of the yellow diamond depends
// on.
void flipSwitch(const Tap& tap) {
    if (rig().at(switchRoom) && !yellowDiamondMaze().completed) yellowDiamondMaze().flip(tap.name);
}

const AreaEntry exitLift([] {
    return Area{
        .scenes = "Base",
        .zone = "Dungeon",
        .usual = portalWalkDefaults(),
        .walks = walks(),
        .backWalks = backWalks(),
        .arrivals = {{"T_PortalsEnd", "T_PortalsExitElevator"},
                     {switchRoom, {"T_YellowDiamond", "T_YellowDiamondPlaceHint"}}},
        .taps = {{.tap = "PEXButton", .action = pressExitLiftButton},
                 forceFieldRule("YellowDiamondForceField", "T_YellowDiamond", "yellowDiamondForceFieldAnim")},
        .otherTaps = flipSwitch,
        .onCreate = comeOutOfGreenPortal,
        .onFirstFrame = closeGreenPortal,
    };
});

bool labDoorOpen() { return room<LabExit>().quendralLabDoorOpened; }

// Does nothing when no ButtonPress is found. It sets only the button's pressed flag; the walks
// test quendralLabDoorOpened, which stays as it was, so a press does not by itself let the player
// through.
void pressLabDoorButton() {
    if (auto* button = findInstance<ButtonPress>()) button->pressed = true;
}

// Going through the lab door and back takes two tap walks, not a walk and a back walk.
// T_QuendralLabExit leads from the door to T_ToTheLab, and T_QuendralLabEnter leads from there to
// the door; both name .to because the tapped marker is not the place reached. Both need
// labDoorOpen. The first turns T_ToTheLab off, and the second turns T_QuendralLabExit on so that
// it can be tapped again.
const AreaEntry labStart([] {
    constexpr const char* liftTop = "T_PortalsExitElevator3";
    return Area{
        .scenes = "Base",
        .zone = "Crossroad",
        .usual = {.events = "simpleEventListToItemsAllow",
                  .backEvents = "simpleEventToColliderWithoutChange",
                  .steps = "Metal"},
        .walks = {{.tap = "T_LabStartSave", .from = liftTop, .walk = {.flags = NoItems, .speed = 3}},
                  {.tap = "T_QuendralLabDoor", .from = liftTop, .walk = {.flags = Rotate | NoItems}},
                  {.tap = "T_QuendralLabExit",
                   .from = "T_QuendralLabDoor",
                   .when = labDoorOpen,
                   .onTheWay = OnTheWay::Ignore,
                   .walk = {.to = "T_ToTheLab", .events = "simpleEventListTo", .flags = SurfaceTriggers},
                   .first = off("T_ToTheLab")},
                  {.tap = "T_QuendralLabEnter",
                   .from = "T_ToTheLab",
                   .when = labDoorOpen,
                   .onTheWay = OnTheWay::Ignore,
                   .walk = {.to = "T_QuendralLabDoor",
                            .path = "Path_FromQuendralLabExit",
                            .look = "WayPoint_FromQuendralLabExit",
                            .events = "simpleEventListTo",
                            .steps = "Dirt",
                            .limits = freeLook,
                            .flags = Rotate | SurfaceTriggers},
                   .hide = Hide::Never,
                   .first = on("T_QuendralLabExit")}},
        .backWalks = {{.from = "T_LabStartSave", .walk = {.to = liftTop, .limits = freeLook, .flags = Rotate}},
                      {.from = "T_QuendralLabDoor", .walk = {.to = liftTop, .flags = Rotate}}},
        .taps = {{.tap = "QuendralLabDoorButton",
                  .at = "T_QuendralLabDoor",
                  .needsItemActions = false,
                  .action = pressLabDoorButton}},
    };
});

}  // namespace
}  // namespace quendral
