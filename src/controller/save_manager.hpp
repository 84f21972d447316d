// What the player has achieved since the scene started. Nothing of it is stored until SaveAll.
//
// Play sets a flag together with its area's gate, the `save...Objects` field that heads its group. A puzzle's flag is
// declared by its row in aids/hints/puzzle_table.cpp and reached with savedFlag(). State that is not a plain flag is
// stored by its owner, from the owner's file:
//
//     const SaveEntry colours(SaveStep::Puzzles, "Portals", [] { store().setString("lColor", ...); });
#pragma once

#include <string>

#include "controller/stage.hpp"
#include "platform/scene/written.hpp"

namespace quendral {

class SaveManager : public Component {
public:
    FIELD(std::string, savedScene, "Base");  ///< What the menu's play control loads.

    // The start meadow, the crossroad and the temple.
    FIELD(bool, saveStartOrCrossroadObjects);
    FIELD(bool, wrongRockDoorOpened);
    FIELD(bool, rightrockDoorOpened);
    FIELD(bool, door1Opened);
    FIELD(bool, templeLadderActivated);

    // The land after the bridge.
    FIELD(bool, saveAfterBridgeOrInCaveObjects);
    FIELD(bool, firstHouseDoorOpened);
    FIELD(bool, secondHouseDoorOpened);
    FIELD(bool, caveDoorsOpened);
    FIELD(bool, redZipActivated);
    FIELD(bool, greenZipActivated);
    FIELD(bool, yellowZipActivated);
    FIELD(bool, musicMazeElectroBallLightsActivated, true);
    FIELD(bool, elevatorElectroBallLightsActivated);
    FIELD(Vec3, afterBridgeLaserPosition);  ///< Zero until the laser has been moved.
    FIELD(Vec3, afterBridgeLaserRotation);

    // The mountain cave.
    FIELD(bool, saveMountainCaveObjects);
    FIELD(bool, natureZoneUnlocked);
    FIELD(bool, winterZoneUnlocked);
    FIELD(bool, secondMinigameActivated);

    // The dungeon.
    FIELD(bool, saveDungeonObjects);
    FIELD(bool, nurseryArrowUsed);
    FIELD(bool, nurserySwitchesDeactivated);

    // These need no gate.
    FIELD(bool, lastScreenActivated);
    FIELD(bool, quendralLabDoorOpened);
    FIELD(bool, endRoomDoorOpened);
    FIELD(bool, storyTunnel2DoorOpened);
    FIELD(bool, storyTunnel3DoorOpened);
    FIELD(bool, storyTunnel4DoorOpened);
    FIELD(bool, storyTunnelDoorOpened);

    // The nature zone's pillars, each at a step from 0 to 4.
    FIELD(bool, saveNatureZoneObjects);
    FIELD(int, pillar1Pos, 2);
    FIELD(int, pillar2Pos, 0);
    FIELD(int, pillar3Pos, 1);
    FIELD(int, pillar4Pos, 3);

    // Kept for the running scene only.
    FIELD(bool, winterZoneIceMazeCompleted);
    FIELD(int, winterZoneSwitchersEnabled);

    static void SaveAll(bool iconAnim);

    // These store at once.
    static void SaveBool(std::string_view boolKey, bool falseOrTrue);
    static void SaveString(std::string_view stringKey, std::string_view text);
    static void SaveInt(std::string_view intKey, int value);
    static void SaveVector3(std::string_view vectorKey, const Vec3& vectorToSave);

    void onFirstFrame() override;
};

inline SaveManager& progress() { return instance<SaveManager>(); }

/// The flag that the puzzle's row in aids/hints/puzzle_table.cpp declares on SaveManager, the first of them unless
/// `which` names another. A flag that the row does not declare is a reported fault.
bool& savedFlag(std::string_view puzzleKey, std::size_t which = 0);
/// That the store holds that flag of the puzzle as solved, under the key of its row.
bool savedBefore(std::string_view puzzleKey, std::size_t which = 0);

/// Where the next game scene puts the player.
std::string checkpoint();
void setCheckpoint(std::string_view name);

/// In the order in which SaveAll takes them.
enum class SaveStep {
    Puzzles,
    Items,        ///< Before the flags, whose dungeon group clears `nurseryArrowUsed`.
    AfterBridge,  ///< Only while that gate is set.
    Cards,
    Hints,
};

class SaveEntry {
public:
    /// Without scenes it runs in all. Those of one step run as `Written` orders them.
    SaveEntry(SaveStep step, Names scenes, Action save, std::source_location where = std::source_location::current());
};

}  // namespace quendral
