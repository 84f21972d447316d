// The end part: the fork, the story tunnel, the last platform and the end room.
#include "controller/diamond_holder.hpp"
#include "dispatcher/area.hpp"
#include "platform/paths/path_follower.hpp"
#include "puzzles/end_room/lab_door.hpp"
#include "puzzles/end_room/last_platform.hpp"
#include "puzzles/end_room/lava_ambience.hpp"
#include "puzzles/end_room/story_tunnel_door.hpp"
#include "puzzles/end_room/the_diamond_machine.hpp"
#include "puzzles/season/season_machine.hpp"

namespace quendral {
namespace {

// The view limits on returning to the fork, from the tunnel's door as well as from the platform.
constexpr Limits atFork{-121, -51, 52};
// The tap into T_EndRoom does not use this constant: it writes the same numbers itself through
// preset, wayMin and wayMax. Adjusting the view in the end room means looking at both places.
constexpr Limits inEndRoom{-160, -20, 55};
constexpr auto keepingTap = "simpleEventToColliderWithoutChange";

// Visible only around the platform ride: boardPlatform shows them and leavePlatform hides them.
const Names endCameras = {"leftEndCamera", "rightEndCamera"};
// Shown on boarding the platform and hidden on walking to the tunnel's door. leavePlatform does
// not touch them, so they remain after the player returns to the fork.
const Names storyTunnelMountains = {"storyTunnelMountain0", "storyTunnelMountain1"};
// Read twice, by the loop in walks() and by the arrivals of T_EndRoom. A new name gets both from
// this list but still needs its own row in backWalks(), or there is no way back described for it.
// These lists stand above the area's entry because objects in one file are initialised in order.
const Names endRoomPlaces = {"T_EndRoomSave",       "T_DIAMONDMACHINE", "T_LeftEndGenerator",
                             "T_RightEndGenerator", "T_LeftEndPuzzle",  "T_RightEndPuzzle"};

TheDiamondMachine& machine() { return instance<TheDiamondMachine>(); }

// Returns an action for later and fades nothing now. Each way in has a mirrored way out, such as
// lavaFrom(2, 3) against lavaFrom(3, 2), so that the fade starts from the sound that belongs to
// the place being left.
Action lavaFrom(int from, int to) {
    return [=] { crossfadeLava(from, to); };
}

// The door is looked up by name and its flag read at each test, so a door opened after the tables
// were built counts at once. Only the view is captured, which is why the names are literals.
Test isOpen(std::string_view door) {
    return [door] { return named<LabDoor>(door).opened; };
}

// The diamond holder is moved to the cave's stand here, just as boardPlatform moves it to the end
// stand: it follows the player between the parts.
void leaveForTheCave() {
    fadeForkLavaOut(1);
    seasonSelector().switchScreenOff();
    moveDiamondSaver(HolderStand::MountainCave);
    rig().raycastCheckOptimization = "MountainCave";
}

// Runs on the walk to the platform, before rideOut. leavePlatform reverses the lava, the cameras
// and the animator, but not the holder's move.
void boardPlatform() {
    crossfadeLava(1, 5);
    moveDiamondSaver(HolderStand::End);
    show(endCameras);
    show(storyTunnelMountains);
    animator("lastPlatformAnim").setEnabled(true);
}

// Started by the "TheLastPlatform" volume and not by a tap. The sound begun here goes on until
// leavePlatform stops it, so it covers the ride back as well.
void rideOut() {
    instance<ExplosionActivation>().pitchAs->play();
    ridePlatform("TheLastPlatform");
}

// The follower is stopped before the return ride starts, so the two do not move the player
// together. Clearing backShouldWork keeps another step back from being asked for during the ride.
void rideBack() {
    rig().follower->stop();
    rig().backShouldWork = false;
    ridePlatform("TheLastPlatformBack");
}

void leavePlatform() {
    crossfadeLava(5, 1);
    hide(endCameras);
    animator("lastPlatformAnim").setEnabled(false);
    instance<ExplosionActivation>().pitchAs->stop();
}

/// The viewpoint is still the door's while the platform carries the player away from it.
bool mayEnterEndRoom() {
    // An open door is not enough: with the door open and the animator in the "TheLastPlatformBack"
    // state the result is false.
    return named<LabDoor>("endRoomLabDoorScript").opened && !animator("lastPlatformAnim").isIn("TheLastPlatformBack");
}

// For ways that need no walk settings of their own: the row leaves the walk at its defaults and
// the area's usual values apply. The test and the action are taken by value and moved, so
// temporaries can be passed in.
TapWalk throughDoor(std::string_view tap, std::string_view from, Test open, Action first = {}) {
    return {.tap = tap, .from = from, .when = std::move(open), .onTheWay = OnTheWay::Ignore, .first = std::move(first)};
}

// The tunnel is a chain in which each step is guarded by the door at the current viewpoint. The
// first asks StoryTunnelDoor, the later ones ask a LabDoor by name. The skeleton and the save
// point both lie behind the fourth door and pass no lava action, so lava 4 plays on there.
std::vector<TapWalk> walks() {
    // clang-format off
    std::vector<TapWalk> rows = {
        {.tap = "T_StoryTunnelDoor", .from = "T_GameEndPartFork",
         .walk = {.steps = "Dirt", .flags = SurfaceTriggers | KeepParent}, .first = [] { hide(storyTunnelMountains); }},
        throughDoor("T_StoryTunnel2Door", "T_StoryTunnelDoor", [] { return instance<StoryTunnelDoor>().opened; },
                    lavaFrom(1, 2)),
        throughDoor("T_StoryTunnel3Door", "T_StoryTunnel2Door", isOpen("storyTunnel2DoorScript"), lavaFrom(2, 3)),
        throughDoor("T_StoryTunnel4Door", "T_StoryTunnel3Door", isOpen("storyTunnel3DoorScript"), lavaFrom(3, 4)),
        throughDoor("T_StoryTunnelSkeleton", "T_StoryTunnel4Door", isOpen("storyTunnel4DoorScript")),
        throughDoor("T_StoryTunnelSave", "T_StoryTunnel4Door", isOpen("storyTunnel4DoorScript")),

        {.tap = "T_LastPlatform", .from = "T_GameEndPartFork", .onTheWay = OnTheWay::Forget,
         .walk = {.events = "simpleEventToColliderWCHAndItemsAllowNoBackShouldWork", .steps = "Dirt",
                  .flags = Rotate | SurfaceTriggers},
         .first = boardPlatform},
        {.tap = "T_EndRoom", .from = "T_EndRoomDoor", .when = mayEnterEndRoom, .onTheWay = OnTheWay::Ignore,
         .walk = {.events = keepingTap, .limits = {.preset = 55, .wayMin = -160, .wayMax = -20}, .flags = Rotate},
         .first = lavaFrom(5, 6)},
    };
    // clang-format on
    for (const auto place : endRoomPlaces)
        rows.push_back({.tap = place, .from = "T_EndRoom", .walk = {.flags = NoItems}});
    return rows;
}

// The diamond machine's row passes empty braces and so gets default limits instead of those of the
// end room; the other places take the default argument.
Walk toEndRoom(Limits limits = inEndRoom) {
    return {.to = "T_EndRoom", .events = keepingTap, .limits = limits, .flags = Rotate};
}

// The row from T_EndRoomDoor has no walk, because going back there starts the platform through
// rideBack. The player then leaves from T_LastPlatform2, a different viewpoint from the
// T_LastPlatform that was tapped, which is why that row names its marker explicitly.
std::vector<BackWalk> backWalks() {
    const Walk toFork{
        .to = "T_GameEndPartFork", .events = keepingTap, .steps = "Dirt", .limits = atFork, .flags = Rotate};
    // A copy, so that the path and look added below do not leak into the walk from the tunnel's
    // door, which shares everything else.
    Walk offPlatform = toFork;
    offPlatform.path = "Path_FromLastPlatform";
    offPlatform.look = "WayPoint_FromLastPlatform";
    // clang-format off
    return {
        {.from = "T_GameEndPartFork",
         .walk = {.to = "T_MountainCaveFourthPart", .steps = "Dirt", .limits = {245, 310, 23}, .flags = Rotate | WideAngle},
         .first = leaveForTheCave},

        {.from = "T_StoryTunnelDoor", .walk = toFork, .first = [] { setPuzzle(noPuzzle); }},
        {.from = "T_StoryTunnel2Door", .walk = {.to = "T_StoryTunnelDoor"}, .first = lavaFrom(2, 1)},
        {.from = "T_StoryTunnel3Door", .walk = {.to = "T_StoryTunnel2Door"}, .first = lavaFrom(3, 2)},
        {.from = "T_StoryTunnel4Door", .walk = {.to = "T_StoryTunnel3Door"}, .first = lavaFrom(4, 3)},
        {.from = "T_StoryTunnelSave", .walk = {.to = "T_StoryTunnel4Door"}},
        {.from = "T_StoryTunnelSkeleton", .walk = {.to = "T_StoryTunnel4Door"}},

        {.from = "T_LastPlatform2", .walk = offPlatform, .marker = "T_LastPlatform", .first = leavePlatform},
        {.from = "T_EndRoomDoor", .first = rideBack},
        {.from = "T_EndRoom", .walk = {.to = "T_EndRoomDoor", .flags = Rotate}, .first = lavaFrom(6, 5)},
        {.from = "T_EndRoomSave", .walk = toEndRoom(), .first = [] { rig().lerpCamRotation = false; }},
        {.from = "T_LeftEndGenerator", .walk = toEndRoom()},
        {.from = "T_RightEndGenerator", .walk = toEndRoom()},
        {.from = "T_LeftEndPuzzle", .walk = toEndRoom()},
        {.from = "T_RightEndPuzzle", .walk = toEndRoom()},
        {.from = "T_DIAMONDMACHINE", .walk = toEndRoom({})},
    };
    // clang-format on
}

// The confirming tap belongs to the right puzzle's viewpoint; the switches, buttons and screens
// that addRow adds all belong to the left one.
std::vector<TapRule> taps() {
    std::vector<TapRule> rules = {{.tap = "SURE!", .at = "T_RightEndPuzzle", .action = [] { machine().confirm(); }}};
    // Takes a member function and a list of controls and makes one rule for each. The position in
    // the list is the number the machine receives, counted from zero: "LastGreenButton" comes
    // third and calls pressButton(2). Reordering a list therefore changes what the controls do.
    const auto addRow = [&](void (TheDiamondMachine::*use)(std::size_t), const Names& controls) {
        std::size_t index = 0;
        for (const auto control : controls) {
            // Captured by value on purpose: each rule keeps the index of this turn, and nothing
            // refers to locals that end with the call.
            rules.push_back({.tap = control, .at = "T_LeftEndPuzzle", .action = [=] { (machine().*use)(index); }});
            ++index;
        }
    };
    addRow(&TheDiamondMachine::turnSwitch,
           {"LastRoomSwitcher1", "LastRoomSwitcher2", "LastRoomSwitcher3", "LastRoomSwitcher4", "LastRoomSwitcher5"});
    addRow(&TheDiamondMachine::pressButton,
           {"LastRedButton", "LastYellowButton", "LastGreenButton", "LastPurpleButton"});
    addRow(&TheDiamondMachine::touchScreen, {"FirstSwitch", "SecondSwitch"});
    return rules;
}

// Taps are also passed by name to the keypads through otherTaps, so keypad keys need no rules in
// taps(). The volume is what sets the platform moving, since the walk onto it only prepares the
// ride.
const AreaEntry endPart([] {
    return Area{
        .scenes = "Base",
        .zone = "GameEndPart",
        .usual = {.events = "simpleEventListToItemsAllow", .backEvents = "simpleEventListFrom", .steps = "Metal"},
        .walks = walks(),
        .backWalks = backWalks(),
        .arrivals = {{"T_GameEndPartFork", {"T_LastPlatform", "T_SeasonMachine", "T_StoryTunnelDoor"}},
                     {"T_EndRoom", endRoomPlaces}},
        .taps = taps(),
        .otherTaps = [](const Tap& tap) { offerToKeypads(tap.name); },
        .volumes = {{.name = "TheLastPlatform", .at = "T_LastPlatform", .action = rideOut}}};
});

}  // namespace
}  // namespace quendral
