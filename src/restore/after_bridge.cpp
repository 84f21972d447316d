// The laser, the crystals' charges and the cave's doors.
#include "platform/storage/store.hpp"
#include "puzzles/after_bridge/cave_doors.hpp"
#include "puzzles/after_bridge/generators.hpp"
#include "puzzles/after_bridge/moving_laser.hpp"
#include "restore/restore.hpp"

namespace quendral {
namespace {

constexpr std::string_view positionKey = "AfterBridgeLaserPosition";
constexpr std::string_view rotationKey = "AfterBridgeLaserRotation";

const RestoreEntry laserAsBuilt(RestorePhase::StartValues, "Base", [] {
    startValue(positionKey, movingLaser().object().localPosition());
    startValue(rotationKey, movingLaser().laserRotation->localEuler());
});

const CheckpointEntry atTheMachine("AfterBridgeSave", [] { runLasers(true); });

const RestoreEntry charges(RestorePhase::BaseWorld, "Base", restoreCharges);

/// Zero stands for a laser that was never moved; only a damaged save holds more than a thousand, or no number.
bool isPose(const Vec3& stored) { return !samePoint(stored, {}) && glm::length(stored) < 1000; }

const RestoreEntry laser(RestorePhase::Doors, "Base", [] {
    const Vec3 position = store().getVector(positionKey);
    const Vec3 rotation = store().getVector(rotationKey);
    if (isPose(position)) movingLaser().object().setLocalPosition(position);
    if (isPose(rotation)) movingLaser().laserRotation->setLocalEuler(rotation);
});

const RestoreEntry labAndCave(RestorePhase::Doors, "Base", [] {
    animator("musicMazeElectroBallLightsAnimator").setBool("activated", stored("MusicMazeElectroBallLightsActivated"));
    if (stored("CaveDoorsOpened")) showCaveDoorsOpen();
});

}  // namespace
}  // namespace quendral
