/*
 * Counts the charged crystals in the holders and opens the mountain doors at the fourth. Placing,
 * removing and restoring a crystal share one gate, throwSwitch, which moves the count and the
 * holder's switch together; the callers add sounds and, for a placed crystal, the check for
 * completion. The dust, the shaking and the sound of the opening are operations registered on
 * AnimationManager.
 */
#include "puzzles/after_bridge/cave_doors.hpp"

#include "aids/hints/hint_manager.hpp"
#include "controller/fades.hpp"
#include "controller/save_manager.hpp"
#include "dispatcher/area.hpp"
#include "platform/animation/camera_shaker.hpp"
#include "platform/scene/classes.hpp"
#include "puzzles/after_bridge/after_bridge.hpp"
#include "puzzles/after_bridge/generators.hpp"
#include "puzzles/animation_manager.hpp"

namespace quendral {
namespace {

constexpr int holderCount = 4;

const Names fallingDust = {"caveDoorsDustParticle", "caveDoorsDustMountainLeftParticle",
                           "caveDoorsDustMountainRightParticle"};

/// Says whether the crystal makes a difference.
bool throwSwitch(const Item& crystal, std::string_view holderSwitch, bool on) {
    auto& land = room<AfterBridge>();
    // Once the doors are open the count stays at 4, whatever is taken out of the holders. An
    // uncharged crystal leaves both count and switch alone.
    if (land.caveDoorsOpened || !charged(crystal)) return false;
    land.caveDoorsOpeningProgress += on ? 1 : -1;
    animator(holderSwitch).setBool("switchActivated", on);
    return true;
}

void openDoors(double fromTime) {
    auto& land = room<AfterBridge>();
    land.caveDoorsOpened = true;
    // A restored opening gets here without any counting, so the full count is set outright.
    land.caveDoorsOpeningProgress = holderCount;
    runGears(land.caveGears, true);
    animator("caveDoorsAnim").play("CaveDoorsOpen", 0, fromTime);
}

/// The inset shows the door on the side to which the player has turned.
void watchDoors() {
    if (!rig().at("T_Crystals") || caveDoorsOpen()) return;
    // Exactly -90 counts as right, and one of the two flags is set at a time.
    const bool left = rig().angle < -90;
    animator("assistanceCamCrystals").setBool("caveDoorLeft", left);
    animator("assistanceCamCrystals").setBool("caveDoorRight", !left);
}

const AreaEntry inset([] { return Area{.scenes = "Base", .everyFrame = watchDoors}; });

void CaveDoorsOpenStart() {
    show(fallingDust);
    show("caveDoorsDustDownParticle");
    sound("caveDoorsAS").play();
    rig().camShaker->startShake(4, 4, 0.1);
}

void CaveDoorsOpenEnd(AnimationManager& self) {
    AnimationManager::StopCameraShake(0.7);
    self.start(StartFade(sound("caveDoorsAS"), 1, 0));
    // The two seconds leave the fade time to run before the source is stopped.
    self.invoke("CaveDoorsStopSound", 2);
}

void CaveDoorsStopSound() {
    hide(fallingDust);
    show("caveDoorsDustDownParticle");
    sound("caveDoorsAS").stop();
}

}  // namespace

void countCrystal(const Item& crystal, std::string_view holderSwitch) {
    if (!throwSwitch(crystal, holderSwitch, true)) return;
    sound("afterbridgeEnergyActivationAS").play();
    // The count already includes this crystal: with three in place it has just gone from 3 to 4,
    // and the doors open.
    if (room<AfterBridge>().caveDoorsOpeningProgress < holderCount) return;
    completePuzzle("AfterBridgeGeneratorMaze");
    progress().saveAfterBridgeOrInCaveObjects = progress().caveDoorsOpened = true;
    openDoors(0);
}

void uncountCrystal(const Item& crystal, std::string_view holderSwitch) {
    if (throwSwitch(crystal, holderSwitch, false)) sound("afterbridgeEnergyDeactivationAS").play();
    // For this pairing the switch drops even when throwSwitch refused, as with an uncharged
    // crystal. The count is not touched here.
    if (crystal.is("yellowAfterBridge") && holderSwitch == "leftTopSwitchAnim") {
        animator(holderSwitch).setBool("switchActivated", false);
    }
}

// Skips the check for the fourth crystal as well as the sound, so restoring never completes the
// puzzle again.
void recountCrystal(const Item& crystal, std::string_view holderSwitch) { throwSwitch(crystal, holderSwitch, true); }

// Starting the animation at 1 instead of 0 shows its end at once.
void showCaveDoorsOpen() { openDoors(1); }

EXTEND(AnimationManager) {
    type.operation("CaveDoorsOpenStart", CaveDoorsOpenStart);
    type.operation("CaveDoorsOpenEnd", CaveDoorsOpenEnd);
    // The name must match the one that CaveDoorsOpenEnd passes to invoke.
    type.operation("CaveDoorsStopSound", CaveDoorsStopSound);
    type.operation("caveDoorToFalse", [] {
        for (const char* door : {"caveDoorLeft", "caveDoorRight"})
            animator("assistanceCameraAnim").setBool(door, false);
    });
}

}  // namespace quendral
