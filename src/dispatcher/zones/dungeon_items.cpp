// The items of the descent, the cabin and the floors below it, and the yellow diamond.
#include "aids/items/item_rows.hpp"
#include "controller/stage.hpp"
#include "puzzles/control_room/control_room.hpp"
#include "puzzles/dungeon/cabin.hpp"
#include "puzzles/nursery/nursery_room.hpp"
#include "puzzles/nursery/tree_controller.hpp"
#include "puzzles/portals/yellow_diamond_maze.hpp"

namespace quendral {
namespace {

// An item with a condition can be picked up only once its riddle reports success: the fifth ball,
// the green diamond and the yellow one. The condition is a function, so it reads the state of the
// moment. The second and third balls each have a beckon object of their own that must go when the
// ball is taken.
std::vector<Find> finds() {
    return {
        {.item = "dungeonPickaxe", .at = "T_DungeonPickaxe", .speed = 25},
        {.item = "electroBallDungeon2",
         .at = "T_DungeonElevator2",
         .speed = 25,
         .taken = [] { hide("electroBallDungeon2Beckon"); }},
        {.item = "electroBallDungeon3",
         .at = "T_DungeonElevator3",
         .speed = 25,
         .taken = [] { hide("electroBallDungeon3Beckon"); }},
        {.item = "electroBallDungeon4", .at = "T_NurseryElectroBall", .speed = 25},
        {.item = "electroBallDungeon5",
         .at = "T_ControlRoomCenter",
         .speed = 25,
         .when = [] { return controlRoom().controlRoomElectroBallMazeCompleted; }},
        {.item = "nurseryArrow", .at = "T_NurseryFirstSphere", .speed = 15},
        {.item = "firstStair", .at = "T_NurseryStart", .speed = 8},
        {.item = "secondStair", .at = "T_NurseryStart", .speed = 8},
        {.item = "thirdStair", .at = "T_NurserySecondSphere", .speed = 8},
        {.item = "greenDiamond",
         .at = "T_GreenDiamondLocation",
         .speed = 4,
         .when = [] { return room<NurseryRoom>().nurserySwitchesDeactivated; }},
        {.item = "yellowDiamond",
         .at = "T_YellowDiamond",
         .speed = 4,
         .when = [] { return yellowDiamondMaze().completed; }},
    };
}

// The place is the tap's name without its first three characters, so "RP_ElevatorElectroBallTwo"
// gives "ElevatorElectroBallTwo". The prefix is cut by length and not checked, so the name must
// start with "RP_". The result is a view into the same text, which has to outlive the row;
// literals do.
Socket ballSocket(std::string_view tap, std::string_view floor, ItemAction restored = {}) {
    return {.tap = tap,
            .place = tap.substr(std::string_view("RP_").size()),
            .at = floor,
            .speed = 6,
            .used = [](const Item&) { chargeCabin(); },
            .restored = std::move(restored)};
}

/// The first ball's record outlives the ball.
void restoreFirstBall(const Item&) { setCabinPower(!resumesInDungeon()); }

// Each ball charges the cabin when used, but only the first passes a restore action; the other
// four keep the empty default. The arrow separates the two cases: showArrowFitted runs when it
// arrives in play, restoreArrow when a saved state is rebuilt.
std::vector<Socket> sockets() {
    std::vector<Socket> rows = {
        ballSocket("RP_ElevatorElectroBallOne", "T_DungeonElevator", restoreFirstBall),
        ballSocket("RP_ElevatorElectroBallTwo", "T_DungeonElevator2"),
        ballSocket("RP_ElevatorElectroBallThree", "T_DungeonElevator3"),
        ballSocket("RP_ElevatorElectroBallFour", "T_DungeonElevator4"),
        ballSocket("RP_ElevatorElectroBallFive", "T_DungeonElevator5"),
        {.tap = "RP_NurseryTreeController",
         .place = "NurseryArrow",
         .at = "T_NurseryTreeController",
         .speed = 20,
         .arrived = [](const Item&) { showArrowFitted(); },
         .restored = [](const Item&) { restoreArrow(); }},
    };
    // All three stairs share one tap target and one viewpoint, and only the place tells the rows
    // apart. The views stay valid after the loop because they point at literals.
    for (const std::string_view stair : {"FirstStair", "SecondStair", "ThirdStair"}) {
        rows.push_back({.tap = "RP_NurseryStairs", .place = stair, .at = "T_NurseryStairs", .speed = 20});
    }
    return rows;
}

// Finds and sockets are built together when this function is called; the conditions and actions
// inside them run later.
const ItemsEntry dungeon([] { return ItemRows{.finds = finds(), .sockets = sockets()}; });

}  // namespace
}  // namespace quendral
