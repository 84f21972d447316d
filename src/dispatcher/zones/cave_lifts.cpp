// The ways onto the cave's ten lifts and off them. Only the mover of the lift that the player stands on is enabled.
#include <algorithm>

#include "dispatcher/area.hpp"
#include "puzzles/cave/minigame.hpp"
#include "puzzles/lifts/lifts.hpp"

namespace quendral {
namespace {

constexpr auto Queue = OnTheWay::Queue;
constexpr auto Ignore = OnTheWay::Ignore;
constexpr auto Forget = OnTheWay::Forget;

/// Where the back control has no use: the way on from there is the lift's ride back.
constexpr auto ontoFarEnd = "simpleEventToColliderWCHAndItemsAllowNoBackShouldWork";

/// A walk from one lift's far end, or from a screen, to the next lift or screen, and the same walk back.
struct Link {
    std::string_view from;
    std::string_view to;
    OnTheWay onTheWay;
    std::string_view left;  ///< The mover at `from`.
    std::string_view boarded;
    std::string_view returnMarker;  ///< Does what the back control does.
    Limits limits;
    Limits backLimits;
    int game = 0;  ///< The minigame that stands at `to`.
    std::string_view puzzle;
};

// clang-format off
constexpr Link links[] = {
    {"T_MountainFirstElevatorUp", "T_MountainSecondElevator", Queue,
     "firstMountainElevatorMove", "secondMountainElevatorMove", "T_FromSecondToFirstElevator"},
    {"T_MountainSecondElevatorUp", "T_MountainTeleportElevator", Ignore,
     "secondMountainElevatorMove", "teleportMountainElevatorMove", "", freeLook, {-210, 180, 22}},
    {"T_MountainCaveBigElevatorUp", "T_MountainCaveBigRightElevator", Forget,
     "bigMountainElevatorMove", "bigRightMountainElevatorMove", "T_FromRightMountainCaveBigElevator"},
    {"T_MountainCaveBigRightElevatorUp", "T_MountainCaveFirstMinigame", Ignore,
     "bigRightMountainElevatorMove", "", "T_FromFirstMinigameToBigRightElevator", {}, {}, 1, "FirstMinigameMaze"},
    {"T_MountainCaveBigElevatorUp", "T_MountainCaveBigLeftElevator", Forget,
     "bigMountainElevatorMove", "bigLeftMountainElevatorMove", "T_FromRightMountainCaveBigElevator"},
    {"T_MountainCaveBigLeftElevatorUp", "T_MountainCaveBridgeElevator", Ignore,
     "bigLeftMountainElevatorMove", "bridgeMountainElevatorMove", "T_FromMountainCaveBridgeElevator",
     {-180, -90, 27, true}, {-90, 60, 26}},
    {"T_MountainCaveBridgeElevatorUp", "T_MountainCaveBridgeRightElevator", Ignore,
     "bridgeMountainElevatorMove", "bridgeMountainRightElevatorMove", "T_FromBridgeRightToBridgeElevator"},
    {"T_MountainCaveBridgeRightElevatorUp", "T_MountainCaveSecondMinigame", Ignore,
     "bridgeMountainRightElevatorMove", "", "T_FromSecondMinigameToBridgeRightElevator", {}, {}, 2,
     "SecondMinigameMaze"},
    {"T_MountainCaveSecondMinigame", "T_MountainCaveSwitchElevator", Ignore,
     "", "switchMountainElevatorMove", "T_MountainCaveSecondMinigame2"},
    {"T_MountainCaveSwitchElevatorUp", "T_MountainCaveSecondSwitchElevator", Ignore,
     "switchMountainElevatorMove", "secondSwitchMountainElevatorMove", "T_FromSecondSwitchToSwitchElevator"},
};
// clang-format on

/// Where a lift stands level beside the player, a tap on its deck leads onto it as the marker beside it does.
constexpr std::pair<std::string_view, std::string_view> decks[] = {
    {"T_FromRightMountainCaveBigElevator", "T_MountainCaveBigElevatorDeck"},
};

/// A deck takes taps only where it answers, so that it is no control under the feet of the one who rides it.
void offerDecks() {
    for (const auto& [marker, deck] : decks) {
        const bool beside = std::ranges::any_of(
            links, [marker](const Link& link) { return link.returnMarker == marker && link.to == rig().lastCollider; });
        setCollider(deck, beside);
    }
}

/// The gap between the second screen and the switch lift is bridged by a plate that comes and goes.
bool crossesGap(const Link& link) { return link.left.empty(); }

bool passable(const Link& link) {
    if (!crossesGap(link)) return liftAtRest();
    const double plate = thing("movingLift").localPosition().z;
    return liftAtRest() && plate > -8.4 && plate < -1.1 && !minigame(2).playing;
}

void switchMovers(const Link& link, bool forward) {
    if (!link.left.empty()) enableLift(link.left, !forward);
    if (!link.boarded.empty()) enableLift(link.boarded, forward);
}

TapWalk wayThere(const Link& link) {
    return {.tap = link.to,
            .from = link.from,
            .when = [&link] { return passable(link); },
            .onTheWay = link.onTheWay,
            .walk = {.limits = link.limits, .flags = NoItems},
            .puzzle = {link.puzzle, Help::QuickOnly},
            .first =
                [&link] {
                    switchMovers(link, true);
                    if (link.game) minigame(link.game).offer();
                }};
}

Walk walkBack(const Link& link) {
    const std::string way = "From" + std::string(stemOf(link.to));
    return {.to = std::string(link.from),
            .path = "Path_" + way,
            .look = "WayPoint_" + way,
            .events = crossesGap(link) ? "simpleEventToColliderWCHAndItemsAllow" : ontoFarEnd,
            .limits = link.backLimits};
}

void turnBack(const Link& link) {
    switchMovers(link, false);
    if (link.game) minigame(link.game).leave();
    if (crossesGap(link)) minigame(2).offer();
}

BackWalk wayBack(const Link& link) {
    return {.from = link.to,
            .when = [&link] { return passable(link); },
            .walk = walkBack(link),
            .first =
                [&link] {
                    if (link.game) leavePuzzle();
                    turnBack(link);
                }};
}

TapWalk wayBackByMarker(const Link& link) {
    return {.tap = link.returnMarker,
            .from = link.to,
            .when = [&link] { return rig().backShouldWork && passable(link); },
            .onTheWay = Ignore,
            .walk = walkBack(link),
            .hide = Hide::Never,
            .first =
                [&link] {
                    turnBack(link);
                    show(link.to);
                }};
}

Area describe() {
    // clang-format off
    Area area{
        .scenes = "Base", .zone = "MountainCave",
        .usual = {.events = "simpleEventListToItemsAllow", .steps = "Metal", .flags = Rotate | NoSun},
        .walks = {{.tap = "T_MountainCaveBigElevator", .from = "T_MountainCaveFork",
                   .walk = {.steps = "Dirt", .limits = {-90, 60, 26}, .flags = SurfaceTriggers | NoItems},
                   .first = [] { enableLift("bigMountainElevatorMove"); }}},
        .backWalks = {{.from = "T_MountainCaveBigElevator", .when = liftAtRest,
                       .walk = {.to = "T_MountainCaveFork", .events = "simpleEventToColliderWithoutChange",
                                .limits = {245, 310, 23, true}, .flags = CameraRoom | SurfaceTriggers | WideAngle},
                       .first = [] { enableLift("bigMountainElevatorMove", false); }}},
        .everyFrame = offerDecks};
    // clang-format on
    for (const Link& link : links) {
        area.walks.push_back(wayThere(link));
        area.backWalks.push_back(wayBack(link));
        if (link.returnMarker.empty()) continue;
        TapWalk byMarker = wayBackByMarker(link);
        area.walks.push_back(byMarker);
        for (const auto& [marker, deck] : decks) {
            if (marker != link.returnMarker) continue;
            byMarker.tap = deck;
            area.walks.push_back(byMarker);
        }
    }
    return area;
}

const AreaEntry caveLifts(describe);

}  // namespace
}  // namespace quendral
