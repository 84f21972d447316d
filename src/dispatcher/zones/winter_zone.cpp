// The winter zone: two timing puzzles and a desk of switches work the machine that thaws the crystal.
#include "aids/items/item_rows.hpp"
#include "dispatcher/area.hpp"
#include "puzzles/winter/ice_maze.hpp"
#include "puzzles/winter/timing_sliders.hpp"

namespace quendral {
namespace {

// The tables below refer to viewpoints by these strings, so a viewpoint must be spelled alike in
// the walks, the back walks, the arrivals and the taps.
constexpr const char* start = "T_WinterZoneStart";
constexpr const char* screens = "T_WinterZoneScreens";
constexpr const char* view = "T_WinterZoneView";
constexpr const char* crystal = "T_WinterZoneCrystal";

// The crystal can be walked to only from the view, so from the start it takes two walks. The save
// place and the crystal bring no puzzle with them.
std::vector<TapWalk> walks() {
    return {
        {.tap = screens,
         .from = start,
         .walk = {.limits = {-61, -24, 51}, .flags = Rotate | NoItems},
         .puzzle = {"WinterZoneSwitchesMaze", Help::HintOnly}},
        {.tap = "T_WinterZoneButtons1",
         .from = start,
         .walk = {.flags = NoItems},
         .puzzle = {"WinterZoneTiming1Maze", Help::QuickOnly}},
        {.tap = "T_WinterZoneButtons2",
         .from = start,
         .walk = {.flags = NoItems},
         .puzzle = {"WinterZoneTiming2Maze", Help::QuickOnly}},
        {.tap = "T_WinterZoneSave", .from = start, .walk = {.flags = NoItems}},
        {.tap = view,
         .from = start,
         .walk = {.events = "simpleEventToColliderWithoutChange"},
         .puzzle = {"WinterZoneIceMaze"}},
        {.tap = crystal, .from = view, .walk = {.flags = NoItems}},
    };
}

// Mirrors walks(): the crystal leads back to the view, the others to the start.
std::vector<BackWalk> backWalks() {
    const Walk toStart{.to = start, .flags = Rotate};
    return {
        {.from = "T_WinterZoneButtons1", .walk = toStart, .first = leavePuzzle},
        {.from = "T_WinterZoneButtons2", .walk = toStart, .first = leavePuzzle},
        {.from = "T_WinterZoneSave", .walk = toStart},
        {.from = view, .walk = toStart, .first = [] { setPuzzle(noPuzzle); }},
        {.from = crystal, .walk = {.to = view}},
        {.from = screens,
         .walk = {.to = start, .limits = freeLook, .flags = Rotate},
         .first = [] { setPuzzle(noPuzzle, Help::HintOnly); }},
    };
}

std::vector<TapRule> taps() {
    std::vector<TapRule> rules{
        {.tap = "WinterZonePlayButton", .at = screens, .action = [] { instance<IceMaze>().play(); }}};
    // The switches count from 0, so SCR1 toggles switch 0 and SCR4 switch 3. The index is captured
    // by value because the action outlives the loop.
    for (int index = 0; const char* name : {"SCR1", "SCR2", "SCR3", "SCR4"}) {
        rules.push_back({.tap = name, .at = screens, .action = [index] { instance<IceMaze>().toggleSwitch(index); }});
        ++index;
    }
    return rules;
}

// Both timing puzzles are asked, but only one whose viewpoint the rig stands at gets the tap, so a
// button never moves the other board.
void tapSliderButton(const Tap& tap) {
    if (!tap.name.ends_with("ButtonHolder")) return;
    for (TimingSliders* puzzle : timingPuzzles()) {
        if (rig().at(puzzle->kind().viewpoint)) puzzle->tap(tap.name);
    }
}

const AreaEntry winterZone([] {
    return Area{
        .scenes = "WinterZone",
        .zone = "WinterZone",
        .usual = {.events = "simpleEventListToItemsAllow",
                  .backEvents = "simpleEventToColliderWithoutChange",
                  .steps = "Snow"},
        .walks = walks(),
        .backWalks = backWalks(),
        .arrivals = {{start, {"T_WinterZoneButtons1", "T_WinterZoneButtons2", "T_WinterZoneSave", screens, view}},
                     {view, crystal}},
        .taps = taps(),
        .otherTaps = tapSliderButton,
    };
});

const ItemsEntry winterItems([] {
    // Read whenever the test is called, not when the rows are built, so the crystal can be taken
    // as soon as the maze is completed.
    const Test thawed = [] { return instance<IceMaze>().completed; };
    return ItemRows{.finds = {{.item = "winterZoneCrystal", .at = crystal, .speed = 28, .when = thawed}}};
});

}  // namespace
}  // namespace quendral
