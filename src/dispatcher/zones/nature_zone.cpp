// The nature zone: down to the lake's pillars and the ladder beyond them, and up by the lift to the laser.
#include "aids/items/place.hpp"
#include "dispatcher/area.hpp"
#include "puzzles/lifts/lifts.hpp"
#include "puzzles/nature/nature_zone_laser_maze.hpp"

namespace quendral {
namespace {

constexpr auto start = "T_NatureZoneStart";
constexpr auto overview = "T_NatureZoneOverview";
constexpr auto shore = "T_NatureZoneFork";
constexpr auto ladder = "T_NatureZoneLadder";
constexpr auto liftTop = "T_NatureZoneElevatorUp";
constexpr auto ledge = "T_NatureZoneUpperPart";
constexpr auto laser = "T_NatureZoneLaser";
// walks(), backWalks() and the shore's arrivals all draw on this list. The first two loop over it,
// but the arrivals name four indexes, so a fifth handle would have to be added there by hand.
constexpr const char* handles[] = {"T_NatureZonePillar1", "T_NatureZonePillar2", "T_NatureZonePillar3",
                                   "T_NatureZonePillar4"};

constexpr auto lift = "natureZoneElevatorMove";
constexpr auto allowingItems = "simpleEventListToItemsAllow";
/// The start has no way back: the gate is the way out.
constexpr auto noWayBack = "simpleEventToColliderWCHAndItemsAllowNoBackShouldWork";

// Used on stepping onto the lift below and on returning to it from the ledge, so the view is bound
// alike at both ends of the ride.
constexpr Limits onTheLift{-90, 1, 48};
// Holds on the ledge whether the player comes from the lift or back from the laser.
constexpr Limits onTheLedge{-125, -89, 49};

// Wraps the offer as an action for the back walks, where a step back changes which puzzle the help
// is about. The view is captured, so the name must be a literal or last as long.
Action offerHint(std::string_view puzzle) {
    return [puzzle] { offerPuzzle(puzzle, Help::HintOnly); };
}

// clang-format off
std::vector<TapWalk> walks() {
    std::vector<TapWalk> rows{
        {.tap = overview, .from = start, .walk = {.limits = {-136, -36, 47}, .flags = Rotate}},
        {.tap = shore, .from = overview, .walk = {.flags = Rotate}},
        {.tap = ladder, .from = shore, .walk = {.events = "simpleEventListTo", .flags = SurfaceTriggers},
         .puzzle = {"NatureZonePlantMaze"}, .replay = [](TapWalk& row) { row.puzzle = {}; }},
        {.tap = "T_NatureZoneCrystal", .from = ladder, .when = [] { return room<NatureZoneRoom>().natureZoneCompleted; },
         .onTheWay = OnTheWay::Ignore, .walk = {.events = allowingItems, .steps = "Ladder"}},
        {.tap = "T_NatureZoneSave", .from = start, .walk = {.events = allowingItems, .flags = NoItems}},
        {.tap = "T_NatureZoneElevator", .from = start,
         .walk = {.events = allowingItems, .limits = onTheLift, .flags = Rotate | NoItems},
         .puzzle = {"NatureZoneActivatorMaze", Help::HintOnly}, .first = [] { enableLift(lift); }},
        {.tap = ledge, .from = liftTop, .when = liftAtRest, .walk = {.steps = "Dirt", .limits = onTheLedge, .flags = Rotate},
         .first = [] { enableLift(lift, false); }},
        {.tap = "T_NatureZoneActivator", .from = ledge, .walk = {.events = allowingItems, .steps = "Dirt", .flags = NoItems}},
        {.tap = laser, .from = ledge, .when = [] { return !placeFree("NatureZone"); },
         .walk = {.events = "simpleEventListTo", .steps = "Dirt", .limits = {-162, -65, 50}, .flags = Rotate | SurfaceTriggers},
         .puzzle = {"NatureZonePillarsMaze", Help::HintOnly}},
        {.tap = "T_NatureZoneButtons", .from = laser, .onTheWay = OnTheWay::Ignore,
         .walk = {.events = allowingItems, .steps = "Metal", .flags = NoItems}},
    };
    // The pillars differ in nothing but their names, so one row is made for each.
    for (const auto* handle : handles) {
        rows.push_back({.tap = handle, .from = shore, .walk = {.events = allowingItems, .flags = NoItems}});
    }
    return rows;
}

// Mirrors walks(), with the help turned back to the puzzle that matters below or above: leaving
// the laser offers the activator's hint, leaving the ladder or the lift that of the pillars. The
// first row passes noWayBack because it ends at the start.
std::vector<BackWalk> backWalks() {
    std::vector<BackWalk> rows{
        {.from = overview, .walk = {.to = start, .events = noWayBack, .limits = freeLook, .flags = Rotate}},
        {.from = shore, .walk = {.to = overview, .flags = Rotate}},
        {.from = ladder, .walk = {.to = shore, .steps = "Dirt", .flags = Rotate | SurfaceTriggers},
         .first = offerHint("NatureZonePillarsMaze")},
        {.from = "T_NatureZoneCrystal", .walk = {.to = ladder, .events = "simpleEventListFrom", .steps = "Ladder"}},
        {.from = "T_NatureZoneSave", .walk = {.to = start, .events = noWayBack, .flags = Rotate}},
        {.from = "T_NatureZoneElevator", .when = liftAtRest,
         .walk = {.to = start, .events = noWayBack, .limits = freeLook, .flags = Rotate},
         .first = offerHint("NatureZonePillarsMaze"), .then = [] { enableLift(lift, false); }},
        {.from = ledge,
         .walk = {.to = liftTop, .events = noWayBack, .steps = "Dirt", .limits = onTheLift, .flags = Rotate | NoItems},
         .first = [] { enableLift(lift); }},
        {.from = "T_NatureZoneActivator", .walk = {.to = ledge, .steps = "Dirt", .flags = Rotate}},
        {.from = laser, .walk = {.to = ledge, .steps = "Metal", .limits = onTheLedge, .flags = Rotate | SurfaceTriggers},
         .first = offerHint("NatureZoneActivatorMaze")},
        {.from = "T_NatureZoneButtons", .walk = {.to = laser, .events = "simpleEventListFrom", .steps = "Metal", .flags = Rotate}},
    };
    // The counterpart of the loop in walks(): without it a player at a pillar could not return to
    // the shore.
    for (const auto* handle : handles) rows.push_back({.from = handle, .walk = {.to = shore, .flags = Rotate}});
    return rows;
}
// clang-format on

const AreaEntry natureZone([] {
    Area area{.scenes = "NatureZone",
              .zone = "NatureZone",
              .usual = {.events = "simpleEventToColliderWithoutChange",
                        .backEvents = "simpleEventToColliderWithoutChange",
                        .steps = "Grass"},
              .walks = walks(),
              .backWalks = backWalks(),
              .arrivals = {{start, {"T_NatureZoneElevator", overview, "T_NatureZoneSave"}},
                           {overview, shore},
                           {shore, {ladder, handles[0], handles[1], handles[2], handles[3]}},
                           {liftTop, ledge},
                           {ledge, "T_NatureZoneActivator"},
                           {"T_NatureZoneActivator", laser}}};
    // Remembers how many taps were there before, so that the loop below wraps only the laser's
    // keys. It is zero now, but stays right if the area gets taps of its own.
    const auto keys = area.taps.size();
    // The maze is passed as a function and looked up when a key is used, not while the table is
    // built.
    addLaserButtons(area.taps, "T_NatureZoneButtons", []() -> LaserMaze& { return instance<NatureZoneLaserMaze>(); });
    // Once the laser is launched a dull knock follows each key's click: nothing more will happen here.
    for (auto key = area.taps.begin() + static_cast<std::ptrdiff_t>(keys); key != area.taps.end(); ++key) {
        // The old action is moved into the new one before the assignment replaces it, so each key
        // keeps its own press.
        key->action = [press = std::move(key->action)] {
            // Read before the press on purpose: the press that completes the maze still finds
            // false and gets no knock, and only later presses do.
            const bool done = instance<NatureZoneLaserMaze>().completed;
            press();
            if (done) sound("NatureZoneConsoleDone").play();
        };
    }
    return area;
});

}  // namespace
}  // namespace quendral
