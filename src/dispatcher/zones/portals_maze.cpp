// The portal maze, from the fallen cabin over two pairs of ladders and the last floor to the choice of three portals.
// Every wrong way ends in a blue or a red portal, and those lead back to the start.
#include "aids/hints/hint_manager.hpp"
#include "aids/hints/overlays.hpp"
#include "controller/path_events.hpp"
#include "dispatcher/area.hpp"
#include "platform/scene/classes.hpp"
#include "puzzles/animation_manager.hpp"
#include "puzzles/portals/cues.hpp"
#include "puzzles/portals/portal_walks.hpp"

namespace quendral {
namespace {

using namespace cue;
using enum OnTheWay;

// Drives the portal maze from lists of tap walks and back walks, split into four areas that
// partOfMaze gives the same scene, zone and defaults. Walks carry cue sequences that set puzzle,
// light, glows and sounds for the place ahead, and back walks restore those of the place behind.
// The right ways form a chain: each marks the current puzzle solved and brings up the next, from
// PortalsStartMaze to PortalsEndPartMaze. Several wrong ways drop the puzzle and return to the
// blue light instead.
constexpr double ladderSpeed = 4.5;
// Set on arrival at T_PortalsStart and on both returns to it, so the view range there does not
// depend on the way taken.
constexpr Limits startHall{-92, -49, 40};
constexpr Limits lastFloor{-120, -69, 41};
// Given both on reaching T_LastFloorLongFork and on returning to it from the closed door. Use the
// constant in both places, or the range would depend on the direction walked.
constexpr Limits lastFork{-90, -3, 42};
constexpr const char* keepingTaps = "simpleEventToColliderWithoutChange";

// Grouping the names lets one cue change both animators of a hologram together. These lists and
// the actions below must stay above the AreaEntry objects: globals in one source file are
// initialised from top to bottom, and the builders read them.
const Names firstHologram = {"firstFakeLadderPortalAnim", "firstFakeLadderPortalBloomAnim"};
const Names secondHologram = {"secondFakeLadderPortalAnim", "secondFakeLadderPortalBloomAnim"};
const Names longWayGlows = {"lastFloorLongLavaBloomAnim", "lastFloorLongYellowPortalAnim"};
const Names yellowPortalGlows = {"lastFloorYellowPortalLavaBloom", "lastFloorYelloPortalAnim"};
const Names startPortalHums = {"blueStartPortal2AS", "redStartPortal1AS"};

// Colours are given as pointers to members, so these globals can be set up without a
// LightingChanging object.
const Action blueLight = light(&LightingChanging::bluePortal, &LightingChanging::bluePortal);
const Action redLight = light(&LightingChanging::redPortal, &LightingChanging::redPortal);
const Action lavaLight = light(&LightingChanging::darkYellowPortal, &LightingChanging::darkRedPortal);

void forgetPuzzle() { setPuzzle(noPuzzle); }

// Entering the blue start portal marks PortalsStartMaze solved, so after that a return sets the
// puzzle and leaves it at once. The test has to follow setPuzzle, otherwise a solved puzzle would
// stay active.
void backToFirstPuzzle() {
    setPuzzle("PortalsStartMaze", Help::HintOnly);
    if (solved("PortalsStartMaze")) leavePuzzle();
}

// Delays markSolved until the walk runs its cues; calling it directly would mark the puzzle while
// the table is being built. The lambda copies the view and not the characters, so the name must
// outlive the action. The callers pass string literals, which do.
Action passed(std::string_view puzzle) {
    return [=] { markSolved(puzzle); };
}

// Runs on the way up a right-hand ladder and again on the way down, for each of the two holograms.
Action flicker(const Names& hologram) { return restart(hologram, "DisableAndEnable"); }

// Shared by the tap on T_OutOfLastFloorYellowPortal2 and the back walk from the landing, two ways
// of making the same passage, so their cues stay alike. The trailing call runs the sequence, which
// makes this an ordinary function that can itself be used as a cue.
void backThroughYellowPortal() { all({forgetPuzzle, lavaLight, stop, out({"portalsLava4AS", "yellowPortal3AS"})})(); }

// Walking up to the blue portal and entering it are separate taps. Entering marks PortalsStartMaze
// solved and brings up FirstFakeLadderMaze with hints only. T_OutOfBlueStartPortal reverses this:
// it sets PortalsStartMaze again and switches T_InBlueStartPortal on, so that the portal can be
// entered once more.
std::vector<TapWalk> startWalks() {
    return {
        {.tap = "T_PortalsStart",
         .from = "T_DungeonFall",
         .onTheWay = Ignore,
         .walk = {.limits = startHall, .flags = Rotate},
         .first = all({requestRating, off("portalsStartScreenBloom")})},
        {.tap = "T_PortalsBlueStartPortal",
         .from = "T_PortalsStart",
         .first = all({stop, resume("blueStartPortal1AS"), fade("blueStartPortal1AS")})},
        {.tap = "T_PortalsStartClosedDoor", .from = "T_PortalsStart"},
        {.tap = "T_InBlueStartPortal",
         .from = "T_PortalsBlueStartPortal",
         .onTheWay = Ignore,
         .walk = intoPortal("InBlueStartPortal"),
         .puzzle = {"FirstFakeLadderMaze", Help::HintOnly},
         .first = all({passed("PortalsStartMaze"), stop, out("blueStartPortal1AS"), on("firstFakeLadderBloom")})},
        {.tap = "T_OutOfBlueStartPortal",
         .from = "T_PortalsAfterStartClosedDoor",
         .onTheWay = Ignore,
         .walk = intoPortal("OutOfBlueStartPortal"),
         .puzzle = {"PortalsStartMaze", Help::HintOnly},
         .hide = Hide::Never,
         .first = all({stop, out(startPortalHums), on("T_InBlueStartPortal")})},
    };
}

// Both ladder pairs follow one pattern: a stop in front, a wrong ladder with
// simpleEventWrongPortal, and a right one with simpleEventPortalsLadder that solves the current
// puzzle and brings up the next. The first wrong ladder goes back to the start puzzle and switches
// T_InBlueStartPortal and T_FirstFakeLadderMaze on for another try. The second clears the puzzle
// and returns to the blue light.
std::vector<TapWalk> ladderWalks() {
    // Light follows the climb, redLight on the first right ladder and lavaLight on the second, and
    // the back walks undo it in reverse. In these cue lists stop stands before the sound cues;
    // placed after them, it could act on fades that had only just begun.
    return {
        {.tap = "T_FirstFakeLadderMaze",
         .from = "T_PortalsAfterStartClosedDoor",
         .onTheWay = Ignore,
         .walk = {.events = keepingTaps},
         .first =
             all({stop, resume("firstFakeLadderPortalAS"), fade("firstFakeLadderPortalAS"), out(startPortalHums)})},
        {.tap = "T_FirstFakeLadderMazeWrong",
         .from = "T_FirstFakeLadderMaze",
         .onTheWay = Ignore,
         .walk = {.events = "simpleEventWrongPortal", .flags = SurfaceTriggers},
         .hide = Hide::Never,
         .first = all({backToFirstPuzzle, stop, resume("blueStartPortal1AS"), out("firstFakeLadderPortalAS"),
                       on({"T_InBlueStartPortal", "T_FirstFakeLadderMaze"})})},
        {.tap = "T_FirstFakeLadderMazeRight",
         .from = "T_FirstFakeLadderMaze",
         .onTheWay = Ignore,
         .walk = {.look = "WayPoint_ToFirstFakeLadderMazeRight1",
                  .events = "simpleEventPortalsLadder",
                  .flags = SurfaceTriggers,
                  .speed = ladderSpeed},
         .puzzle = {"SecondFakeLadderMaze", Help::HintOnly},
         .first = all(
             {passed("FirstFakeLadderMaze"), flicker(firstHologram), redLight, stop, out("firstFakeLadderPortalAS")})},
        {.tap = "T_SecondFakeLadderMaze",
         .from = "T_FirstFakeLadderMazeRight",
         .onTheWay = Ignore,
         .first = all({stop, rise("secondFakeLadderPortalAS")})},
        {.tap = "T_SecondFakeLadderMazeHint", .from = "T_FirstFakeLadderMazeRight", .onTheWay = Ignore},
        {.tap = "T_SecondFakeLadderMazeWrong",
         .from = "T_SecondFakeLadderMaze",
         .onTheWay = Ignore,
         .walk = {.events = "simpleEventWrongPortal", .flags = SurfaceTriggers},
         .first =
             all({forgetPuzzle, blueLight, stop, play("secondFakeLadderPortalAS"), out("secondFakeLadderPortalAS")})},
        {.tap = "T_SecondFakeLadderMazeRight",
         .from = "T_SecondFakeLadderMaze",
         .onTheWay = Ignore,
         .walk = {.events = "simpleEventPortalsLadder",
                  .limits = lastFloor,
                  .flags = Rotate | SurfaceTriggers,
                  .speed = ladderSpeed},
         .puzzle = {"PortalsLastFloorMaze", Help::HintOnly},
         .first = all({passed("SecondFakeLadderMaze"), on("lastFloorClosedDoorBloom"), glow(longWayGlows, false),
                       flicker(secondHologram), lavaLight, stop, rise("portalsLava1AS"), rise("redStartPortal2AS", 0.4),
                       out("secondFakeLadderPortalAS")})},
    };
}

// Three ways lead on from the landing. Only entering the yellow portal solves PortalsLastFloorMaze
// and brings up ThreePortalsMaze. The red portal leaves the puzzle, and the trap off the long
// way's fork clears it; both return to the blue light. Glows follow the view: taking the long way
// turns longWayGlows on and yellowPortalGlows off.
std::vector<TapWalk> lastFloorWalks() {
    const Names landing = "T_SecondFakeLadderMazeRight";
    // The replay of T_LastFloorLong gets its row by reference and swaps keepingTaps for
    // simpleEventListTo; start, cues and the rest of the row are untouched.
    return {
        {.tap = "T_LastFloorRedPortal",
         .from = landing,
         .first = all({glow(yellowPortalGlows, false), stop, fade("redStartPortal2AS")})},
        {.tap = "T_InLastFloorRedPortal",
         .from = "T_LastFloorRedPortal",
         .onTheWay = Ignore,
         .walk = intoPortal("InLastFloorRedPortal"),
         .hide = Hide::Never,
         .first = all({leavePuzzle, blueLight, stop, out({"redStartPortal2AS", "portalsLava1AS"})})},
        {.tap = "T_LastFloorYellowPortal",
         .from = landing,
         .walk = {.speed = 3.2},
         .first = all({glow("lastFloorYellowPortalLavaBloom", true), stop, rise("yellowPortal1AS"),
                       rise("portalsLava2AS"), out({"portalsLava1AS", "redStartPortal2AS"})})},
        {.tap = "T_InLastFloorYellowPortal",
         .from = "T_LastFloorYellowPortal",
         .onTheWay = Ignore,
         .walk = intoPortal("InLastFloorYellowPortal"),
         .puzzle = {"ThreePortalsMaze", Help::HintOnly},
         .first = all({passed("PortalsLastFloorMaze"), blueLight, stop, out({"portalsLava2AS", "yellowPortal1AS"})})},
        {.tap = "T_LastFloorLong",
         .from = landing,
         .walk = {.events = keepingTaps},
         .first = all({glow(longWayGlows, true), glow(yellowPortalGlows, false), stop, rise("portalsLava3AS"),
                       out("redStartPortal2AS")}),
         .replay = [](TapWalk& row) { row.walk.events = "simpleEventListTo"; }},
        {.tap = "T_LastFloorLongFork",
         .from = "T_LastFloorLong",
         .walk = {.events = keepingTaps, .limits = lastFork, .flags = Rotate},
         .first = all({on("lastFloorClosedDoorBloom"), stop, rise("yellowPortal2AS", 0.4),
                       out({"portalsLava1AS", "redStartPortal2AS"})})},
        {.tap = "T_LastFloorClosedDoor",
         .from = "T_LastFloorLongFork",
         .onTheWay = Ignore,
         .first = all({stop, out({"portalsLava3AS", "yellowPortal2AS"})})},
        {.tap = "T_LastFloorTrap",
         .from = "T_LastFloorLongFork",
         .onTheWay = Ignore,
         .walk = intoPortal("ToLastFloorTrap"),
         .first = all({forgetPuzzle, blueLight, glow("lastFloorYelloPortalAnim", true), stop,
                       out({"yellowPortal2AS", "portalsLava3AS"}), restart("lastFloorTrapAnim", "It's a trap")})},
    };
}

// Ties together the stop in front of a portal, the marker inside it and its sound. The members are
// views, so the text has to outlive the array; string literals do.
struct Choice {
    std::string_view viewpoint;
    std::string_view portal;
    std::string_view hum;
    // False unless a row says otherwise. At least one row must set it, because only a right choice
    // marks ThreePortalsMaze solved and offers PortalsEndPartMaze.
    bool right = false;
};

// Feeds both the tap walks and the back walks, so a portal added here gets its approach, entrance
// and return together. Its stop must also be added by hand to the arrivals of T_ThreePortalsChoice
// in threePortals.
constexpr Choice choices[] = {
    {"T_ThreePortalsRed", "T_InThreePortalsRed", "redPortal3AS"},
    {"T_ThreePortalsBlue", "T_InThreePortalsBlue", "bluePortal3AS"},
    {"T_ThreePortalsOrange", "T_InThreePortalsOrange", "orangePortal1AS", true},
};

// Starts with three fixed rows and adds two for each choice, one up to the portal and one into it:
// 3 + 3 * 2 = 9 rows.
std::vector<TapWalk> threePortalsWalks() {
    const Names landing = "T_OutOfLastFloorYellowPortal";
    std::vector<TapWalk> rows = {
        {.tap = "T_OutOfLastFloorYellowPortal2",
         .from = landing,
         .onTheWay = Ignore,
         .walk = intoPortal("OutOfLastFloorYellowPortal2"),
         .hide = Hide::Never,
         .first = backThroughYellowPortal},
        {.tap = "T_ThreePortalsChoice",
         .from = landing,
         .onTheWay = Ignore,
         .walk = {.limits = {56, 123, 43}, .flags = Rotate | WideAngle},
         .first = all({requestRating, stop, out("yellowPortal3AS"), rise("threePortalsAS", 0.4)})},
        {.tap = "T_ThreePortalsSave",
         .from = landing,
         .onTheWay = Forget,
         .walk = toFitting(),
         .first = all({stop, out("yellowPortal3AS")})},
    };
    // offerPuzzle sits in a lambda so that it runs with the walk and not while the table is built.
    const Action onward = all({passed("ThreePortalsMaze"), [] { offerPuzzle("PortalsEndPartMaze"); }});
    // Clears the active puzzle without marking ThreePortalsMaze solved, so the choice is still
    // open when the player comes this way again.
    const Action astray = all({forgetPuzzle, blueLight, glow("lastFloorYellowPortalLavaBloom", false)});
    for (const Choice& choice : choices) {
        rows.push_back({.tap = choice.viewpoint,
                        .from = "T_ThreePortalsChoice",
                        .first = all({stop, rise(choice.hum, 1, 1), out("threePortalsAS")})});
        // stemOf drops the leading T_ to get the walk's name: T_InThreePortalsRed gives
        // InThreePortalsRed, the same form that the handwritten portal rows use. Whichever portal
        // is entered, its hum and portalsLava4AS fade out; only the puzzle, light and glow cues
        // depend on right.
        rows.push_back({.tap = choice.portal,
                        .from = choice.viewpoint,
                        .onTheWay = Ignore,
                        .walk = intoPortal(stemOf(choice.portal)),
                        .hide = Hide::Never,
                        .first = all({choice.right ? onward : astray, stop, out({"portalsLava4AS", choice.hum})})});
    }
    return rows;
}

// Covers the start hall as well as the ladders. Each way down a ladder undoes the climb: from
// T_SecondFakeLadderMazeRight the light goes from lava to red, from T_FirstFakeLadderMazeRight
// from red to blue, and the puzzle brought up at the top is left. The way back from
// T_PortalsAfterStartClosedDoor passes through the portal, so it uses intoPortal and its own
// marker.
std::vector<BackWalk> upperBackWalks() {
    constexpr const char* plain = "simpleEventListFrom";
    return {
        {.from = "T_PortalsStartClosedDoor", .walk = {.to = "T_PortalsStart", .limits = startHall, .flags = Rotate}},
        {.from = "T_PortalsBlueStartPortal",
         .walk = {.to = "T_PortalsStart", .limits = startHall, .flags = Rotate},
         .first = all({stop, fade("blueStartPortal1AS", 0.2)})},
        {.from = "T_PortalsAfterStartClosedDoor",
         .walk = intoPortal("OutOfBlueStartPortal", "T_OutOfBlueStartPortal"),
         .marker = "T_InBlueStartPortal",
         .first = all({backToFirstPuzzle, stop, out(startPortalHums)})},
        {.from = "T_FirstFakeLadderMaze",
         .walk = {.to = "T_PortalsAfterStartClosedDoor", .events = plain, .limits = freeLook, .flags = Rotate},
         .first = all({stop, out("firstFakeLadderPortalAS", 1.5), rise("blueStartPortal2AS", 1, 1),
                       rise("redStartPortal1AS", 1, 1)})},
        {.from = "T_FirstFakeLadderMazeRight",
         .walk = {.to = "T_FirstFakeLadderMaze",
                  .events = plain,
                  .steps = "Ladder",
                  .flags = SurfaceTriggers,
                  .speed = ladderSpeed},
         .first = all({leavePuzzle, flicker(firstHologram), blueLight, stop, rise("firstFakeLadderPortalAS", 1, 3)})},
        {.from = "T_SecondFakeLadderMaze",
         .walk = {.to = "T_FirstFakeLadderMazeRight", .events = plain},
         .first = all({stop, out("secondFakeLadderPortalAS", 1.5)})},
        {.from = "T_SecondFakeLadderMazeHint", .walk = {.to = "T_FirstFakeLadderMazeRight", .events = plain}},
        {.from = "T_SecondFakeLadderMazeRight",
         .walk = {.to = "T_SecondFakeLadderMaze", .events = plain, .steps = "Ladder", .speed = ladderSpeed},
         .first = all({leavePuzzle, flicker(secondHologram), redLight, stop,
                       out({"portalsLava1AS", "redStartPortal2AS"}), rise("secondFakeLadderPortalAS")})},
    };
}

// The return from T_LastFloorLong has limits of its own, ending at -61 where lastFloor ends at
// -69, so a change to lastFloor does not reach it.
std::vector<BackWalk> lastFloorBackWalks() {
    constexpr const char* landing = "T_SecondFakeLadderMazeRight";
    // Cues that a tap walk turned on are turned off here. For example, the walk to
    // T_LastFloorLongFork switches lastFloorClosedDoorBloom on, and the return to T_LastFloorLong
    // switches it off.
    return {
        {.from = "T_LastFloorRedPortal",
         .walk = {.to = landing, .flags = Rotate},
         .first = all({glow("lastFloorYelloPortalAnim", true), stop, fade("redStartPortal2AS", 0.4)})},
        {.from = "T_LastFloorYellowPortal",
         .walk = {.to = landing, .limits = lastFloor, .flags = Rotate},
         .first = all({glow("lastFloorYellowPortalLavaBloom", false), stop, rise("portalsLava1AS"),
                       out({"portalsLava2AS", "yellowPortal1AS"}), rise("redStartPortal2AS", 0.4)})},
        {.from = "T_LastFloorLong",
         .walk = {.to = landing, .limits = {-120, -61, 41}, .flags = Rotate},
         .first = all({glow(longWayGlows, false), glow("lastFloorYelloPortalAnim", true), stop,
                       rise("redStartPortal2AS", 0.4), out("portalsLava3AS")})},
        {.from = "T_LastFloorLongFork",
         .walk = {.to = "T_LastFloorLong"},
         .first = all({off("lastFloorClosedDoorBloom"), stop, out("yellowPortal2AS"), rise("portalsLava1AS")})},
        {.from = "T_LastFloorClosedDoor",
         .walk = {.to = "T_LastFloorLongFork", .events = "simpleEventListTo", .limits = lastFork, .flags = Rotate},
         .first = all({stop, rise("yellowPortal2AS", 0.4), rise("portalsLava3AS")})},
    };
}

// The return from T_ThreePortalsChoice sets freeLook, which replaces the 56 to 123 range given on
// the way in. Without it the landing would be left with limits meant for the view of the portals.
std::vector<BackWalk> threePortalsBackWalks() {
    constexpr const char* landing = "T_OutOfLastFloorYellowPortal";
    std::vector<BackWalk> rows = {
        {.from = landing,
         .walk = intoPortal("OutOfLastFloorYellowPortal2", "T_OutOfLastFloorYellowPortal2"),
         .marker = "none",
         .first = backThroughYellowPortal},
        {.from = "T_ThreePortalsChoice",
         .walk = {.to = landing, .limits = freeLook, .flags = Rotate},
         .first = all({stop, rise("yellowPortal3AS"), out("threePortalsAS")})},
        {.from = "T_ThreePortalsSave",
         .walk = {.to = landing, .events = "simpleEventListFrom", .flags = Rotate},
         .first = all({stop, rise("yellowPortal3AS")})},
    };
    // Undoes the approach to a portal: the common threePortalsAS rises and the portal's own hum
    // fades. Only the viewpoints get a row, since going into a portal is not taken back from here.
    for (const Choice& choice : choices) {
        rows.push_back({.from = choice.viewpoint,
                        .walk = {.to = "T_ThreePortalsChoice", .flags = Rotate},
                        .first = all({stop, rise("threePortalsAS"), out(choice.hum)})});
    }
    return rows;
}

// Takes the lists by value and moves them into the Area, so the temporaries from the builder
// functions are passed on without copying their rows. Fields that differ between parts, such as
// onCreate, are left for the caller to set.
Area partOfMaze(std::vector<TapWalk> walks, std::vector<BackWalk> backWalks, std::vector<Arrival> arrivals = {}) {
    return {.scenes = "Portals",
            .zone = "Dungeon",
            .usual = portalWalkDefaults(),
            .walks = std::move(walks),
            .backWalks = std::move(backWalks),
            .arrivals = std::move(arrivals)};
}

// The back list is empty because the start hall's returns are registered with ladders, through
// upperBackWalks.
const AreaEntry start([] {
    Area area =
        partOfMaze(startWalks(), {}, {{"T_PortalsStart", {"T_PortalsBlueStartPortal", "T_PortalsStartClosedDoor"}}});
    // The opening yaw of -90 lies within startHall's -92 to -49. If either changes, keep it
    // inside, or the view would start outside the range set for the hall.
    area.onCreate = [] { rig().faceYaw(-90); };
    return area;
});

const AreaEntry ladders([] { return partOfMaze(ladderWalks(), upperBackWalks()); });

// Meets the ladders at T_SecondFakeLadderMazeRight: the ways on from that landing are here, while
// its own way back, down the second ladder, is in upperBackWalks.
const AreaEntry lowestFloor([] {
    return partOfMaze(
        lastFloorWalks(), lastFloorBackWalks(),
        {{"T_SecondFakeLadderMazeRight", {"T_LastFloorLong", "T_LastFloorRedPortal", "T_LastFloorYellowPortal"}},
         {"T_LastFloorLong", "T_LastFloorLongFork"}});
});

const AreaEntry threePortals([] {
    return partOfMaze(threePortalsWalks(), threePortalsBackWalks(),
                      {{"T_OutOfLastFloorYellowPortal", "T_ThreePortalsChoice"},
                       {"T_ThreePortalsChoice", {"T_ThreePortalsBlue", "T_ThreePortalsOrange", "T_ThreePortalsRed"}}});
});

}  // namespace

// With T_FirstFakeLadderMazeRight as lastCollider, the name built is
// WayPoint_ToFirstFakeLadderMazeRight2, the partner of the waypoint ending in 1 that the ladder's
// row gives as .look. A new ladder that takes this event needs a second waypoint named in the same
// way.
EXTEND(PathEvents) {
    // Part of the way along a ladder the view turns toward the floor that it leads to. Only the two right-hand ladders
    // take this event, and each has a second waypoint so named.
    type.operation("SecondWaypointTarget",
                   [] { rig().lookToward(thing("WayPoint_To" + std::string(stemOf(rig().lastCollider)) + "2")); });
}

// Plays the state on layer 0 from time 0, so it begins at its start. Only the first hologram's
// main animator is addressed; its bloom animator and the second hologram are not touched.
EXTEND(AnimationManager) {
    type.operation("ContinueAnimationPortal", [] { animator("firstFakeLadderPortalAnim").play("HoloGlitch", 0, 0); });
}

}  // namespace quendral
