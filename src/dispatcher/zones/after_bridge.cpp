// The open land after the bridge: the generators, the save machine, the mini lab and the way into the cave.
#include "puzzles/after_bridge/after_bridge.hpp"

#include "aids/assistance_view.hpp"
#include "aids/hints/hint_manager.hpp"
#include "aids/items/item.hpp"
#include "controller/diamond_holder.hpp"
#include "dispatcher/area.hpp"
#include "puzzles/after_bridge/moving_laser.hpp"
#include "puzzles/after_bridge/music_maze.hpp"
#include "puzzles/after_bridge/sensor_panel.hpp"
#include "puzzles/effects/world_boxes.hpp"

namespace quendral {
namespace {

// The walks below that name this event also carry NoItems in their flags, so a new close view
// needs both.
constexpr const char* closeUp = "simpleEventListToItemsAllow";
constexpr unsigned lookAround = Rotate | CameraRoom;
// Shared by the ways back from T_GreenPower and T_AfterBridge2, so that both arrive at the bridge
// with the same range. The first number is the `min` that a replay may change.
constexpr Limits atBridgeEnd{-160, -20, 7, true};

struct CrystalLight {
    std::string_view crystal;
    // Goes to the item's `shine` as it stands; the lists below use 0 to 3.
    int whatPosition;
};

// Shines only the crystals that lie at the place now, each with its own number, and leaves the
// others untouched. The lists can therefore name every crystal that may lie there: if only the red
// one is in RedPower, the yellow and green entries do nothing.
void lightCrystalAt(std::string_view place, std::initializer_list<CrystalLight> lights) {
    for (const CrystalLight& light : lights) {
        if (itemOf(light.crystal).liesAt(place)) itemOf(light.crystal).shine(light.whatPosition);
    }
}

// The common end of a visit to a generator. Ways back that have more to switch off do that first
// and then come here.
void leaveGenerator() {
    leavePuzzle();
    showAssistance(false);
}

// For the yellow and red generators, whose ways back must also switch off both sensor panels. The
// green one has none to switch off and calls `leaveGenerator` directly.
void leaveSensorGenerator() {
    leftPanel().setEnabled(false);
    rightPanel().setEnabled(false);
    leaveGenerator();
}

// What T_Crystals shows depends on the cave doors at the moment of the walk, not on when the rows
// were built.
void reachDoorGenerator() {
    // With the doors open the view is only chosen: the animator is not switched on and
    // `showAssistanceView` is not called.
    if (caveDoorsOpen()) return chooseAssistanceView("Crystals");
    animator("assistanceCameraAnim").setEnabled(true);
    showAssistanceView("Crystals", 68);
}

// A row without a `to` ends at the viewpoint named by its tap, and that name is what the next rows
// and the ways back use as `from`. T_AfterBridgeSave is the exception: it ends at
// T_ToAfterBridgeSave. Within a row the puzzle is offered first, then `first` runs, then the walk
// begins, then `then` runs. A `replay` changes only the copy that a queued tap follows:
// T_AfterBridge2 gets a minimum of -134 from a direct tap and -135 from a queued one.
std::vector<TapWalk> walks() {
    return {
        {.tap = "T_LaserRight",
         .from = "AfterBridge",
         .walk = {.previous = "AfterBridge",
                  .path = "Path_ToRightLaser",
                  .look = "WayPoint_ToRightLaser",
                  .limits = {-75, -32, 9, true},
                  .flags = lookAround},
         .hide = Hide::Soon},
        {.tap = "T_AfterBridgeSave",
         .from = "T_LaserRight",
         .walk =
             {.to = "T_ToAfterBridgeSave", .path = "Path_ToTheAfterBridgeSave", .events = closeUp, .flags = NoItems}},
        {.tap = "T_YellowPower",
         .from = "T_LaserRight",
         .walk = {.previous = "AfterBridge", .events = closeUp, .flags = CameraRoom | NoItems},
         .puzzle = {"AfterBridgeLasersMaze"},
         .first =
             [] {
                 // Being in `first`, this runs before the walk begins, so the crystal has its
                 // light when the view sets off.
                 lightCrystalAt("YellowPower", {{"greenAfterBridge", 1}});
                 showAssistanceView("Yellow", 68);
             }},
        {.tap = "T_BehindFirstHouse",
         .from = "T_YellowPower",
         .walk = {.previous = "AfterBridge", .events = closeUp, .flags = CameraRoom | NoItems},
         .first = [] { showAssistance(false); }},
        {.tap = "T_GreenPower",
         .from = "AfterBridge",
         .walk = {.events = closeUp, .flags = CameraRoom | NoItems},
         .puzzle = {"AfterBridgeGreenMaze"},
         .first =
             [] {
                 // The way back sets these four again with other numbers, so a crystal added here
                 // needs an entry there too. Purple, for example, gets 3 on the way in and 1 on
                 // the way out.
                 lightCrystalAt("GreenPower", {{"redAfterBridge", 1},
                                               {"yellowAfterBridge", 1},
                                               {"purpleAfterBridge", 3},
                                               {"greenAfterBridge", 1}});
                 showAssistanceView("Green");
             },
         .replay = [](TapWalk& row) { row.walk.flags |= Rotate; }},
        {.tap = "T_AfterBridge2",
         .from = "AfterBridge",
         .walk = {.limits = {-134, -55, 10, true}, .flags = lookAround},
         .hide = Hide::Never,
         .then = [] { rig().invoke("T_AfterBridge2SetActiveFalse", 0.1); },
         .replay = [](TapWalk& row) { row.walk.limits.min = -135; }},
        {.tap = "T_Crystals",
         .from = "T_AfterBridge2",
         .walk = {.events = closeUp, .limits = {-120, -60, 11, true}, .flags = lookAround | NoItems},
         .puzzle = {"AfterBridgeGeneratorMaze", Help::HintOnly},
         .first = reachDoorGenerator},
        {.tap = "T_RedPower",
         .from = "T_AfterBridge2",
         .walk = {.events = closeUp, .flags = CameraRoom | NoItems},
         .puzzle = {"AfterBridgeLasersMaze"},
         .first =
             [] {
                 // Of the three, yellow and red go from 1 back to 0 on the way out, while green
                 // goes on to 2.
                 lightCrystalAt("RedPower", {{"yellowAfterBridge", 1}, {"redAfterBridge", 1}, {"greenAfterBridge", 1}});
                 showAssistanceView("Red", 118);
             }},
        {.tap = "T_AfterBridgeEndWays",
         .from = "T_AfterBridge2",
         .walk = {.limits = {-110, -50, 12, true}, .flags = lookAround},
         .hide = Hide::Soon,
         .first = [] { moveDiamondSaver(HolderStand::MountainCave); }},
        {.tap = "T_MiniLab", .from = "T_AfterBridgeEndWays", .walk = {.flags = CameraRoom}, .hide = Hide::Soon},
        {.tap = "T_MusicMaze",
         .from = "T_MiniLab",
         .walk = {.events = closeUp, .flags = CameraRoom | NoItems},
         .first = enterMusicMaze},
        {.tap = "T_CaveDoors",
         .from = "T_AfterBridgeEndWays",
         .walk = {.flags = CameraRoom},
         .hide = Hide::Soon,
         .first = [] { WorldBoxes::ActivateBox(worldBoxes().cave); }},
        {.tap = "T_CaveEnter",
         .from = "T_CaveDoors",
         .when = caveDoorsOpen,
         .walk = {.events = "Event_ToCaveEnter", .limits = {-120, -60, 11, true}, .flags = lookAround},
         .hide = Hide::Soon,
         .first =
             [] {
                 // The smoke runs as a routine of the rig, started before the walk. The way back
                 // from T_CaveEnter starts it again with false and stops the drones, so the two
                 // rows must change together. The row's `when` is the function itself, asked anew
                 // for each tap and each lighting of the markers, so T_CaveEnter begins to answer
                 // once the doors open.
                 rig().start(MaskSmoke(true));
                 runDrones(true);
             }},
    };
}

// The back control has no marker to name its destination, so each row states its `to`. Each `from`
// must equal the viewpoint at which the forward walk ended, which after the save machine's tap is
// T_ToAfterBridgeSave.
std::vector<BackWalk> backWalks() {
    return {
        {.from = "T_LaserRight",
         .walk = {.to = "AfterBridge",
                  .previous = "AfterBridge",
                  .path = "Path_FromRightLaser",
                  .look = "WayPoint_FromRightLaser",
                  .events = "simpleEventListFrom",
                  .limits = {-160, -20, 7},
                  .flags = lookAround}},
        {.from = "T_ToAfterBridgeSave",
         .walk = {.to = "T_LaserRight", .limits = {285, 348, 9, true}, .flags = Rotate | WideAngle},
         .marker = "T_ToTheAfterBridgeSave"},
        {.from = "T_YellowPower",
         .walk = {.to = "T_LaserRight",
                  .previous = "AfterBridge",
                  .events = "simpleEventListFrom",
                  .limits = {285, 348, 9, true},
                  .flags = lookAround | KeepParent},
         .first =
             [] {
                 lightCrystalAt("YellowPower", {{"greenAfterBridge", 1}});
                 leaveSensorGenerator();
             }},
        {.from = "T_BehindFirstHouse",
         .walk =
             {.to = "T_YellowPower", .previous = "AfterBridge", .events = "simpleEventListFrom", .flags = CameraRoom},
         .first = [] { showAssistance(true); }},
        {.from = "T_GreenPower",
         .walk = {.to = "AfterBridge", .limits = atBridgeEnd, .flags = lookAround},
         .first =
             [] {
                 // Gives the crystals their numbers for the view from afar: red and yellow 0,
                 // green 2, purple 1. Those that were taken out during the visit no longer lie
                 // here and are passed over.
                 lightCrystalAt("GreenPower", {{"redAfterBridge", 0},
                                               {"greenAfterBridge", 2},
                                               {"yellowAfterBridge", 0},
                                               {"purpleAfterBridge", 1}});
                 leaveGenerator();
             }},
        {.from = "T_AfterBridge2", .walk = {.to = "AfterBridge", .limits = atBridgeEnd, .flags = lookAround}},
        {.from = "T_Crystals",
         .walk = {.to = "T_AfterBridge2", .limits = {-125, -60, 10, true}, .flags = lookAround},
         .first =
             [] {
                 // Runs whatever the state of the doors. If they were open on arrival,
                 // `reachDoorGenerator` did not switch the animator on, and this merely leaves it
                 // off.
                 animator("assistanceCameraAnim").setEnabled(false);
                 leaveGenerator();
             }},
        {.from = "T_RedPower",
         .walk = {.to = "T_AfterBridge2", .limits = {-125, -60, 10, true}, .flags = lookAround},
         .first =
             [] {
                 // Runs before the panels and the view are put away, and reaches only crystals
                 // still lying in RedPower.
                 lightCrystalAt("RedPower", {{"yellowAfterBridge", 0}, {"redAfterBridge", 0}, {"greenAfterBridge", 2}});
                 leaveSensorGenerator();
             }},
        {.from = "T_AfterBridgeEndWays",
         .walk = {.to = "T_AfterBridge2", .limits = {-125, 60, 10, true}, .flags = lookAround},
         .first =
             [] {
                 // The holder of the diamonds follows the player: the walk to T_AfterBridgeEndWays
                 // moves it to the MountainCave stand, and this brings it back.
                 moveDiamondSaver(HolderStand::AfterBridge);
                 // The box was activated on the walk to T_CaveDoors, but the way back from there
                 // leaves it active. It is switched off only here, one viewpoint later, and also
                 // when the player never went to the doors.
                 WorldBoxes::DeactivateBox(worldBoxes().cave);
             }},
        {.from = "T_MiniLab", .walk = {.to = "T_AfterBridgeEndWays", .flags = lookAround}},
        {.from = "T_MusicMaze", .walk = {.to = "T_MiniLab", .flags = CameraRoom}, .first = leaveMusicMaze},
        {.from = "T_CaveDoors",
         .walk = {.to = "T_AfterBridgeEndWays", .limits = {-125, 60, 10, true}, .flags = lookAround}},
        {.from = "T_CaveEnter",
         .walk = {.to = "T_CaveDoors", .events = "Event_FromCaveEnter", .steps = "Rock", .flags = CameraRoom},
         .first =
             [] {
                 rig().start(MaskSmoke(false));
                 runDrones(false);
                 // The walk in starts the smoke and the drones but no lasers; the way out stops
                 // all three.
                 runLasers(false);
             }},
    };
}

// The houses form a second area with the same scene and zone, and a tap is handed to each area
// that answers. A tap and viewpoint must therefore have their walk in one of the two only, or both
// would start one. The arrivals still name T_FirstHouse and T_SecondHouse, whose walks stand in
// that other area.
const AreaEntry land([] {
    return Area{
        .scenes = "Base",
        .zone = "AfterBridge",
        .usual = {.events = "simpleEventToColliderWithoutChange",
                  .backEvents = "simpleEventToColliderWithoutChange",
                  .steps = "Grass"},
        .walks = walks(),
        .backWalks = backWalks(),
        .arrivals = {{"AfterBridge", {"T_AfterBridge2", "T_FirstHouse", "T_GreenPower", "T_LaserRight"}},
                     {"T_AfterBridge2", {"T_AfterBridgeEndWays", "T_Crystals", "T_RedPower"}},
                     {"T_LaserRight", {"T_AfterBridgeSave", "T_YellowPower"}},
                     {"T_AfterBridgeEndWays", {"T_CaveDoors", "T_MiniLab", "T_SecondHouse"}},
                     {"T_MiniLab", "T_MusicMaze"},
                     {"T_CaveDoors", "T_CaveEnter"}},
    };
});

}  // namespace
}  // namespace quendral
