/*
 * Pairs fields of SaveManager with their store keys through member pointers, so that saving can
 * loop over rows and needs no code for each field.
 */
#include "controller/stored_flags.hpp"

namespace quendral {
namespace {

using S = SaveManager;

// Each gate must be true, along with the flag itself, before a row that names it is written.
constexpr auto start = &S::saveStartOrCrossroadObjects;
constexpr auto afterBridge = &S::saveAfterBridgeOrInCaveObjects;
constexpr auto cave = &S::saveMountainCaveObjects;
constexpr auto dungeon = &S::saveDungeonObjects;

// A key is what existing saves are read by, so it must stay the same even if its field is renamed;
// `rightrockDoorOpened` already differs from its key in case. The last seven rows name no gate and
// are stored whenever their flag is true.
constexpr StoredFlag flags[] = {
    {&S::wrongRockDoorOpened, "WrongRockDoorOpened", start},
    {&S::rightrockDoorOpened, "RightRockDoorOpened", start},
    {&S::door1Opened, "Door1Opened", start},
    {&S::templeLadderActivated, "TempleLadderActivated", start},
    {&S::firstHouseDoorOpened, "FirstHouseDoorOpened", afterBridge},
    {&S::secondHouseDoorOpened, "SecondHouseDoorOpened", afterBridge},
    {&S::caveDoorsOpened, "CaveDoorsOpened", afterBridge},
    {&S::redZipActivated, "RedZipActivated", afterBridge},
    {&S::greenZipActivated, "GreenZipActivated", afterBridge},
    {&S::yellowZipActivated, "YellowZipActivated", afterBridge},
    {&S::natureZoneUnlocked, "NatureZoneUnlocked", cave},
    {&S::winterZoneUnlocked, "WinterZoneUnlocked", cave},
    {&S::secondMinigameActivated, "SecondMinigameActivated", cave},
    {&S::nurseryArrowUsed, "NurseryArrowUsed", dungeon},
    {&S::nurserySwitchesDeactivated, "NurserySwitchesDeactivated", dungeon},
    {&S::lastScreenActivated, "LastScreenActivated"},
    {&S::quendralLabDoorOpened, "QuendralLabDoorOpened"},
    {&S::endRoomDoorOpened, "EndRoomDoorOpened"},
    {&S::storyTunnel2DoorOpened, "StoryTunnel2DoorOpened"},
    {&S::storyTunnel3DoorOpened, "StoryTunnel3DoorOpened"},
    {&S::storyTunnel4DoorOpened, "StoryTunnel4DoorOpened"},
    {&S::storyTunnelDoorOpened, "StoryTunnelDoorOpened"},
};

// No gate here: `savePillars` runs only under `saveNatureZoneObjects`.
constexpr StoredPillar pillars[] = {
    {&S::pillar1Pos, "NatureZonePillar1Pos"},
    {&S::pillar2Pos, "NatureZonePillar2Pos"},
    {&S::pillar3Pos, "NatureZonePillar3Pos"},
    {&S::pillar4Pos, "NatureZonePillar4Pos"},
};

}  // namespace

// The span refers to a static array, so it stays valid while the program runs.
std::span<const StoredFlag> storedFlags() { return flags; }

std::span<const StoredPillar> storedPillars() { return pillars; }

}  // namespace quendral
