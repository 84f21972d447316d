// A fresh save. The items, the notes and the moving laser add their own keys.
#include "aids/hints/puzzle_table.hpp"
#include "controller/stored_flags.hpp"
#include "platform/storage/store.hpp"
#include "restore/restore.hpp"

namespace quendral {
namespace {

constexpr int rightSensors = 32;
constexpr int leftSensors = 15;

void startSensors(const std::string& stem, int count) {
    for (int index = 0; index < count; ++index) startValue(stem + std::to_string(index), false);
}

const RestoreEntry everywhere(RestorePhase::StartValues, {}, [] {
    startValue("PlayerPositionSave", "StartSave");
    startValue("currentMaze", "DiamondReplaceMaze");
    startValue("SaveLight", "NoSaveLight");
    for (const StoredFlag& flag : storedFlags()) startValue(flag.key, false);
    for (const Puzzle& puzzle : allPuzzles()) {
        for (const Saved& saved : puzzle.saved) startValue(saved.key, false);
    }
    for (const StoredPillar& pillar : storedPillars()) startValue(pillar.key, progress().*pillar.step);
    startValue("MusicMazeElectroBallLightsActivated", true);
    for (const char* key : {"ElevatorElectroBallLightsActivated", "CameraPickedUp", "WinterZoneIceMazeCompleted",
                            "crossroadSaveActivated", "afterBridgeSaveActivated", "mountainCaveSaveActivated",
                            "threePortalsSaveActivated"}) {
        startValue(key, false);
    }
    startSensors("ShouldSensorActivate", rightSensors);
});

const RestoreEntry base(RestorePhase::StartValues, "Base",
                        [] { startSensors("ShouldSensorActivateLeft", leftSensors); });

const RestoreEntry portals(RestorePhase::StartValues, "Portals", [] {
    for (const char* key : {"SidePortalColor", "l2Color", "lColor", "rColor", "r2Color", "mixerPortalColor"}) {
        startValue(key, "null");
    }
    startValue("arrowsDir", "apart");
});

}  // namespace

void startValue(std::string_view key, bool value) {
    if (!store().has(key)) store().setBool(key, value);
}

void startValue(std::string_view key, int value) {
    if (!store().has(key)) store().setInt(key, value);
}

void startValue(std::string_view key, std::string_view value) {
    if (!store().has(key)) store().setString(key, value);
}

void startValue(std::string_view key, const Vec3& value) {
    if (!store().has(key)) store().setVector(key, value);
}

}  // namespace quendral
