// The ways that part at the crossroad: to the laboratory, to the temple, to the sockets and out to the bridge's edge.
#include "aids/assistance_view.hpp"
#include "dispatcher/area.hpp"
#include "platform/scene/classes.hpp"
#include "puzzles/animation_manager.hpp"
#include "puzzles/crossroad/lab_enter_maze.hpp"

namespace quendral {
namespace {

// The hub of these tables: it serves as the start of walks, as the previous viewpoint and as the
// goal of the way back, so all of them have to use the one spelling.
constexpr char crossroad[] = "T_ToTheCrossroad";
// Shared by the platform activator and the bridge's edge, which both offer the same puzzle with
// hints only. The laboratory's lock names no kind of help in its offer and calls
// allowHelp(Help::Both) itself.
constexpr PuzzleOffer socketsPuzzle{"ActivatorBridgeMaze", Help::HintOnly};
// A bound on the camera's x, compared with a strict "greater than": at -90 the walk to the
// bridge's edge is refused, at -89 it is allowed.
constexpr double sideDeckOutOfReach = -90;

// The lock is fetched anew at each call, so the tables hold no reference to it.
LabEnterMaze& labLock() { return instance<LabEnterMaze>(); }

// Runs as the first hook of the walk to the lock and is undone by leaveLock. Whatever is switched
// on here, the lock and the assistance view, has to be switched off there.
void approachLock() {
    animator("sunImpactAnim").setTrigger("LabEnterMaze");
    allowHelp(Help::Both);
    showAssistanceView("Lab", 68);
    labLock().setEnabled(true);
}

// Fires the same trigger as approachLock; the call does not say which way the light should change,
// so the two functions have to stay paired, one call for each approach and each departure.
void leaveLock() {
    animator("sunImpactAnim").setTrigger("LabEnterMaze");
    leavePuzzle();
    // Clears both flags in one chained assignment, after approachLock had allowed both kinds of
    // help. leaveSockets differs: it sets the quick solution flag to true and leaves the hint flag
    // alone.
    rig().quickSolutionCanBeUsed = rig().hintSolutionCanBeUsed = false;
    labLock().setEnabled(false);
    showAssistance(false);
    armLabButtons(false);
}

// Used for the way back from the platform activator. The bridge's edge offers the same puzzle but
// has its own hook on the way back, so a change here does not reach it.
void leaveSockets() {
    rig().quickSolutionCanBeUsed = true;
    leavePuzzle();
    showAssistance(false);
}

// Called on entering the temple and again on the way back to the crossroad, with the same clip
// both times.
void shadeTemple() { animator("enviromentSunImpact").play("TempleENVSunImpactMinus", 0, 0); }

// The raycast mode is set along with the objects that become visible, as the first hook of the
// walk into T_InTheTemple.
void enterTemple() {
    rig().raycastCheckOptimization = "InTemple";
    show({"T_InTheTempleTables", "T_ToTheTempleElevator"});
    shadeTemple();
}

// The conditions are functions, asked when a walk is wanted: the laboratory opens as soon as the
// lock reports completed, without these rows being rebuilt. The bridge's edge also clears
// bridgeMovement and smoothStop before the player stands there.
std::vector<TapWalk> walks() {
    return {
        {.tap = "T_ToTheTemple",
         .from = crossroad,
         .walk = {.previous = crossroad,
                  .path = "BezierPath_ToTheTemple",
                  .events = "Event_ToTheTemple",
                  .flags = Rotate | CameraRoom},
         .then = [] { rig().invoke("InTheTempleTriggerTrue", 0.1); }},
        {.tap = "T_InTheTemple",
         .from = "T_ToTheTemple",
         .walk = {.previous = "T_ToTheTemple",
                  .path = "BezierPath_InTheTemple",
                  .look = "WayPoint_InTheTemple",
                  .events = "Event_InTheTemple",
                  .limits = {-70, 70, 4},
                  .flags = Rotate | CameraRoom},
         .first = enterTemple},
        {.tap = "T_ToThePlatformActivator",
         .from = crossroad,
         .walk = {.previous = crossroad, .events = "Event_ToThePlatformActivator", .flags = CameraRoom},
         .puzzle = socketsPuzzle,
         .first = [] { showAssistanceView("Bridges", 68); }},
        {.tap = "T_ToBridgeEdge",
         .from = "T_ToTheBridge",
         .when = [] { return rig().cam->position().x > sideDeckOutOfReach; },
         .onTheWay = OnTheWay::Walk,
         .walk = {.previous = "T_ToTheBridge",
                  .events = "Event_ToBridgeEdge",
                  .steps = "Wood",
                  .limits = {-45, 60, 8},
                  .flags = Rotate | CameraRoom},
         .puzzle = socketsPuzzle,
         .first = [] { rig().bridgeMovement = rig().smoothStop = false; }},
        {.tap = "T_ToTheLabEnterMaze",
         .from = crossroad,
         .walk = {.previous = crossroad, .events = "Event_ToTheLabEnterMaze"},
         .puzzle = {"CrossroadLabMaze"},
         .first = approachLock},
        {.tap = "T_ToTheLabEnter", .from = crossroad, .walk = {.previous = crossroad, .events = "Event_ToTheLabEnter"}},
        {.tap = "T_ToTheLab",
         .from = "T_ToTheLabEnter",
         .when = [] { return labLock().completed; },
         .walk = {.previous = "T_ToTheLabEnter", .events = "Event_ToTheLab", .steps = "Rock"}},
    };
}

// Four of these rows name no events and so rely on the area's usual backEvents. Changing that
// default would change the way back from the activator, the lock, the laboratory's entrance and
// the laboratory itself.
std::vector<BackWalk> backWalks() {
    // Copied into three rows, so an edit here alters all three ways back to the crossroad. The way
    // from the temple is written out separately because it has its own path and events and sets no
    // limits.
    const Walk toCrossroad{
        .to = crossroad, .previous = "NoCollider", .limits = {-50, 50, 2}, .flags = Rotate | CameraRoom};
    return {
        {.from = "T_ToTheTemple",
         .walk = {.to = crossroad,
                  .previous = "NoCollider",
                  .path = "BezierPath_FromTheTemple",
                  .events = "Event_FromTheTemple",
                  .flags = Rotate | CameraRoom},
         .then =
             [] {
                 shadeTemple();
                 // T_InTheTemple is among the arrivals of T_ToTheTemple, so it is hidden once the
                 // player has gone back from there.
                 hide("T_InTheTemple");
                 markQueueEmpty();
             }},
        {.from = "T_ToThePlatformActivator", .walk = toCrossroad, .first = leaveSockets},
        {.from = "T_ToBridgeEdge",
         .walk = {.to = "T_ToTheBridge",
                  .previous = "NoCollider",
                  .events = "Event_FromBridgeEdge",
                  .steps = "Wood",
                  .limits = {-160, -20, 7},
                  .flags = Rotate | CameraRoom},
         .then =
             [] {
                 // Closes the puzzle that the walk to the bridge's edge offered through
                 // socketsPuzzle.
                 leavePuzzle();
                 rig().bridgeMovement = false;
             }},
        {.from = "T_ToTheLabEnterMaze", .walk = toCrossroad, .first = leaveLock},
        {.from = "T_ToTheLabEnter", .walk = toCrossroad},
        {.from = "T_ToTheLab",
         .walk = {.to = "T_ToTheLabEnter", .previous = crossroad, .steps = "Rock", .flags = CameraRoom}},
    };
}

// The number is copied into the action, so each button keeps its own: a tap on "T_LabMazeButton3"
// sets ButtonPressed to 3 on the one animator that all four share. No viewpoint is given in the
// rule.
TapRule lockButton(std::string_view tap, int number) {
    return {.tap = tap, .needsItemActions = false, .action = [number] {
                animator("labEnterMazeButtons").setInt("ButtonPressed", number);
            }};
}

// The object hidden here is the very one whose tap runs this function, so a press takes the button
// away until something shows it again, such as the operation registered below.
void pressGeneratorButton() {
    animator("energyGeneratorButtonPress").play("EngineButtonPress", 0, 0);
    hide("T_PressButtonEnergyGeneratorStart");
}

// Registered under a text name, so whoever asks for the operation has to use exactly this
// spelling; renaming it here alone would cut the link.
EXTEND(AnimationManager) {
    type.operation("T_PressButtonEnergyGeneratorStartSetActiveTrue", [] { show("T_PressButtonEnergyGeneratorStart"); });
}

// The arrivals chain the way inwards: reaching the entrance names T_ToTheLab, and reaching that
// names T_InTheLab. The lock's four buttons get the numbers 1 to 4 here, and these must agree with
// what the animator understands by ButtonPressed.
const AreaEntry ways([] {
    return Area{
        .scenes = "Base",
        .zone = "Crossroad",
        .usual = {.backEvents = "Event_FromTheLabEnterMaze", .steps = "Grass"},
        .walks = walks(),
        .backWalks = backWalks(),
        .arrivals = {{"T_ToTheTemple", "T_InTheTemple"},
                     {"T_ToTheLabEnter", "T_ToTheLab"},
                     {"T_ToTheLab", "T_InTheLab"}},
        .taps = {{.tap = "T_PressButtonEnergyGeneratorStart",
                  .needsItemActions = false,
                  .action = pressGeneratorButton},
                 lockButton("T_LabMazeButton", 1),
                 lockButton("T_LabMazeButton2", 2),
                 lockButton("T_LabMazeButton3", 3),
                 lockButton("T_LabMazeButton4", 4)},
    };
});

}  // namespace
}  // namespace quendral
