// The start meadow: two rocks, a lever and the first door.
#include "aids/items/item.hpp"
#include "aids/photo/camera_button.hpp"
#include "aids/photo/gallery_view_mode.hpp"
#include "dispatcher/area.hpp"
#include "platform/storage/store.hpp"
#include "puzzles/meadow/lever.hpp"
#include "puzzles/meadow/rock_door.hpp"

namespace quendral {
namespace {

// The start goes by two names, and a walk that leaves it must accept both. The back walks below
// return to "NoCollider". It is defined above the entry that uses it, because objects in one
// source file are initialised in the order of their definitions.
const Names start = {"null", "NoCollider"};

const Item& diamond() { return itemOf("blueDiemond"); }
// Read from the store at each call, so the lessons stay off from the moment endLessons() has
// written false, in later sessions too.
bool teaching() { return store().getBool("FTHints"); }
// Guards the walks that leave the start: the view must be free to turn and the camera button's
// mode not in use. reachStart() sets the first condition again after a return.
bool mayLeaveStart() { return rig().shouldRotate1 && !instance<CameraButton>().advCamUsed; }
bool mayGoBack() { return rig().backShouldWork; }

/// The lesson on the screen gives way to what the player opens over the view, and to the first door's title; and where
/// the view is held still, it would tell the player to drag in vain.
bool lessonGivesWay() {
    // Asked anew in each frame by the area's everyFrame, which passes the answer on as the sign's
    // "away" flag. That leaves "start" alone, so the lesson can return once the overlay is closed.
    return overlayOpen() || rig().inInspectItemsMode || photoCameraInUse() || rig().at("T_ToThe1Door") ||
           !rig().shouldRotate1;
}

void endLessons() {
    store().setBool("FTHints", false);
    // Lowers the flag on all four signs, whichever of them is showing, since the player may leave
    // with any lesson still open.
    for (const char* sign : {"firstHint", "secondHint", "secondHint2", "thirdHint"})
        animator(sign).setBool("start", false);
}

/// The quick solution is offered only from the start, where all of the puzzle is in view.
void holdQuickSolution() { rig().quickSolutionCanBeUsed = false; }
// Undoes holdQuickSolution(). The walks to the lever and to both rocks hold it back, and the walks
// home offer it again as they set out.
void offerQuickSolution() { rig().quickSolutionCanBeUsed = true; }

/// An engine's lid and the lesson on it.
struct Engine {
    // A function rather than a reference, so the two constants below can be constexpr and the lid
    // is looked up only when it is asked for.
    RockDoor& (*lid)();
    const char* lesson;
};
// Mind the names: the right engine goes with "secondHint2" and the wrong one with "secondHint".
constexpr Engine rightEngine{rightRockDoor, "secondHint2"};
constexpr Engine wrongEngine{wrongRockDoor, "secondHint"};

/// Both engines' lids lift alike, so the lid's lesson shows once, at the first engine met with its lid shut.
void teachLid(const Engine& here, const Engine& other) {
    // Comes before the early return, because the quick solution must be held back at a rock even
    // when the lessons are over.
    holdQuickSolution();
    if (!teaching()) return;
    animator("firstHint").setBool("start", false);
    // The lid counts as taught if the other one is open or its lesson was already started. Go to
    // the right rock first with both lids shut, and "secondHint2" starts; at the wrong rock that
    // flag is then found set, and "secondHint" stays off.
    const bool taught = other.lid().isOpened || animator(other.lesson).getBool("start");
    if (!here.lid().isOpened && !taught) animator(here.lesson).setBool("start", true);
}

void showStartMarkers(bool shown) { RotateCam::ObjectsOffOrOn(thing("CommonTriggers"), "TT_StartDoorTriggers", shown); }

// Turns on the close view's controls. The diamond's collider is enabled only when the diamond is
// not being carried, so that it can be taken off the rock; leaveSocket() is the counterpart.
void reachSocket(std::string_view socket) {
    show(socket);
    if (!diamond().picked()) setCollider("dimondCollider", true);
}

void leaveSocket(std::string_view socket, std::string_view door, std::string_view button) {
    // Both rocks are asked, not just the one being left: a diamond lying on either is out of reach
    // again as soon as the player steps back.
    if (diamond().liesAt({"WrongRock", "RightRock"})) setCollider("dimondCollider", false);
    hide(socket);
    setCollider(door, false);
    // Brings back the button that redButton() hid when it was pressed, so it can be pressed again
    // after each close look.
    show(button);
}

// From the start the way leads to the lever, either rock or the first door; from a rock on to its
// close view, and from the door to the crossroad once the lever's controller reports the door
// open.
std::vector<TapWalk> walks() {
    return {
        {.tap = "T_ToTheLever1",
         .from = start,
         .when = mayLeaveStart,
         .walk = {.previous = "NoCollider", .events = "activateLever1"},
         .first = holdQuickSolution},
        {.tap = "T_ToTheRightRock",
         .from = start,
         .when = mayLeaveStart,
         .walk = {.previous = "NoCollider", .look = "WatPoint_ToTheRightRock", .events = "Event_toTheRightRock"},
         .first = [] { teachLid(rightEngine, wrongEngine); }},
        {.tap = "T_ToTheWrongRock",
         .from = start,
         .when = mayLeaveStart,
         .walk = {.previous = "NoCollider", .events = "toTheWrongRock"},
         .first = [] { teachLid(wrongEngine, rightEngine); }},
        {.tap = "T_ToThe1Door",
         .from = start,
         .when = mayLeaveStart,
         .walk = {.previous = "NoCollider",
                  .events = "Event_toThe1Door",
                  .flags = CameraRoom,
                  .sun = "ToTheDoor1(SunImpact)"},
         .then = [] { rig().invoke("SetActiveCrossroadTrigger", 0.2); }},
        {.tap = "T_ToTheCrossroad",
         .from = "T_ToThe1Door",
         .when = [] { return instance<RotateControllerForLever>().doorIsOpen(); },
         .walk = {.previous = "T_ToThe1Door",
                  .path = "BezierPath_ToTheCrossroad",
                  .events = "Event_ToTheCrossroad",
                  .limits = {-50, 50, 2},
                  .flags = Rotate},
         .first =
             [] {
                 // Setting out for the crossroad ends the teaching for good. The signs are lowered
                 // here as well, since they would otherwise keep their last state.
                 endLessons();
                 rig().raycastCheckOptimization = "Crossroad";
                 // The start's markers are hidden for the crossroad; reachStart() shows them when
                 // the player is back in the middle of the meadow.
                 showStartMarkers(false);
             },
         .replay = [](TapWalk& row) { row.walk.flags |= CameraRoom; }},
        {.tap = "T_InspectDimondDoor2",
         .from = "T_ToTheRightRock",
         .walk = {.previous = "NoCollider",
                  .path = "Path_InspectRightRock",
                  .look = "WayPoint_InspectRightRock",
                  .events = "Event_InspectRightRock"},
         .then = [] { reachSocket("RP_DimondToRightRock"); }},
        {.tap = "T_InspectDimondDoor",
         .from = "T_ToTheWrongRock",
         .walk = {.previous = "NoCollider",
                  .path = "Path_InspectWrongRock",
                  .look = "WayPoint_InspectWrongRock",
                  .events = "Event_InspectWrongRock",
                  .sun = "InspectDimondDoor1(SunImpact)"},
         .then =
             [] {
                 // The third lesson is for a diamond that already lies on the wrong rock. Taking
                 // it off lowers the flag again, in takeOffWrongRock().
                 if (teaching() && diamond().liesAt("WrongRock")) animator("thirdHint").setBool("start", true);
                 reachSocket("RP_DimondToWrongRock");
             }},
    };
}

// Each row waits for backShouldWork, which reachStart() clears, so no step back is taken from the
// start itself. The `.then` actions put away what belonged to the viewpoint left behind, such as
// the marker for a rock's close view.
std::vector<BackWalk> backWalks() {
    return {
        {.from = "T_ToThe1Door",
         .when = mayGoBack,
         .walk = {.to = "NoCollider",
                  .previous = "NoCollider",
                  .flags = Rotate | CameraRoom,
                  .sun = "FromTheDoor1(SunImpact)"},
         .then = [] { hide("T_ToTheCrossroad"); }},
        {.from = "T_ToTheLever1",
         .when = mayGoBack,
         .walk = {.to = "NoCollider", .previous = "NoCollider", .flags = Rotate, .sun = "FromTheLever1(SunImpact)"},
         .first = offerQuickSolution,
         .then = [] { setCollider("Rich", false); }},
        {.from = "T_ToTheRightRock",
         .when = mayGoBack,
         .walk = {.to = "NoCollider",
                  .previous = "NoCollider",
                  .events = "Event_fromTheRightRock",
                  .flags = Rotate,
                  .sun = "FromTheRightRock(SunImpact)"},
         .first = offerQuickSolution,
         .then = [] { hide("T_InspectDimondDoor2"); }},
        {.from = "T_ToTheWrongRock",
         .when = mayGoBack,
         .walk = {.to = "NoCollider",
                  .previous = "NoCollider",
                  .events = "fromTheWrongRock",
                  .steps = "Rock",
                  .flags = Rotate,
                  .sun = "FromTheWrongRock(SunImpact)"},
         .first = offerQuickSolution,
         .then = [] { hide("T_InspectDimondDoor"); }},
        {.from = "T_ToTheWaterStart",
         .when = mayGoBack,
         .walk = {.to = "NoCollider",
                  .previous = "NoCollider",
                  .events = "Evetn_FromTheWaterStart",
                  .limits = {-80, 90, 1},
                  .flags = Rotate | NoSun},
         .first = offerQuickSolution,
         .then = [] { animator("enviromentSunImpact").play("WaterStartENVSunImpact(Minus Speed)"); }},
        {.from = "T_InspectDimondDoor",
         .when = mayGoBack,
         .walk = {.to = "T_ToTheWrongRock",
                  .previous = "NoCollider",
                  .path = "Path_FromInspectWrongRock",
                  .look = "WayPoint_FromInspectWrongRock",
                  .events = "Event_FromInspectWrongRock",
                  .steps = "Rock",
                  .sun = "FromInspectDimondDoor1(SunImpact)"},
         .marker = "none",
         .then = [] { leaveSocket("RP_DimondToWrongRock", "DimondDoor", "T_PressButtonDimondDoor"); }},
        {.from = "T_InspectDimondDoor2",
         .when = mayGoBack,
         .walk = {.to = "T_ToTheRightRock",
                  .previous = "NoCollider",
                  .path = "Path_FromInspectRightRock",
                  .look = "WayPoint_FromInspectRightRock",
                  .events = "Event_FromInspectRightRock",
                  .sun = "FromInspectDimondDoor2(SunImpact)"},
         .marker = "none",
         .then = [] { leaveSocket("RP_DimondToRightRock", "DimondDoor2", "T_PressButtonDimondDoor2"); }},
    };
}

// The names are kept as views in the stored action, so callers must pass strings that last, as the
// literals in the area do.
TapRule redButton(std::string_view button, std::string_view rock, std::string_view press, std::string_view clip) {
    return {.tap = button, .at = rock, .needsItemActions = false, .action = [=] {
                animator(press).play(clip, 0, 0);
                // One press for each showing: the button stays away until leaveSocket() shows it.
                hide(button);
            }};
}

// Runs whenever the start's volume is entered and brings the rig back to rest: no longer on the
// way, nothing to go back to, and free to turn, which mayLeaveStart() requires.
void reachStart() {
    RotateCam& player = rig();
    player.onTheWay = player.backShouldWork = false;
    player.shouldRotate1 = player.enoughSpaceForCamera = true;
    showStartMarkers(true);
}

// The first frame decides by the stored setting whether the lesson starts at all, and later frames
// only move it aside or bring it back. The arrivals at the crossroad name viewpoints for which
// this table has no walks.
const AreaEntry meadow([] {
    return Area{
        .scenes = "Base",
        .zone = "Start",
        .usual = {.backEvents = "stopStepSound1", .steps = "Grass", .flags = 0},
        .walks = walks(),
        .backWalks = backWalks(),
        .arrivals = {{"T_ToThe1Door", "T_ToTheCrossroad"},
                     {"T_ToTheCrossroad",
                      {"T_ToTheBridge", "T_ToTheLabEnter", "T_ToTheLabEnterMaze", "T_ToThePlatformActivator",
                       "T_ToTheTemple"}}},
        .taps = {redButton("T_PressButtonDimondDoor2", "T_ToTheRightRock", "ButtonClick", "RedButtonClick(Dim_Door2)"),
                 redButton("T_PressButtonDimondDoor", "T_ToTheWrongRock", "Press1", "RedButtonClick(Dim_Door)")},
        .volumes = {{.name = "MT_ShouldRotate1", .always = true, .action = reachStart}},
        .onFirstFrame = [] { animator("firstHint").setBool("start", teaching()); },
        .everyFrame = [] { animator("firstHint").setBool("away", lessonGivesWay()); },
    };
});

}  // namespace
}  // namespace quendral
