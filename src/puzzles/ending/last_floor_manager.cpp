/*
 * Runs the last ride from depart(), which hands the rig to a carrier, to arrive(), which hands it
 * back. The storm is shown only in between, and openDoor() serves the corridor afterwards.
 */
#include "puzzles/ending/last_floor_manager.hpp"

#include "aids/items/item.hpp"
#include "controller/fades.hpp"
#include "controller/rotate_cam.hpp"
#include "platform/scene/classes.hpp"
#include "puzzles/effects/fake_blooms.hpp"
#include "puzzles/effects/world_boxes.hpp"
#include "puzzles/ending/cut_scene.hpp"

namespace quendral {

void LastFloorManager::showPowered() {
    elevatorScreen->setMaterial(*screenEnabled);
    redBloom->setActive(false);
    greenBloom->setActive(true);
}

void LastFloorManager::depart() {
    setStorm(true);
    WorldBoxes::DeactivateBox(instance<FakeBlooms>().fs2);
    itemOf("lastEngine").object().setActive(false);
    beginCutScene(*lastFloorAnim, *parent);
}

// Undoes what beginCutScene() did to the rig: it becomes the main character's child again and is
// enabled, then turned and set up for the corridor with the way back closed.
void LastFloorManager::arrive() {
    RotateCam& player = rig();
    for (const auto& beacon : instance<FakeBlooms>().wewees) beacon->object().setActive(false);
    player.canvas->setActive(true);
    player.start(StartFade(endLava1, 1.5, 1));
    hide("Inventory1Button");
    setStorm(false);

    player.object().setParent(player.mainCharacter.get());
    player.setEnabled(true);
    player.faceYaw(180);
    player.changeByY = true;
    player.shouldRotate1 = player.backShouldWork = false;
    player.lastCollider = "T_CorridorStart";
}

// The two indices differ after the green door, because the orange glow has no room: red is room 5
// but glow 6.
void LastFloorManager::openDoor(int room, int doorGlow) {
    lastBlooms.at(doorGlow)->fade(true);
    block.at(room)->setActive(true);
    lastDoors.at(room)->play("Open");
}

void LastFloorManager::setStorm(bool raging) {
    storm->setActive(raging);
    stormCover->setActive(raging);
}

REGISTER(LastFloorManager) { type.singleton(); }

}  // namespace quendral
