// The escape through the wreck: from the burst machine, over the platform and the bridge, to the last elevator.
#include "aids/items/item_rows.hpp"
#include "controller/fades.hpp"
#include "dispatcher/area.hpp"
#include "puzzles/effects/fake_blooms.hpp"
#include "puzzles/effects/world_boxes.hpp"
#include "puzzles/end_room/last_platform.hpp"
#include "puzzles/ending/last_floor_manager.hpp"
#include "puzzles/story/illnim.hpp"

namespace quendral {
namespace {

FakeBlooms& blooms() { return instance<FakeBlooms>(); }
// Builds the sound's name from its number: 3 gives "endingLava3AS".
AudioSource& lava(int number) { return sound("endingLava" + std::to_string(number) + "AS"); }

// Looks the glows up by name at the moment of the call, so a list of ids can be kept in the tables
// before the scene's objects are needed.
void showGlows(const Names& ids) {
    for (const std::string_view id : ids) named<FakeBloomMasking>(id).fade(false);
}

/// Puts out glows that are left behind, and ends the rig's fades.
Action leaving(const std::vector<int>& glows) {
    // The numbers are copied into the action, which outlives the caller's list. An empty list
    // still stops the routines, and that is all leaving({}) is used for. Fades meant to survive
    // must be started after this action.
    return [=] {
        for (const int number : glows) blooms().f(number).setActive(false);
        rig().stopAllRoutines();
    };
}

/// One stretch of the way, which leads on from the one before and has no way back.
struct Leg {
    // Points at a string literal in legs(), so it stays valid in the tap rows after the vector of
    // legs is gone.
    std::string_view to;
    std::string steps;
    double speed = 8;
    // Zero means that the sound already playing carries on. Any other number n fades in n and
    // fades out n - 1, so the numbers must rise by one along the way.
    int lava = 0;  ///< The sound that takes over from the one before it.
    unsigned flags = 0;
    Names glows;
    Action first;
};

// The order is the route: walks() makes each leg start where the one before it ended. T_Ending7
// has no lava of its own, so number 8, begun on the way to T_Ending6, plays through it and is
// faded out by number 9 on the way to T_Ending8.
std::vector<Leg> legs() {
    return {
        {.to = "T_EndingMountainCave", .steps = "Dirt", .speed = 5, .lava = 3, .first = leaving({2})},
        {.to = "T_EndingMountainCave2", .steps = "Dirt", .lava = 4, .first = leaving({})},
        {.to = "T_EndingMountainCave3",
         .steps = "Dirt",
         .lava = 5,
         .glows = {"FB_mountainCaveRed1", "FB_mountainCaveLava2", "FB_mountainCaveLava3"},
         .first = leaving({3, 4})},
        {"T_Ending4", "Metal", 8, 6, SurfaceTriggers, {"FB_purple1", "FB_red2", "FB_blue1", "FB_lava4"}},
        {"T_Ending5", "Rock", 8, 7, SurfaceTriggers, {"FB_lava5", "FB_lava6"}},
        {"T_Ending6", "Grass", 8, 8, SurfaceTriggers, "FB_red3", [] { WorldBoxes::DeactivateBox(blooms().fs1); }},
        {.to = "T_Ending7", .steps = "Grass", .glows = "FB_lava7"},
        {"T_Ending8", "Wood", 8, 9},
        {"T_Ending9", "Wood", 8, 10},
        {"T_Ending10", "Grass", 5, 11},
        {.to = "T_Ending11",
         .steps = "Rock",
         .speed = 5,
         .lava = 12,
         .first = [] { WorldBoxes::AnimBoxActivation(blooms().wewees); }},
        {"T_Ending12", "Metal", 5},
    };
}

void setOut(const Leg& leg) {
    // Runs before the fades below because `first` may be a leaving() action, which stops the rig's
    // routines and would take the new fades with them.
    runIfAny(leg.first);
    showGlows(leg.glows);
    if (leg.lava == 0) return;
    lava(leg.lava).play();
    rig().start(StartFade(lava(leg.lava), 1.5, 1));
    // For the leg with lava 3 this fades out number 2 while 3 rises, so the two overlap for a
    // while.
    rig().start(StartFadeWithStop(lava(leg.lava - 1), 1, 0));
}

void boardPlatform() {
    // The extra brackets run the action at once. It has to precede the fade of the first lava,
    // which would be stopped together with the old routines.
    leaving({1})();
    rig().start(StartFadeWithStop(lava(1), 1, 0));
    animator("lastPlatformAnim").setEnabled(true);
}

std::vector<TapWalk> walks() {
    // Written out by hand because they are no plain links of the chain: the boarding at the start,
    // and the branches at the end, where T_Ending12 leads both to the lava with the engine beyond
    // it and to the elevator.
    std::vector<TapWalk> rows = {
        {.tap = "T_EndingPlatform",
         .from = "T_EndingStart",
         .walk = {.steps = "Dirt", .limits = {55, 125, 57}, .flags = Rotate | SurfaceTriggers},
         .first = boardPlatform},
        {.tap = "T_Lava", .from = "T_Ending12", .walk = {.events = "simpleEventListTo"}},
        {.tap = "T_LastEngine", .from = "T_Lava", .walk = {.events = "simpleEventListToItemsAllow"}},
        {.tap = "T_LastElevator", .from = "T_Ending12", .walk = {.events = "simpleEventListToItemsAllowAtTheEnd"}},
    };
    // The chain of legs begins where the platform ride has left the player, not at the boarding
    // point.
    std::string_view from = "T_EndingPlatform3";
    for (const Leg& leg : legs()) {
        rows.push_back({.tap = leg.to,
                        .from = std::exchange(from, leg.to),
                        .walk = {.steps = leg.steps, .flags = Rotate | leg.flags, .speed = leg.speed},
                        .first = [leg] { setOut(leg); }});
    }
    // Applied to the finished list, so the rows written by hand and those made from legs get the
    // same setting.
    for (TapWalk& row : rows) row.onTheWay = OnTheWay::Ignore;
    return rows;
}

/// The lava has cut off the way that led to the last stretch.
constexpr auto noWayBack = "simpleEventToColliderWCHAndItemsAllowNoBackShouldWork";

// The only ways back are among the last viewpoints, so that the player can fetch the engine and
// return with it. The legs themselves get none.
std::vector<BackWalk> backWalks() {
    return {
        {.from = "T_LastElevator", .walk = {.to = "T_Ending12", .events = noWayBack, .flags = Rotate}},
        {.from = "T_Lava", .walk = {.to = "T_Ending12", .events = noWayBack, .flags = Rotate}},
        {.from = "T_LastEngine", .walk = {.to = "T_Lava"}},
    };
}

// The rules made here share one name, so the viewpoint tells them apart. The ids are copied into
// the action because the argument is usually a temporary.
VolumeRule glowsOnTheWayTo(std::string_view viewpoint, const Names& glows) {
    return {.name = "FakeBloom", .at = viewpoint, .always = true, .action = [glows] { showGlows(glows); }};
}

std::vector<VolumeRule> volumes() {
    return {
        {.name = "TheLastPlatform",
         .at = "T_EndingPlatform",
         .action =
             [] {
                 // Set before the ride starts, so that the rig already counts as standing at the
                 // platform's second viewpoint while it moves.
                 rig().lastCollider = "T_EndingPlatform2";
                 ridePlatform("TheLastPlatformBack");
             }},
        glowsOnTheWayTo("T_EndingMountainCave", "FB_mountainCaveLava1"),
        glowsOnTheWayTo("T_Ending8", {"FB_lava9", "FB_lava10"}),
        glowsOnTheWayTo("T_Ending9",
                        {"FB_lava11", "FB_lava12", "FB_lava13", "FB_lava14", "FB_blue2", "FB_purple2", "FB_green1"}),
        glowsOnTheWayTo("T_Ending11", {"FB_endLava1", "FB_endLava2", "FB_green3", "FB_green4", "FB_purple3",
                                       "FB_purple4", "FB_drone2", "FB_drone3", "FB_drone4", "FB_drone5"}),
        {.name = "Anim1", .always = true, .action = [] { instance<Illnim>().illAnim->play("IllnesAnim1"); }},
        {.name = "Steps",
         .always = true,
         .action = [] { rig().startSoundForward = rig().startSoundBackwards = false; }},
        {.name = "GameMode", .always = true, .action = [] { rig().canvas->setActive(true); }},
    };
}

void wakeBeforeTheHeart() {
    RotateCam& player = rig();
    PlayAtEnd(animator("lastPlatformAnim"), "TheLastPlatform");
    // Matches the `.from` of the boarding walk, which makes the platform the first thing that can
    // be walked to.
    player.lastCollider = "T_EndingStart";
    player.raycastCheckOptimization = "Ending";
    player.faceYaw(270);
    player.shouldRotate1 = true;
    player.setPreset(0);
}

const AreaEntry escape([] {
    return Area{.scenes = "EndScene",
                .zone = "Ending",
                .usual = {.events = "simpleEventListToLast", .backEvents = "simpleEventListFrom", .steps = "Metal"},
                .walks = walks(),
                .backWalks = backWalks(),
                .taps = {{.tap = "Button",
                          .at = "T_LastElevator",
                          .when = [] { return itemOf("lastEngine").object().name == "LastEngine(LastEngine)"; },
                          .action = [] { lastFloor().depart(); }}},
                .volumes = volumes(),
                .onCreate = wakeBeforeTheHeart};
});

// The engine's path through the finale: it is found beyond the lava, placed in the elevator, whose
// arrival handler shows the power, and only then can the elevator's button call depart().
const ItemsEntry engine([] {
    return ItemRows{.finds = {{.item = "lastEngine", .at = "T_LastEngine", .speed = 18}},
                    .sockets = {{.tap = "RP_EngineToLastElevator",
                                 .place = "LastEngine",
                                 .at = "T_LastElevator",
                                 .arrived = [](const Item&) { lastFloor().showPowered(); }}}};
});

}  // namespace
}  // namespace quendral
