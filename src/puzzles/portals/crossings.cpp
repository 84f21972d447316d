/*
 * Builds the table of portal crossings and carries one out in three calls. PortalTransition finds
 * the first row that matches the rig's place and the mixer's colours and remembers it,
 * Teleportation moves the rig and runs the row's jumped action, and OutOfThePortal forgets the
 * row, runs its first action and starts the walk. The calls must come in that order, since the
 * later two use only the remembered row. The table is built once, but its tests read the mixer's
 * state at each crossing.
 */
#include "puzzles/portals/crossings.hpp"

#include <algorithm>
#include <optional>

#include "aids/hints/hint_manager.hpp"
#include "controller/path_events.hpp"
#include "controller/save_manager.hpp"
#include "platform/paths/path_follower.hpp"
#include "platform/scene/classes.hpp"
#include "puzzles/portals/colour_mixer.hpp"
#include "puzzles/portals/cues.hpp"
#include "puzzles/portals/yellow_diamond_maze.hpp"

namespace quendral {
namespace {

using namespace cue;

constexpr Landing atOrangePortal{-90, {-1.9, -34.3, 135}};
constexpr Landing atPurplePortal{-180, {14.14, -32.85, 107.08}};
constexpr Limits timerHall{6, 167, 44};

// The path and the waypoint to look at are named after the same way: "OutOfRedStartPortal" gives
// "Path_OutOfRedStartPortal" and "WayPoint_OutOfRedStartPortal". NoSun is added to whatever flags
// the row passes.
Walk walkOut(const char* to, const std::string& way, unsigned flags = 0, Limits limits = {},
             const char* events = "simpleEventListFrom") {
    return {.to = to,
            .path = "Path_" + way,
            .look = "WayPoint_" + way,
            .events = events,
            .steps = "Dirt",
            .limits = limits,
            .flags = flags | NoSun};
}

std::vector<Crossing> mazeCrossings() {
    const Action besideStartPortals = all({rise("blueStartPortal2AS", 1, 1), rise("redStartPortal1AS", 1, 1)});
    // Used by the two rows that gather several places, so whichever of these the player crossed
    // from, the same triggers are shown again.
    const Action reopenMaze =
        on({"T_FirstFakeLadderMaze", "T_FirstFakeLadderMazeRight", "T_SecondFakeLadderMaze",
            "T_SecondFakeLadderMazeRight", "T_SecondFakeLadderMazeWrong", "T_LastFloorRedPortal",
            "T_InLastFloorRedPortal", "T_LastFloorYellowPortal", "T_InLastFloorYellowPortal", "T_ThreePortalsChoice"});
    return {
        {.at = "T_InBlueStartPortal",
         .colour = "Blue",
         .landing = Landing{180, {-22.416, 1.594, -4.24}},
         .first = besideStartPortals,
         .walk = walkOut("T_PortalsAfterStartClosedDoor", "InBlueStartPortal2", Rotate, freeLook, "simpleEventListTo")},
        {.at = {"T_OutOfBlueStartPortal", "T_FirstFakeLadderMazeWrong", "T_LastFloorTrap", "T_InThreePortalsBlue"},
         .colour = "Blue",
         .landing = Landing{0, {-12.657, 1.056, 3.349}},
         .first = all({off("firstFakeLadderBloom"), reopenMaze,
                       on({"T_InBlueStartPortal", "T_LastFloorLong", "T_LastFloorLongFork", "T_LastFloorTrap",
                           "T_ThreePortalsBlue"}),
                       resume("blueStartPortal1AS"), fade("blueStartPortal1AS", 1, 1)}),
         .walk = walkOut("T_PortalsBlueStartPortal", "OutOfBlueStartPortal2")},
        {.at = {"T_SecondFakeLadderMazeWrong", "T_InLastFloorRedPortal", "T_InThreePortalsRed"},
         .colour = "Red",
         .landing = Landing{0, {-22.42, 1.5, 2.68}},
         .first = all({glow("lastFloorYelloPortalAnim", true), reopenMaze, on("T_ThreePortalsRed"), besideStartPortals,
                       restart("redPortal1DoorAnim", "PortalDoorClose")}),
         .walk = walkOut("T_PortalsAfterStartClosedDoor", "OutOfRedStartPortal", Rotate, freeLook)},
        {.at = "T_InLastFloorYellowPortal",
         .colour = "Yellow",
         .landing = Landing{-90, {-39.81, -39.62, 42.97443}},
         .first = all({on("threePortalsBloom"), rise("yellowPortal3AS"), rise("portalsLava4AS")}),
         .walk = walkOut("T_OutOfLastFloorYellowPortal", "OutOfLastFloorYellowPortal", Rotate, freeLook)},
        {.at = "T_OutOfLastFloorYellowPortal2",
         .colour = "Yellow",
         .landing = Landing{-90, {-34.517, -39.724, 0.6}},
         .first = all({off("threePortalsBloom"), on("T_InLastFloorYellowPortal"), rise("yellowPortal1AS"),
                       rise("portalsLava2AS")}),
         .walk = walkOut("T_LastFloorYellowPortal", "OutOfLastFloorYellowPortal3")},
        {.at = "T_InThreePortalsOrange",
         .colour = "Orange",
         .landing = atOrangePortal,
         .first = all({restart("portalsEndPartOrangePortalDoorAnim", "PortalDoorClose"), on("portalsArrowsBloom"),
                       rise("portalsEndPart1Portals"), rise("portalsLava5AS")}),
         .walk = walkOut("T_OutOfThreePortalsOrange", "OutOfThreePortalsOrange", Rotate, timerHall,
                         "simpleEventToColliderWCHAndItemsAllowNoBackShouldWork")},
        {.at = "T_OutOfThreePortalsOrange2",
         .colour = "Orange",
         .landing = Landing{90, {-21.16, -39.57, 48.97}},
         .first = all({play("bluePortal3AS"), rise("portalsLava4AS"), fade("orangePortal1AS")}),
         .walk = walkOut("T_ThreePortalsOrange", "OutOfThreePortalsOrange3")},
    };
}

Action glowsOfHall(bool timerSide) {
    return all({on(timerSide ? "portalsEndPart1LavaBloom" : "portalsEndPart2LavaBloom"),
                off(timerSide ? "portalsEndPart2LavaBloom" : "portalsEndPart1LavaBloom"),
                glow("portalsEndPartPurplePortalBloomAnim", timerSide)});
}

// The colour is compared when a row is tested; the table is built only once, so a comparison made
// while building it would freeze the first answer. The closure keeps just a view of the word, so
// pass a literal.
Test mixed(std::string_view colour) {
    return [=] { return colourMixer().mixedPortalColor == colour; };
}

/// The purple portal leads to the side portal, unless that has lost the colour and the mixed one is alight. Whatever
/// the mixed colour, it lands where the walk out of the mixed portal begins, so that the walk does not cross the hall.
bool leadsToMixedPortal() { return colourMixer().sidePortalColor != "purple" && colourMixer().hasMixed(); }

// Runs as the green row's jumped action, when the rig already stands at the landing. That row
// names no walk, so OutOfThePortal ends there and would not run a first action either.
void leavePortals() {
    SaveManager::SaveAll(false);
    setCheckpoint("PortalsExitElevator");
    markSolved("PortalsEndPartMaze");
}

// Two rows share T_InPortalsEndPartPurplePortal, and the one with a test must stay ahead, because
// the plain one would hide it. With "blue" in the side portal and "red" in the mixed one the first
// row is taken; with the side portal still purple, or no mixed colour yet, the second.
std::vector<Crossing> mixerCrossings() {
    const Action amongMixers = all({glowsOfHall(false), rise("portalsLava6AS"), rise("sidePortalAS")});
    const Action besidePurplePortal = all({glowsOfHall(true), rise("portalsLava5AS"), rise("purplePortal1AS")});
    const Action reopenExit = on({"T_PortalsEndPartMixer", "T_PortalsEndPartExit"});
    // The door named is the one whose closing is played from its start. The references captured
    // here are used only while this function runs; the actions it builds keep copies.
    const auto backToTimer = [&](std::string_view door) {
        return all({on({"T_PortalsEndPartPurplePortal", "portalsArrowsBloom"}), reopenExit,
                    restart(door, "PortalDoorClose"), glowsOfHall(true), rise("portalsLava5AS"),
                    rise("portalsEndPart1Portals")});
    };
    // Only the path differs among these walks; all look towards the same waypoint, so the one
    // walkOut() derives from the way is replaced.
    const auto toTimerHall = [](const char* way) {
        Walk walk = walkOut("T_OutOfThreePortalsOrange", way, Rotate, timerHall);
        walk.look = "WayPoint_OutOfThreePortalsOrange";
        return walk;
    };
    // The five colours tested below exclude one another, so the exit's rows may stand in any
    // order. While the mixed portal is still "null" none of them matches, and the crossing neither
    // jumps nor walks.
    const Names exit = "T_InPortalsEndPartExit";
    return {
        {.at = "T_InPortalsEndPartPurplePortal",
         .when = leadsToMixedPortal,
         .colour = "Purple",
         .landing = Landing{-270, {69.23, -35.39, 140.65}},
         .first = amongMixers,
         .walk = walkOut("T_ToPortalsEndPart2", "ToPortalsEndPart22", Rotate, freeLook)},
        {.at = "T_InPortalsEndPartPurplePortal",
         .colour = "Purple",
         .landing = Landing{-180, {53.45, -33.79, 106.02}},
         .first = amongMixers,
         .walk = walkOut("T_ToPortalsEndPart2", "ToPortalsEndPart2", Rotate, freeLook)},
        {.at = "T_OutOfPortalsEndPartPurplePortal3",
         .colour = "Purple",
         .landing = atPurplePortal,
         .first = besidePurplePortal,
         .walk = walkOut("T_PortalsEndPartPurplePortal", "OutOfPortalsEndPartPurplePortal")},
        {.at = exit,
         .when = mixed("purple"),
         .colour = "Purple",
         .landing = atPurplePortal,
         .first = all({reopenExit, besidePurplePortal}),
         .walk = walkOut("T_PortalsEndPartPurplePortal", "OutOfPortalsEndPartPurplePortal", 0, timerHall)},
        {.at = exit,
         .when = mixed("red"),
         .colour = "Red",
         .landing = Landing{-90, {-2.76, -34.48, 109.91}},
         .first = backToTimer("portalsEndPartRedPortalDoorAnim"),
         .walk = toTimerHall("OutOfPortalsEndPartRedPortal")},
        {.at = exit,
         .when = mixed("blue"),
         .colour = "Blue",
         .landing = Landing{-90, {-3.94, -34.65, 159.22}},
         .first = backToTimer("portalsEndPartBluePortalDoorAnim"),
         .walk = toTimerHall("OutOfPortalsEndPartBluePortal")},
        {.at = exit,
         .when = mixed("orange"),
         .colour = "Orange",
         .landing = atOrangePortal,
         .first = backToTimer("portalsEndPartOrangePortalDoorAnim"),
         .walk = toTimerHall("OutOfThreePortalsOrange")},
        {.at = exit,
         .when = mixed("green"),
         .colour = "Green",
         .landing = Landing{-180, {142.73, -35.76, -5.69}},
         .jumped = leavePortals},
    };
}

// Called at the jump, so the sections in objectsToDisable are active before the walk leads in.
void reachYellowDiamond() {
    offerPuzzle("PortalsElevatorExitMaze");
    allowHelp(Help::Both);
    for (const auto& section : yellowDiamondMaze().objectsToDisable) section->setActive(true);
}

// These rows take the pose of a scene object in place of fixed coordinates. On the way back `stop`
// has to precede `rise`: it ends every routine on the rig, which would include the fade that
// `rise` starts.
std::vector<Crossing> pinkCrossings() {
    return {
        {.at = "T_InPinkPortal",
         .colour = "Pink",
         .landingPose = "WayPoint_FromYellowDiamondPlace",
         .jumped = reachYellowDiamond,
         .first = all({fadeScannersIn, rise("pinkPortal2AS")}),
         .walk = walkOut("T_YellowDiamondPlace", "ToYellowDiamondPlace", Rotate)},
        {.at = "T_YellowDiamondPlaceOut",
         .colour = "Pink",
         .landingPose = "WayPoint_InPinkPortal",
         .first = all({silenceScanners, stop, rise("pinkPortal1AS")}),
         .walk = walkOut("T_PortalsExitElevator2", "OutOfPinkPortal", Rotate, freeLook)},
    };
}

// Where several rows match, table order decides. The pointer stays good between the steps because
// the table does not change once built.
const Crossing* crossingHere() {
    for (const Crossing& row : allCrossings()) {
        if (rig().at(row.at) && holds(row.when)) return &row;
    }
    return nullptr;
}

/// The mixer may change a portal's colour under the player's feet; the row that the first step found holds.
/// Its sounds go out through the rig's two one-shot sources rather than the portal's own: a crossing here loads no
/// scene, and the way out begins while the way in still sounds, which one source would cut off.
class PortalSteps : public Extension {
public:
    void PortalTransition() {
        rig().PlaySomeSound("portalEnterSound");
        // Also replaces a row left from an earlier crossing, as null is stored when nothing
        // matches.
        begun_ = crossingHere();
        // Row colours are capitalised for this, "Blue" giving "BluePortalTransition", unlike the
        // mixer's lower-case words.
        if (begun_) animator("portalTransitionAnim").play(std::string(begun_->colour) + "PortalTransition", 0, 0);
    }

    void Teleportation() const {
        RotateCam& player = rig();
        player.follower->stop();
        if (!begun_) return;
        if (begun_->landing) {
            player.cam->setLocalEulerY(begun_->landing->yaw);
            player.cam->setLocalPosition(begun_->landing->position);
        } else {
            player.cam->takePose(thing(begun_->landingPose));
        }
        player.changeByY = true;
        player.shouldRotate1 = player.rotateAtoB = player.rotateCam = false;
        // The rig is in place before this runs. Only the green row and the first pink one set it,
        // hence the call that allows for none.
        runIfAny(begun_->jumped);
    }

    void OutOfThePortal() {
        rig().PlaySomeSound("portalExitSound");
        // Taking the row out means that a repeated call plays the sound but starts no second walk.
        const Crossing* row = std::exchange(begun_, nullptr);
        if (!row || row->walk.to.empty()) return;
        // Runs ahead of the walk and without a check for an empty action, so a row with a
        // destination should give one; a row without a destination does not get this far.
        row->first();
        QuendralStandartFunctions::Move(row->walk);
    }

private:
    const Crossing* begun_ = nullptr;
};

}  // namespace

const std::vector<Crossing>& allCrossings() {
    static const std::vector<Crossing> rows = [] {
        std::vector<Crossing> all = mazeCrossings();
        for (auto&& more : {mixerCrossings(), pinkCrossings()}) all.insert(all.end(), more.begin(), more.end());
        return all;
    }();
    return rows;
}

EXTEND(RotateCam) { type.extension<PortalSteps>(); }

// All three names reach the one PortalSteps object, which is how the row found first carries over
// to the later calls.
EXTEND(PathEvents) {
    type.operation("PortalTransition", [] { room<PortalSteps>().PortalTransition(); });
    type.operation("Teleportation", [] { room<PortalSteps>().Teleportation(); });
    type.operation("OutOfThePortal", [] { room<PortalSteps>().OutOfThePortal(); });
}

}  // namespace quendral
