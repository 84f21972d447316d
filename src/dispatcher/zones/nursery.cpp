// The nursery: a greenhouse hall at the cabin's fourth stop, its gallery, and the generator room beyond the tree.
#include "aids/assistance_view.hpp"
#include "aids/hints/hint_manager.hpp"
#include "controller/diamond_holder.hpp"
#include "dispatcher/area.hpp"
#include "platform/scene/classes.hpp"
#include "puzzles/animation_manager.hpp"
#include "puzzles/dungeon/cabin.hpp"
#include "puzzles/effects/fake_bloom_masking.hpp"
#include "puzzles/nursery/nursery_room.hpp"
#include "puzzles/nursery/tree_controller.hpp"

namespace quendral {
namespace {

// Describes movement through the nursery as tables: which tap leads on from a stop, what must hold
// first, what runs on the way and how to step back. The AreaEntry gathers these tables with the
// area's defaults and the volume that opens the entrance doors. The doors work through shared
// state: the walk to T_NurseryDoor clears nurseryDoorOpened, the volume starts the door animator,
// the NurseryDoorOpened operation sets the flag, and the walk to T_NurseryStart waits for it.
// Several stops offer a puzzle that the walk back from them leaves again.
constexpr const char* plain = "simpleEventToColliderWithoutChange";
constexpr const char* deadEnd = "simpleEventListToItemsAllow";

// Shares the 33 of bigFork but names no bounds, so those fields keep their defaults. The tap walks
// to T_NurseryStart and T_NurseryBigFork use it, while bigFork serves returns to the fork.
constexpr Limits westward{.preset = 33};
constexpr Limits bigFork{-180, 0, 33};
constexpr Limits smallFork{166, 185, 35};
constexpr Limits generatorRoom{11, 160, 36};

// First step of the walk from the cabin. The walk back to the cabin sets the door animator's open
// to false but leaves this flag alone, so without the reset a true from an earlier visit would
// admit the player to T_NurseryStart before the doors had opened again. Stepping back from
// T_NurseryStart does not run this, so the way in stays open then.
void approachDoor() {
    moveDiamondSaver(HolderStand::Nursery);
    room<NurseryRoom>().nurseryDoorOpened = false;
}

// The offer comes first and is withdrawn at once if GreenDiamondMaze is solved, so a later visit
// ends with no puzzle active. With the two lines reversed, a solved puzzle would stay on offer.
void offerGenerator() {
    offerPuzzle("GreenDiamondMaze");
    if (solved("GreenDiamondMaze")) leavePuzzle();
}

// Other back walks that end a puzzle call leavePuzzle by itself. The tree controller also has a
// camera object and the assistance view to put away, so its return needs this longer step.
void leaveTreeController() {
    leavePuzzle();
    hide("assistanceCamTree");
    showAssistance(false);
}

// A row starts at .from and ends at the tapped stop. T_NurseryStairs offers NurseryLadderMaze, and
// the climb to T_NurseryUpperPart completes it: ladderIsWhole has to hold before the walk is
// allowed, and completePuzzle runs as its first step.
std::vector<TapWalk> walks() {
    // Rows without events or steps rely on the area's usual ones, so other ground or another event
    // has to be named. The replay of T_NurseryGeneratorRoom gets its row by reference and clears
    // just the WideAngle bit; Rotate and NoItems stay set. The walk to T_NurseryDocNote leaves
    // GreenDiamondMaze, and the back walk from it offers the puzzle again.
    return {
        {.tap = "T_NurseryDoor",
         .from = "T_DungeonElevator4",
         .when = cabinAtRest,
         .onTheWay = OnTheWay::Forget,
         .walk = {.steps = "Metal", .flags = CameraRoom | SurfaceTriggers | NoItems},
         .first = approachDoor},
        {.tap = "T_NurseryStart",
         .from = "T_NurseryDoor",
         .when = [] { return room<NurseryRoom>().nurseryDoorOpened; },
         .walk = {.limits = westward, .flags = Rotate | CameraRoom | NoItems | WideAngle},
         .first = [] { named<FakeBloomMasking>("nurserySaveFBM").fade(false); }},
        {.tap = "T_NurseryBigFork",
         .from = "T_NurseryStart",
         .walk = {.events = plain, .limits = westward, .flags = Rotate | CameraRoom}},
        {.tap = "T_NurserySave", .from = "T_NurseryBigFork", .walk = {.flags = NoItems}},
        {.tap = "T_NurserySmallFork",
         .from = "T_NurseryBigFork",
         .walk = {.events = plain, .limits = {-175, 166, 35}, .flags = Rotate | CameraRoom | WideAngle}},
        {.tap = "T_NurseryLightsMaze",
         .from = "T_NurserySmallFork",
         .walk = {.events = deadEnd, .steps = "none", .flags = NoItems},
         .puzzle = {"NurseryLightsMaze"}},
        {.tap = "T_NurseryFirstSphereDoor", .from = "T_NurserySmallFork", .walk = {.flags = NoItems}},
        {.tap = "T_NurseryFirstSphere",
         .from = "T_NurseryFirstSphereDoor",
         .when = [] { return animator("nurseryDoorForceFieldAnim").getBool("deactivate"); },
         .walk = {.events = deadEnd, .flags = NoItems}},
        {.tap = "T_NurseryStairs",
         .from = "T_NurseryBigFork",
         .walk = {.flags = NoItems},
         .puzzle = {"NurseryLadderMaze"}},
        {.tap = "T_NurserySecondSphere", .from = "T_NurseryBigFork", .walk = {.flags = Rotate | NoItems}},
        {.tap = "T_NurseryTreeController",
         .from = "T_NurserySecondSphere",
         .walk = {.events = deadEnd, .flags = NoItems},
         .first = reachTreeController},
        {.tap = "T_NurseryUpperPart",
         .from = "T_NurseryStairs",
         .when = ladderIsWhole,
         .walk = {.events = "simpleEventListTo", .steps = "Ladder", .limits = freeLook, .flags = Rotate},
         .first = [] { completePuzzle("NurseryLadderMaze"); }},
        {.tap = "T_NurseryElectroBall",
         .from = "T_NurseryUpperPart",
         .onTheWay = OnTheWay::Forget,
         .walk = {.events = deadEnd, .steps = "Metal", .flags = NoItems}},
        {.tap = "T_NurseryTreeBridge",
         .from = "T_NurseryUpperPart",
         .onTheWay = OnTheWay::Forget,
         .walk = {.events = plain, .steps = "Metal", .flags = CameraRoom},
         .first = offerTreePuzzle},
        {.tap = "T_NurseryGeneratorRoom",
         .from = "T_NurseryTreeBridge",
         .when = [] { return room<NurseryRoom>().nurseryTreeMazeCompleted; },
         .walk = {.steps = "Grass", .limits = generatorRoom, .flags = Rotate | NoItems | WideAngle},
         .first = offerGenerator,
         .replay = [](TapWalk& row) { row.walk.flags &= ~WideAngle; }},
        {.tap = "T_GreenDiamondLocation",
         .from = "T_NurseryGeneratorRoom",
         .walk = {.events = deadEnd, .steps = "Rock", .flags = NoItems},
         .puzzle = {"GreenDiamondMaze"}},
        {.tap = "T_NurseryDocNote",
         .from = "T_NurseryGeneratorRoom",
         .walk = {.events = deadEnd, .steps = "Rock", .flags = NoItems},
         .first = leavePuzzle},
    };
}

// Where a tap walk changed something, the matching row here changes it back: nurserySaveFBM gets
// fade(true) after fade(false), and the return to the cabin closes the doors that the volume
// opened.
std::vector<BackWalk> backWalks() {
    // The same event that tap walks have as their usual one. Back walks have plain as theirs, so a
    // row that needs this event must name it.
    constexpr const char* withItems = "simpleEventToColliderWCHAndItemsAllow";
    // Used by the returns from T_NurserySave, T_NurserySmallFork and T_NurseryStairs. The return
    // from T_NurserySecondSphere is written out separately, as it sets no limits.
    const Walk toBigFork{.to = "T_NurseryBigFork", .limits = bigFork, .flags = Rotate | CameraRoom};
    const Walk toGallery{
        .to = "T_NurseryUpperPart", .events = "simpleEventListFrom", .steps = "Metal", .flags = Rotate};
    // Repeats the limits and flags of the entry from the tree bridge, so the room is seen in the
    // same way after a return from the diamond or the note.
    const Walk toGenerator{.to = "T_NurseryGeneratorRoom",
                           .events = withItems,
                           .steps = "Rock",
                           .limits = generatorRoom,
                           .flags = Rotate | NoItems | WideAngle};
    return {
        {.from = "T_NurseryDoor",
         .walk = {.to = "T_DungeonElevator4",
                  .events = "simpleEventListToItemsAllowAtTheEnd",
                  .limits = freeLook,
                  .flags = Rotate | SurfaceTriggers | NoItems},
         .first = [] { animator("nurseryDoorsAnim").setBool("open", false); }},
        {.from = "T_NurseryStart",
         .walk = {.to = "T_NurseryDoor"},
         .first = [] { named<FakeBloomMasking>("nurserySaveFBM").fade(true); }},
        {.from = "T_NurseryBigFork",
         .walk = {.to = "T_NurseryStart", .events = withItems, .flags = Rotate | CameraRoom | NoItems}},
        {.from = "T_NurserySave", .walk = toBigFork},
        {.from = "T_NurserySmallFork", .walk = toBigFork},
        {.from = "T_NurseryStairs", .walk = toBigFork, .first = leavePuzzle},
        {.from = "T_NurserySecondSphere", .walk = {.to = "T_NurseryBigFork", .flags = Rotate | CameraRoom}},
        {.from = "T_NurseryFirstSphereDoor",
         .walk = {.to = "T_NurserySmallFork", .limits = smallFork, .flags = Rotate | CameraRoom | WideAngle}},
        {.from = "T_NurseryLightsMaze",
         .walk = {.to = "T_NurserySmallFork",
                  .steps = "none",
                  .limits = smallFork,
                  .flags = Rotate | CameraRoom | WideAngle},
         .first = leavePuzzle},
        {.from = "T_NurseryFirstSphere", .walk = {.to = "T_NurseryFirstSphereDoor"}},
        {.from = "T_NurseryTreeController",
         .walk = {.to = "T_NurserySecondSphere", .events = withItems, .flags = Rotate},
         .first = leaveTreeController},
        {.from = "T_NurseryUpperPart", .walk = {.to = "T_NurseryStairs", .steps = "Ladder"}},
        {.from = "T_NurseryElectroBall", .walk = toGallery},
        {.from = "T_NurseryTreeBridge", .walk = toGallery, .first = leavePuzzle},
        {.from = "T_NurseryGeneratorRoom",
         .walk = {.to = "T_NurseryTreeBridge", .steps = "Grass", .limits = freeLook},
         .first = leavePuzzle},
        {.from = "T_NurseryDocNote", .walk = toGenerator, .first = [] { offerPuzzle("GreenDiamondMaze"); }},
        {.from = "T_GreenDiamondLocation", .walk = toGenerator},
    };
}

// A row names a place and stops whose tap walks start there, so it has to agree with .from in
// walks(). T_NurseryBigFork, for example, lists four stops, and four tap walks start from it. If a
// walk is given another start, its entry here has to move too.
std::vector<Arrival> arrivals() {
    return {
        {"T_NurseryDoor", "T_NurseryStart"},
        {"T_NurseryStart", "T_NurseryBigFork"},
        {"T_NurseryBigFork", {"T_NurserySave", "T_NurserySecondSphere", "T_NurserySmallFork", "T_NurseryStairs"}},
        {"T_NurserySmallFork", {"T_NurseryFirstSphereDoor", "T_NurseryLightsMaze"}},
        {"T_NurseryStairs", "T_NurseryUpperPart"},
        {"T_NurseryTreeBridge", "T_NurseryGeneratorRoom"},
        {"T_NurseryFirstSphereDoor", "T_NurseryFirstSphere"},
        {"T_NurserySecondSphere", "T_NurseryTreeController"},
        {"T_NurseryGeneratorRoom", {"T_GreenDiamondLocation", "T_NurseryDocNote"}},
    };
}

// The tables are built anew on each call of the lambda. The volume at T_NurseryDoor only starts
// the door animation and does not touch nurseryDoorOpened, so the player still has to wait for the
// operation registered below.
const AreaEntry nursery([] {
    return Area{
        .scenes = "FirstDungeon",
        .zone = "Dungeon",
        .usual = {.events = "simpleEventToColliderWCHAndItemsAllow", .backEvents = plain, .steps = "Dirt"},
        .walks = walks(),
        .backWalks = backWalks(),
        .arrivals = arrivals(),
        .volumes = {{.name = "NurseryDoorsOpen",
                     .at = "T_NurseryDoor",
                     .action = [] { animator("nurseryDoorsAnim").setBool("open", true); }}},
    };
});

// Attaches the NurseryRoom that room<NurseryRoom>() reads in the conditions above.
EXTEND(RotateCam) { type.extension<NurseryRoom>(); }

// The tables only clear or read nurseryDoorOpened; here it becomes true. The operation is found by
// its text name, so renaming it would leave T_NurseryStart closed.
EXTEND(AnimationManager) {
    type.operation("NurseryDoorOpened", [] { room<NurseryRoom>().nurseryDoorOpened = true; });
}

}  // namespace
}  // namespace quendral
