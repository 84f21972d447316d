/*
 * Counts diamonds into the machine and runs the ending. setSocket() changes the count together
 * with the rotor's speed and the sound's pitch, and ProgressCheck() then acts on the new count:
 * the sixth diamond blocks the machine, the seventh leads through Completed() to the explosion.
 * Neither happens until both parts of TheDiamondMachine are solved.
 */
#include "puzzles/end_room/explosion_activation.hpp"

#include "aids/hints/overlays.hpp"
#include "aids/items/item_rows.hpp"
#include "aids/menu/level_loader.hpp"
#include "aids/services/events.hpp"
#include "controller/fades.hpp"
#include "controller/rotate_cam.hpp"
#include "controller/save_manager.hpp"
#include "platform/animation/camera_shaker.hpp"
#include "platform/scene/classes.hpp"
#include "platform/ui/canvas.hpp"
#include "puzzles/effects/world_boxes.hpp"
#include "puzzles/end_room/story_tunnel_door.hpp"
#include "puzzles/end_room/the_diamond_machine.hpp"
#include "puzzles/music/music_box.hpp"
#include "restore/checkpoints.hpp"

namespace quendral {
namespace {

bool powered() { return instance<TheDiamondMachine>().bothSolved(); }

/// Nothing is carried into the ending.
void clearItems() {
    for (const Item& item : allItems()) {
        const bool hidden =
            item.family == Family::Crystal || item.family == Family::Activator || item.family == Family::ZoneCrystal;
        if (hidden) removeItem(item, "Hide");
    }
    // Cells are numbered from 1, and a pending item must go too, or the cell would not be empty.
    for (int cell = 1; cell <= cellCount; ++cell) {
        cellItem(cell) = noItem;
        cellPending(cell) = false;
    }
}

}  // namespace

// Without power the seventh diamond is refused, so play cannot complete the count before the
// machine is solved. The first six need no power.
bool ExplosionActivation::admitsDiamond() const { return !blocked && (progress != allButOne || powered()); }

void ExplosionActivation::setSocket(const Item& diamond, bool filled) {
    thing(colourOf(diamond) + "Laser").setActive(filled);
    const int step = filled ? 1 : -1;
    // Taking a diamond out subtracts what putting it in added. With a plusFactor of 0.5, three
    // diamonds add 1.5 degrees a frame.
    speed += step * plusFactor;
    pitch += step * pitchFactor;
    progress += step;
}

void ExplosionActivation::ProgressCheck(Occasion occasion) {
    if (!powered() || progress < allButOne) return;
    if (progress > allButOne && occasion == Occasion::Restore) {
        // The save has lost its checkpoint. The sections switch off at 0.2 s, which would stop the explosion for good.
        standAtCheckpoint("DiamondMachine");
        return invoke("Completed", 0.3);
    }
    if (progress > allButOne) return Completed();
    instance<MusicBox>().StopMusic(2);
    // A restore needs this as well, to bring back the warning screens and the drone.
    block();
    if (occasion == Occasion::Restore) return;
    SaveManager::SaveAll(true);
    setCheckpoint("DiamondMachine");
}

void ExplosionActivation::block() {
    // Every language but Russian gets the English warning.
    auto& warning = named<Material>(rig().language == "Russian" ? "stopMaterialRu" : "stopMaterialEn");
    screen1->setMaterial(warning);
    screen2->setMaterial(warning);
    fakeHintyTransform->setActive(true);
    fakeHinty->play("HintyBlock");
    lastPhase = blocked = true;
}

void ExplosionActivation::Completed() {
    takeInterfaceAway();
    rig().InventoryCanvas->get<Canvas>().planeDistance = 10000;
    gameCompleted = true;
    setCheckpoint("Explosion");
    // The completed flag, the checkpoint and the emptied inventory are all settled before the save
    // that follows.
    clearItems();
    SaveManager::SaveAll(true);
    rig().lastCollider = "Explosion";
    EXPLOSION();
}

void ExplosionActivation::EXPLOSION() {
    RotateCam& player = rig();
    LogLastSceneEvent();
    player.camShaker->startShake(12, 14, 4);
    explosionAmbience->play();
    lastAnim->setEnabled(true);
    lastAnim->play("LastAnim");
    // With the rig's own updates off, the animation alone moves the view, through the parent set
    // below.
    player.setEnabled(false);
    explosionTransform->setParent(player.mainCharacter.get());
    // The rig becomes a child of the animated object, while the explosion's effects hang on the
    // character and travel along.
    player.object().setParent(&explosionAnim->object());
    explosionTransform->setActive(true);
    explosionAnim->play("ExplosionAnim");
}

// The hum is decided once, by whether the machine has power when the scene starts.
void ExplosionActivation::onFirstFrame() { pitchAs->setEnabled(powered()); }

void ExplosionActivation::update() {
    pitchAs->pitch = pitch;
    if (powered()) rotator->rotate({0, speed, 0});
}

REGISTER(ExplosionActivation) {
    type.singleton();
    // ProgressCheck() invokes this by name when it restores a finished count.
    OPERATION(Completed);
}

EXTEND(LevelLoader) {
    type.operation("DisableEng", [](LevelLoader& self) { WorldBoxes::DeactivateBox(self.lastEngines); });
    type.operation("StopRotateSound",
                   [] { rig().start(StartFadeWithStop(instance<ExplosionActivation>().pitchAs, 2, 0)); });
    type.operation("PlayRiser", [] { instance<ExplosionActivation>().riser->play(); });
}

}  // namespace quendral
