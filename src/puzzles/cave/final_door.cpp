// The door at the cave's far end. It has power once the red and the blue diamond stand in its controllers while the
// third minigame is won, and keeps it when they are taken out again.
#include "aids/items/item_rows.hpp"
#include "dispatcher/area.hpp"
#include "platform/scene/classes.hpp"
#include "puzzles/animation_manager.hpp"
#include "puzzles/cave/mountain_cave.hpp"
#include "puzzles/effects/mech_rotation.hpp"
#include "puzzles/effects/world_boxes.hpp"
#include "restore/restore.hpp"

namespace quendral {
namespace {

Animator& door() { return animator("finalPartDoor"); }

// Serves both a fresh powering and a restore, so the screen's material follows the door's current
// state instead of assuming that it is closed.
void showPowered() {
    progress().lastScreenActivated = true;
    show({"T_FinalDoorClose", "T_FinalDoorOpen"});
    setMaterial("finalScreen", cave().finalDoorOpened ? "finalDoorOpenedMaterial" : "finalDoorClosedMaterial");
}

void showUnlocked() {
    setMaterial("finalScreen", "finalDoorOpenedMaterial");
    setMaterial("finalDoorLockScreen", "finalDoorUnlockScreenMaterial");
}

// Starts the gears along with the clip. They turn until a clip raises FinalPartDoorGearsDisable.
void move(std::string_view state) {
    door().play(state);
    runGears(cave().finalDoorGears, true);
}

// Does not set finalDoorOpened. That waits for the clip to raise FinalDoorOpenedTrue, so until
// then the door still counts as closed.
void open() {
    WorldBoxes::ActivateBox(worldBoxes().endPart);
    showUnlocked();
    move("FinalPartDoorOpen");
}

// The flag alone is not enough to choose the button. closeFinalDoor clears it as the closing clip
// starts, which would let the door be opened again halfway, so notDuring names the opposite
// movement and blocks the tap while it plays.
TapRule doorButton(const char* name, bool whenOpened, std::string_view notDuring, void (*action)()) {
    return {.tap = name,
            .needsItemActions = false,
            .when =
                [=] {
                    return progress().lastScreenActivated && cave().finalDoorOpened == whenOpened &&
                           !door().isIn(notDuring);
                },
            .action =
                [action] {
                    rig().PlaySomeSound("screenTouchSound");
                    action();
                }};
}

// If the player has gone elsewhere while the door was opening, it closes again at once. The flag
// is set first because closeFinalDoor clears it; the other way round, a closing door would count
// as open.
void FinalDoorOpenedTrue() {
    cave().finalDoorOpened = true;
    if (!rig().at("T_MountainCaveFourthPart") && !rig().inZone("GameEndPart")) closeFinalDoor();
}

// The flag was already cleared when the closing began. The lock screen and the box beyond the door
// wait for this event, so the box stays active while the door is still moving.
void FinalDoorOpenedFalse() {
    setMaterial("finalDoorLockScreen", "finalDoorLockScreenMaterial");
    WorldBoxes::DeactivateBox(worldBoxes().endPart);
}

// The screen goes with the diamond, not with the controller that holds it. With the red one
// present, "finalDoorRedDiamondScreen" gets "finalDoorRedDiamondActivated". An item that is not
// the red diamond is treated as the blue.
void showDiamond(const Item& diamond, bool present) {
    const std::string name = diamond.is("redDiamond") ? "finalDoorRedDiamond" : "finalDoorBlueDiamond";
    setMaterial(name + "Screen", name + (present ? "Activated" : "Deactivated"));
}

// The screen lights as soon as the diamond is used, but power is checked only once it has arrived.
// Taking it out changes just the screen and leaves lastScreenActivated set.
Socket controller(std::string_view tap, std::string_view place) {
    return {.tap = tap,
            .place = place,
            .at = "T_MountainCaveController",
            .speed = 35,
            .used = [](const Item& diamond) { showDiamond(diamond, true); },
            .arrived = [](const Item&) { checkFinalDoorPower(); },
            .takeSpeed = 25,
            .taken = [](const Item& diamond) { showDiamond(diamond, false); },
            .restored = [](const Item& diamond) { showDiamond(diamond, true); }};
}

const ItemsEntry controllers([] {
    return ItemRows{.sockets = {controller("RP_ControllerLeft", "MountainCaveLeftController"),
                                controller("RP_ControllerRight", "MountainCaveRightController")}};
});

const AreaEntry buttons([] {
    return Area{.scenes = "Base",
                .zone = "MountainCave",
                .taps = {doorButton("T_FinalDoorOpen", false, "FinalPartDoorClose", open),
                         doorButton("T_FinalDoorClose", true, "FinalPartDoorOpen", closeFinalDoor)}};
});

const CheckpointEntry behindTheDoor({"StoryTunnelCaveSave", "EndGameSave", "DiamondMachine"}, [] {
    showUnlocked();
    PlayAtEnd(door(), "FinalPartDoorOpen");
    // Set directly, since FinalDoorOpenedTrue would also close the door if the player were not at
    // one of the places it accepts.
    cave().finalDoorOpened = true;
});

const RestoreEntry power(RestorePhase::Doors, "Base", [] {
    if (stored("LastScreenActivated")) showPowered();
});

EXTEND(AnimationManager) {
    type.operation("FinalDoorOpenedTrue", FinalDoorOpenedTrue);
    type.operation("FinalDoorOpenedFalse", FinalDoorOpenedFalse);
    type.operation("FinalPartDoorGearsDisable", [] { runGears(cave().finalDoorGears, false); });
}

}  // namespace

// Both places must be filled, in either arrangement. If the third minigame is not yet won nothing
// happens, and the power has to wait for another call.
void checkFinalDoorPower() {
    if (placeFree("MountainCaveLeftController") || placeFree("MountainCaveRightController")) return;
    if (cave().thirdMinigameCompleted) showPowered();
}

void closeFinalDoor() {
    cave().finalDoorOpened = false;
    move("FinalPartDoorClose");
    setMaterial("finalScreen", "finalDoorClosedMaterial");
}

}  // namespace quendral
