// The season machine's hall: the selector, the purple diamond and the four puzzles behind the machine's doors.
#include "dispatcher/buttons.hpp"
#include "puzzles/end_room/lava_ambience.hpp"
#include "puzzles/season/crystal_buttons.hpp"
#include "puzzles/season/laser_gun.hpp"

namespace quendral {
namespace {

constexpr const char* hall = "T_SeasonMachine";
// All four puzzles share this one place, so the name alone doesn't tell which of them the player
// is in. Rows that start or end here have to ask standsAt() where that matters.
constexpr const char* inside = "T_InSeasonMachine";
// Used by the walk into the hall and by the ways back to it, so that the view has the same range
// from whichever side the player comes. Only the way out from the nature gun passes empty limits
// instead.
constexpr Limits hallLimits{-25, 21, 53};

SeasonLaserGun& natureGun() { return instance<SeasonLaserGun>(); }
SeasonLaserGunWinter& winterGun() { return instance<SeasonLaserGunWinter>(); }

// Compares addresses and not contents, so it holds only for a pointer into the table of
// seasonSteps() itself. When no step matches, matchingStep() is null, which equals no element's
// address, and the answer is false for every step.
bool standsAt(SeasonStepNumber step) { return seasonSelector().matchingStep() == &seasonSteps()[step]; }

// Forms a pair with leaveHall(): the fork's lava is faded out here and in again there, and the
// puzzle set here is cleared there. A state added to one needs its undoing in the other, or it
// follows the player to the fork.
void enterHall() {
    fadeForkLavaOut(1.5);
    setPuzzle("SeasonMachineMaze", Help::HintOnly);
}

void leaveHall() {
    fadeForkLavaIn();
    setPuzzle(noPuzzle);
}

// Moves the way point to the gun's own one and then makes the character a child of the gun, so
// that the player is carried along when the gun moves. The row that uses it passes KeepParent. The
// winter gun needs none of this and is only marked as manned.
void boardNatureGun() {
    natureGun().setManned(true);
    thing("WayPoint_InSeasonMachine1").setPosition(natureGun().WayPoint_ToLaserGun->position());
    rig().mainCharacter->setParent(natureGun().laserGun.get());
}

// The four rows made here have the same tap and the same start, so the condition alone picks one.
// matchingStep() gives a single step: while that is NatureButtons, only the NatureButtons row
// passes, and with the doors closed none does. The puzzle's key is read from the same element of
// seasonSteps(), so path and puzzle can't drift apart.
TapWalk walkIn(SeasonStepNumber step, Walk walk, Action then = {}) {
    // Adds to the flags that the caller has set, such as KeepParent or Rotate, and doesn't replace
    // them.
    walk.flags |= SurfaceTriggers | NoItems;
    return {.tap = inside,
            .from = hall,
            .when = [step] { return seasonSelector().doorsOpen() && standsAt(step); },
            .onTheWay = OnTheWay::Ignore,
            .walk = std::move(walk),
            .puzzle = {seasonSteps()[step].puzzleKey},
            .then = std::move(then)};
}

// Unlike walkIn(), this asks for the step but not for open doors, so closed doors don't keep the
// player inside. The way gives two names: FromSeasonMachine1 becomes Path_FromSeasonMachine1 and
// WayPoint_FromSeasonMachine1. The hall's hint puzzle is set anew because walkIn() has put the
// step's own puzzle in its place.
BackWalk walkOut(SeasonStepNumber step, const std::string& way, const char* steps, Limits limits, Action then = {}) {
    return {.from = inside,
            .when = [step] { return standsAt(step); },
            .walk = {.to = hall,
                     .path = "Path_" + way,
                     .look = "WayPoint_" + way,
                     .events = "simpleEventListFrom",
                     .steps = steps,
                     .limits = limits,
                     .flags = Rotate | SurfaceTriggers},
            .first = [] { setPuzzle("SeasonMachineMaze", Help::HintOnly); },
            .then = std::move(then)};
}

/// Only the nature season's button puzzle has places to walk to.
const Names gardenPlaces = {"T_TheCenter", "T_LeftButtons", "T_RightButtons"};

// The rows for the two guns end with an action that marks the gun as manned, and the walkOut()
// rows for the same steps take that mark away again. The two button puzzles need no such pair.
std::vector<TapWalk> walks() {
    std::vector<TapWalk> rows = {
        {.tap = hall,
         .from = "T_GameEndPartFork",
         .walk = {.events = "simpleEventToColliderWithoutChange", .limits = hallLimits, .flags = Rotate},
         .first = enterHall},
        {.tap = "T_SeasonSelector", .from = hall, .walk = {.flags = NoItems}},
        {.tap = "T_PurpleDiamondPlace", .from = hall, .walk = {.flags = NoItems}},
        walkIn(NatureGun, {.path = "Path_InSeasonMachine1", .look = "WayPoint_ToLaserGun", .flags = KeepParent},
               boardNatureGun),
        walkIn(NatureButtons, {.path = "Path_InSeasonMachine2",
                               .look = "WayPoint_InSeasonMachine2",
                               .limits = {-55, 46, 54},
                               .flags = Rotate}),
        walkIn(WinterButtons, {.path = "Path_InSeasonMachine3",
                               .look = "WayPoint_InSeasonMachine3",
                               .limits = freeLook,
                               .flags = Rotate}),
        walkIn(
            WinterGun,
            {.path = "Path_InSeasonMachine4", .look = "WayPoint_InSeasonMachine4", .limits = freeLook, .flags = Rotate},
            [] { winterGun().setManned(true); }),
    };
    for (const std::string_view place : gardenPlaces) {
        rows.push_back(
            {.tap = place, .from = inside, .onTheWay = OnTheWay::Forget, .walk = {.steps = "Grass", .flags = NoItems}});
    }
    return rows;
}

// Four rows start from the same place inside and are told apart by the step, which also settles
// the sound of the footsteps: grass for the nature steps, snow for the winter ones. The guns share
// the first way out and the button puzzles the second.
std::vector<BackWalk> backWalks() {
    std::vector<BackWalk> rows = {
        {.from = hall,
         .walk = {.to = "T_GameEndPartFork", .limits = {-121, -51, 52}, .flags = Rotate},
         .first = leaveHall},
        {.from = "T_SeasonSelector", .walk = {.to = hall, .limits = hallLimits, .flags = Rotate}},
        {.from = "T_PurpleDiamondPlace", .walk = {.to = hall, .limits = hallLimits, .flags = Rotate}},
        walkOut(NatureGun, "FromSeasonMachine1", "Grass", {}, [] { natureGun().setManned(false); }),
        walkOut(WinterGun, "FromSeasonMachine1", "Snow", hallLimits, [] { winterGun().setManned(false); }),
        walkOut(NatureButtons, "FromSeasonMachine2", "Grass", hallLimits),
        walkOut(WinterButtons, "FromSeasonMachine2", "Snow", hallLimits),
    };
    // The way back from a garden place ends inside the machine and not in the hall, so leaving
    // from T_LeftButtons takes two back walks: first to the inside, then out through the walkOut()
    // row.
    for (const std::string_view place : gardenPlaces) {
        rows.push_back({.from = place, .walk = {.to = inside, .steps = "Grass", .flags = Rotate}});
    }
    return rows;
}

// Takes a pointer to a member, so the selector and its arrow are looked up when the arrow is
// pressed and not while the table is being built.
TapRule arrowRule(std::string_view tap, Ref<Animator> SeasonCrystalChoose::*arrow) {
    return {.tap = tap, .at = "T_SeasonSelector", .action = [arrow] {
                seasonSelector().pressArrow(*(seasonSelector().*arrow));
            }};
}

// Starts from the common rule for force fields and only lifts its need for item actions. The place
// may be left empty, as for the machine's own field, while the diamond's field is tied to the
// diamond's place.
TapRule shieldRule(std::string_view tap, Names at, std::string_view fieldAnimator) {
    TapRule rule = forceFieldRule(tap, std::move(at), fieldAnimator);
    rule.needsItemActions = false;
    return rule;
}

// Both mazes get the name, whichever season is on the selector. Nothing is sorted out here by
// season or by place, so a name used by both mazes would count as an answer in both.
void pressColourButton(const Tap& tap) {
    instance<NatureSeason2Maze>().answer(tap.name);
    instance<WinterSeason1Maze>().answer(tap.name);
}

// The two gun buttons stand at the same place inside and are told apart by their names alone. The
// laser's trigger volume does no more than set a flag on the nature gun.
const AreaEntry seasonHall([] {
    return Area{
        .scenes = "Base",
        .zone = "GameEndPart",
        .usual = {.events = "simpleEventListToItemsAllow",
                  .backEvents = "simpleEventToColliderWithoutChange",
                  .steps = "Dirt"},
        .walks = walks(),
        .backWalks = backWalks(),
        .arrivals = {{hall, {"T_PurpleDiamondPlace", "T_SeasonSelector"}}, {inside, gardenPlaces}},
        .taps = {arrowRule("SeasonSelectorLeftButton", &SeasonCrystalChoose::leftArrowButton),
                 arrowRule("SeasonSelectorRightButton", &SeasonCrystalChoose::rightArrowButton),
                 {.tap = "SeasonGunButton", .at = inside, .action = [] { natureGun().pressButton(); }},
                 {.tap = "SeasonGunButton2", .at = inside, .action = [] { winterGun().pressButton(); }},
                 shieldRule("PurpleDiamondForceField", "T_PurpleDiamondPlace", "purpleDiamondForceFieldAnim"),
                 shieldRule("SeasonMachineForceField", {}, "SeasonMachineForceField")},
        .otherTaps = pressColourButton,
        .volumes = {{.name = "NatureLaserTrigger", .always = true, .action = [] { natureGun().activate = true; }}},
    };
});

}  // namespace
}  // namespace quendral
