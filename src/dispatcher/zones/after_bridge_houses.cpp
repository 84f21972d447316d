// The two houses after the bridge. Each has a door, a board with its colours, its screens and the laser's arrows.
#include "aids/assistance_view.hpp"
#include "aids/hints/hint_manager.hpp"
#include "dispatcher/area.hpp"
#include "puzzles/after_bridge/after_bridge.hpp"
#include "puzzles/after_bridge/house_door.hpp"
#include "puzzles/after_bridge/houses_maze.hpp"
#include "puzzles/after_bridge/moving_laser.hpp"

namespace quendral {
namespace {

// Used both at the doors and in the halls, so a change turns the view's range in all four places.
constexpr Limits facingHouse{-22, 22, 13};
constexpr unsigned lookAround = Rotate | CameraRoom;

// The strings from `door` to `arrows` serve both as the tap of a marker and as the viewpoint that
// its walk reaches, so they must match the names in the scene.
struct House {
    const char* name;
    const char* door;
    const char* hall;
    const char* board;
    const char* screens;
    const char* arrows;
    // A function rather than the maze itself, so the maze is looked up only when a walk to or from
    // the screens runs, not when this table is made.
    HousesMaze& (*maze)();
    unsigned replayedEntry;  ///< What a queued tap adds to the flags of the walk inside.
};

// The rows keep references to these entries, so the table must outlive them, as a constant at
// namespace scope does.
constexpr House houses[] = {
    {"First", "T_FirstHouse", "T_FirstHouseEnter", "T_FirstHouseHint", "T_FirstHouseMaze", "T_FirstHouseArrows",
     firstHouseMaze, 0},
    {"Second", "T_SecondHouse", "T_SecondHouseEnter", "T_SecondHouseHint", "T_SecondHouseMaze", "T_SecondHouseArrows",
     secondHouseMaze, NoItems},
};

// Switches on the door of the house and the stationary ray. The ray is cleared again by
// `leaveDoor`, on the walk inside as well as on the way back from the door.
void reachDoor(std::string_view house) {
    room<AfterBridge>().stationaryRay = true;
    houseDoor(house).setEnabled(true);
}

void leaveDoor() { room<AfterBridge>().stationaryRay = false; }

// Starts the lasers before the view of them is shown. `leaveArrows` puts away the view and the
// animator but does not stop the lasers.
void reachArrows() {
    runLasers(true);
    animator("assistanceCameraAnim").setEnabled(true);
    showAssistanceView("Lasers", 118);
}

void leaveArrows() {
    leavePuzzle();
    animator("assistanceCameraAnim").setEnabled(false);
    showAssistance(false);
}

// The lambdas with `[&]` run long after this function has returned. They stay valid because
// `house` refers to an entry of `houses`; a local or temporary House would leave them dangling.
void addWalksInside(std::vector<TapWalk>& rows, const House& house) {
    const Walk closeUp{.events = "simpleEventListToItemsAllow", .steps = "Rock", .flags = CameraRoom | NoItems};
    rows.insert(
        rows.end(),
        {
            {.tap = house.hall,
             .from = house.door,
             .when = [&] { return houseDoor(house.name).doorOpened; },
             .walk = {.events = "simpleEventToColliderWithoutChange", .limits = facingHouse, .flags = lookAround},
             .first = leaveDoor,
             .replay =
                 [&](TapWalk& row) {
                     // Only the copy that a queued tap follows is changed. The flags are added to,
                     // not replaced: the first house adds 0 and keeps `lookAround`, the second
                     // ends with `lookAround | NoItems`.
                     row.walk.steps = "Rock";
                     row.walk.flags |= house.replayedEntry;
                 }},
            {.tap = house.board,
             .from = house.hall,
             .walk = closeUp,
             .puzzle = {"FirstHouseLightsMaze"},
             .replay = [](TapWalk& row) { row.walk.steps = "Grass"; }},
            {.tap = house.screens,
             .from = house.hall,
             .walk = closeUp,
             .puzzle = {"FirstHouseLightsMaze"},
             .first = [&] { house.maze().setEnabled(true); }},
            {.tap = house.arrows,
             .from = house.hall,
             .walk = closeUp,
             .puzzle = {"AfterBridgeLasersMaze"},
             .first = reachArrows},
        });
}

// The board, the screens and the arrows all return to the hall by the same walk, and differ only
// in what they switch off first. The hall itself leads back to the door.
void addBackWalksInside(std::vector<BackWalk>& rows, const House& house) {
    const Walk toHall{.to = house.hall, .steps = "Rock", .flags = lookAround};
    rows.insert(rows.end(), {
                                {.from = house.hall, .walk = {.to = house.door, .flags = CameraRoom}},
                                {.from = house.board, .walk = toHall, .first = leavePuzzle},
                                {.from = house.screens,
                                 .walk = toHall,
                                 .first =
                                     [&] {
                                         leavePuzzle();
                                         // Pairs with the walk to the screens, which enables this
                                         // maze, so it is enabled only from that walk until this
                                         // one.
                                         house.maze().setEnabled(false);
                                     }},
                                {.from = house.arrows, .walk = toHall, .first = leaveArrows},
                            });
}

std::vector<TapWalk> walks() {
    // The doors are written out because they start from different viewpoints and take different
    // events. What lies behind them is alike and comes from the table.
    std::vector<TapWalk> rows = {
        {.tap = "T_FirstHouse",
         .from = "AfterBridge",
         .walk = {.events = "simpleEventToColliderWCHAndItemsAllow", .limits = facingHouse},
         .first = [] { reachDoor("First"); }},
        {.tap = "T_SecondHouse",
         .from = "T_AfterBridgeEndWays",
         .walk = {.events = "simpleEventListToItemsAllow", .limits = facingHouse, .flags = NoItems},
         .hide = Hide::Soon,
         .first = [] { reachDoor("Second"); }},
    };
    // Each house adds four rows, so the two doors and two houses make ten.
    for (const House& house : houses) addWalksInside(rows, house);
    return rows;
}

std::vector<BackWalk> backWalks() {
    std::vector<BackWalk> rows = {
        {.from = "T_FirstHouse",
         .walk = {.to = "AfterBridge", .limits = {-160, -20, 7}, .flags = lookAround},
         .first = leaveDoor},
        {.from = "T_SecondHouse",
         .walk = {.to = "T_AfterBridgeEndWays",
                  .events = "simpleEventToColliderWithoutChange",
                  .limits = {-110, -50, 12, true},
                  .flags = lookAround},
         .first =
             [] {
                 // Stops the lasers that a visit to the arrows may have started; without such a
                 // visit it is called all the same.
                 runLasers(false);
                 leaveDoor();
             },
         .then = [] { houseDoor("Second").setEnabled(false); }},
    };
    // Adds four ways back for each house, one for each walk that `addWalksInside` made, so a new
    // view inside needs a row in both functions.
    for (const House& house : houses) addBackWalksInside(rows, house);
    return rows;
}

// Shares its scene and zone with the open land but has its own usual events for the ways back. The
// walks to the two doors start from viewpoints that the land's rows reach, so renaming one there
// breaks the way in here.
const AreaEntry twoHouses([] {
    return Area{
        .scenes = "Base",
        .zone = "AfterBridge",
        .usual = {.backEvents = "simpleEventListFrom", .steps = "Grass"},
        .walks = walks(),
        .backWalks = backWalks(),
        .arrivals = {{"T_FirstHouse", "T_FirstHouseEnter"},
                     {"T_SecondHouse", "T_SecondHouseEnter"},
                     {"T_SecondHouseEnter", {"T_SecondHouseArrows", "T_SecondHouseHint", "T_SecondHouseMaze"}}},
    };
});

}  // namespace
}  // namespace quendral
