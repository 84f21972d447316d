// The ways through the control room: the speakers' hall, the scanner, the hall of the symbol machines and the vault.
#include "puzzles/control_room/control_room.hpp"

#include "controller/diamond_holder.hpp"
#include "dispatcher/area.hpp"
#include "puzzles/control_room/scanner_machine_maze.hpp"
#include "puzzles/control_room/sound_maze.hpp"
#include "puzzles/control_room/switcher.hpp"
#include "puzzles/dungeon/cabin.hpp"
#include "puzzles/effects/fake_bloom_masking.hpp"
#include "puzzles/music/music_box.hpp"

namespace quendral {
namespace {

// Connects the dungeon cabin with the speakers, the scanner, the hall behind it and the places
// that branch off the hall. One table holds the walks that taps start, another the walks back, and
// both are registered as one area together with the switch's tap and the scanner's trigger volume.
// Progress inward is gated by flags of the control room: the scanner's two doors and the solved
// symbol maze. Entering the scanner prepares the hall ahead, and the actions on the way back
// restore puzzle, door, music and glows.
constexpr const char* cabin = "T_DungeonElevator5";
constexpr const char* hall = "T_ControlRoomMazePart";
constexpr const char* gallery = "T_ControlRoomSymbolMaze";
constexpr const char* vaultDoor = "T_ControlRoomDoor";
// Shared by the walk in from the scanner and by toHall, so the hall looks the same from either
// side.
constexpr Limits hallLimits{-142, -28, 777};

// The tap rows, the back rows and the arrivals are all built from this list, so a machine added
// here gets all three. Objects at namespace level are initialised in the order they stand in the
// file, so both lists must stay above the area that reads them.
const Names symbolMachines = {"T_ControlRoomSymbolOne", "T_ControlRoomSymbolTwo", "T_ControlRoomSymbolThree",
                              "T_ControlRoomSymbolFour"};
const Names vaultPlaces = {"T_ControlRoomCenter", "T_ControlRoomLeftMaze", "T_ControlRoomRightMaze"};

// No limits are set here, and each call gives a fresh Walk that a row may own.
Walk closeUp() { return {.events = "simpleEventListToItemsAllow", .flags = NoItems}; }

// Called with false on the way into the hall and with true on the way back to the scanner, so the
// two glows are masked while the hall is left behind.
void maskGlows(bool mask) {
    for (const char* glow : {"controlRoomSaveFBM", "controlRoomSwitchFBM"}) named<FakeBloomMasking>(glow).fade(mask);
}

// Runs as the walk to the scanner machine begins, so the symbol machines are started before the
// second door lets the player into the hall.
void enterScanner() {
    moveDiamondSaver(HolderStand::ControlRoom);
    startSymbolMachines();
}

// Triggered by the volume at the scanner machine. Once the scanner maze is completed it returns at
// once, so a later visit neither shuts the door nor plays the scan again.
void scanPlayer() {
    if (instance<ScannerMachineMaze>().completed) return;
    firstScannerDoor().setBool("open", false);
    animator("controlRoomScannerAnim").play("ScannerDoorScanner");
}

// Only the close view of the sound maze changes the music. T_ControlRoomSpeakers offers the same
// puzzle, but its way back is a plain leavePuzzle.
void hearTheSpeakers() { instance<MusicBox>().stepBack(musicUnderTheSpeakers, 1); }

void leaveTheSpeakers() {
    leavePuzzle();
    instance<MusicBox>().stepBack(1, 1.5);
}

/// The door that has shut behind the player lets them out again.
void leaveScanner() {
    // The door is told to open even when scanPlayer returned early and did not shut it.
    leavePuzzle();
    firstScannerDoor().setBool("open", true);
}

// The scan puzzle belongs to the place the player is walking away from, so it has to be left on
// the way forward too, not only by leaveScanner.
void enterHall() {
    maskGlows(false);
    leavePuzzle();
}

// The three ways out of the cabin require it to be at rest. Further in, the conditions are
// functions that read the door flags when asked, so a door that opens later needs no change to the
// table.
std::vector<TapWalk> walks() {
    std::vector<TapWalk> rows = {
        {.tap = "T_ControlRoomScanner", .from = cabin, .when = cabinAtRest},
        {.tap = "T_ControlRoomSpeakers",
         .from = cabin,
         .when = cabinAtRest,
         .walk = {.events = "simpleEventListTo", .limits = {164, 196, 778}, .flags = Rotate | WideAngle},
         .puzzle = {"PanningMaze"}},
        {.tap = "T_ControlRoomSoundMaze",
         .from = cabin,
         .when = cabinAtRest,
         .onTheWay = OnTheWay::Forget,
         .walk = {.events = "simpleEventListToItemsAllow", .limits = {-25, 25, 777}, .flags = Rotate | NoItems},
         .puzzle = {"PanningMaze"},
         .first = hearTheSpeakers},
        {.tap = "T_ControlRoomScannerMachine",
         .from = "T_ControlRoomScanner",
         .when = [] { return controlRoom().controlRoomScannerDoorOpened; },
         .onTheWay = OnTheWay::Forget,
         .walk = {.events = "simpleEventToColliderWCHAndItemsAllow",
                  .limits = freeLook,
                  .flags = Rotate | SurfaceTriggers},
         .puzzle = {"ScanMachineMaze"},
         .first = enterScanner},
        {.tap = hall,
         .from = "T_ControlRoomScannerMachine",
         .when = [] { return controlRoom().controlRoomScannerSecondDoorOpened; },
         .walk = {.limits = hallLimits, .flags = Rotate},
         .first = enterHall},
        {.tap = gallery, .from = hall, .walk = {.limits = {-18, 18, 777}, .flags = Rotate}},
        {.tap = vaultDoor, .from = hall, .walk = {.limits = {144, 217, 778}, .flags = Rotate | WideAngle}},
        {.tap = "T_ControlRoomSave", .from = hall, .walk = closeUp()},
        {.tap = "T_ControlRoomSwitcher", .from = hall, .walk = closeUp(), .puzzle = {"SymbolsMaze"}},
    };
    for (const auto machine : symbolMachines) {
        rows.push_back({.tap = machine, .from = gallery, .walk = closeUp(), .puzzle = {"SymbolsMaze"}});
    }
    // The vault door itself can be approached at any time, but the three places beyond it wait
    // until the symbol maze is completed.
    for (const auto place : vaultPlaces) {
        rows.push_back({.tap = place,
                        .from = vaultDoor,
                        .when = [] { return controlRoom().controlRoomSymbolMazeCompleted; },
                        .walk = closeUp(),
                        .puzzle = {"SymbolsRiddleMaze"}});
    }
    return rows;
}

std::vector<BackWalk> backWalks() {
    // Each row takes its own copy of these two walks, so a row that needs other values writes its
    // own Walk, as the return from the switch does by leaving out the limits.
    const Walk toCabin{
        .to = cabin, .events = "simpleEventListToItemsAllowAtTheEnd", .limits = freeLook, .flags = Rotate};
    const Walk toHall{.to = hall, .limits = hallLimits, .flags = Rotate};
    std::vector<BackWalk> rows = {
        {.from = "T_ControlRoomScanner", .walk = toCabin},
        {.from = "T_ControlRoomSoundMaze", .walk = toCabin, .first = leaveTheSpeakers},
        {.from = "T_ControlRoomSpeakers", .walk = toCabin, .first = leavePuzzle},
        {.from = "T_ControlRoomScannerMachine",
         .walk = {.to = "T_ControlRoomScanner",
                  .events = "simpleEventListFrom",
                  .steps = "Metal",
                  .flags = SurfaceTriggers},
         .first = leaveScanner},
        {.from = hall,
         .walk = {.to = "T_ControlRoomScannerMachine", .limits = freeLook, .flags = Rotate},
         .first = [] { maskGlows(true); }},
        {.from = "T_ControlRoomSave", .walk = toHall},
        {.from = vaultDoor, .walk = toHall},
        {.from = gallery, .walk = toHall},
        {.from = "T_ControlRoomSwitcher", .walk = {.to = hall, .flags = Rotate}, .first = leavePuzzle},
    };
    for (const auto machine : symbolMachines) {
        rows.push_back({.from = machine, .walk = {.to = gallery, .flags = Rotate}, .first = leavePuzzle});
    }
    // Unlike the walks in, these have no condition, so the way out of the vault does not depend on
    // the maze's flag.
    for (const auto place : vaultPlaces) {
        rows.push_back({.from = place, .walk = {.to = vaultDoor, .flags = Rotate}, .first = leavePuzzle});
    }
    return rows;
}

// Rows without events, such as the walk from the hall to the gallery, take the usual ones. For the
// places it names, arrivals repeats the destinations in walks(), so a new branch off the hall
// belongs in both. The volume is bound to the scanner machine, where enterScanner has already run
// by the time the scan can start.
const AreaEntry ways([] {
    return Area{
        .scenes = "FirstDungeon",
        .zone = "Dungeon",
        .usual = {.events = "simpleEventToColliderWithoutChange",
                  .backEvents = "simpleEventToColliderWithoutChange",
                  .steps = "Dirt"},
        .walks = walks(),
        .backWalks = backWalks(),
        .arrivals = {{"T_ControlRoomScannerMachine", hall},
                     {vaultDoor, vaultPlaces},
                     {hall, {vaultDoor, "T_ControlRoomSave", "T_ControlRoomSwitcher", gallery}},
                     {gallery, symbolMachines}},
        // After the walk's row, so that the tap that leads to the switch also flips it, and may solve the puzzle.
        .taps = {{.tap = "T_ControlRoomSwitcher", .needsItemActions = false, .action = flipSwitcher}},
        .volumes = {{.name = "ControlRoomScanner", .at = "T_ControlRoomScannerMachine", .action = scanPlayer}},
    };
});

}  // namespace
}  // namespace quendral
