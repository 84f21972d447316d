// The cabin's first ride begins in "Base" and ends in "FirstDungeon"; its last falls into "Portals".
#include "aids/menu/level_loader.hpp"
#include "dispatcher/area.hpp"
#include "platform/scene/classes.hpp"
#include "platform/ui/canvas.hpp"
#include "puzzles/animation_manager.hpp"
#include "puzzles/dungeon/cabin.hpp"
#include "restore/restore.hpp"

namespace quendral {
namespace {

constexpr int firstDungeonScene = 2;
constexpr int portalsScene = 3;

// Leaves for the dungeon with the ride unfinished, and does nothing outside "Base". The touch
// offset and yaw go into statics, which outlive the scene change, and continueFirstRide() reads
// them back.
void FirstDungeonSceneTransition() {
    RotateCam& player = rig();
    if (player.sceneName != "Base") return;
    SaveManager::SaveAll(false);
    RotateCam::changeTouchOffset = player.touchOffset;
    RotateCam::changeSceneRotation = player.oldRotation.y;
    instance<LevelLoader>().LoadLevel(firstDungeonScene);
}

void continueFirstRide() {
    RotateCam& player = rig();
    // As a child of the cabin, the player is carried down with it.
    player.mainCharacter->setParent(&thing("dungeonElevator"));
    player.touchOffset = RotateCam::changeTouchOffset;
    player.faceYaw(RotateCam::changeSceneRotation);
    player.setPreset(0);
    player.shouldRotate1 = true;

    PlayAtEnd(animator("dungeonElevatorDoorAnim"), "ElevatorDoorClose");
    // Starts at 0.5, the middle of the clip, because the ride began in the scene before.
    animator("dungeonElevatorAnim").play("ElevatorToSecondFloor", 0, 0.5);
    sound("dungeonElevator").volume = 1;
    sound("dungeonElevator").play();
}

void FirstDungeonSceneEnd(AnimationManager& self) {
    setCheckpoint("PortalsStart");
    SaveManager::SaveAll(false);
    rig().InventoryCanvas->get<Canvas>().planeDistance = 100000;
    // Lets the current pass of the sound run out instead of cutting it off.
    sound("dungeonElevator").loop = false;
    show("end");
    // The load comes half a second later and is found by name, so the string must match the
    // operation registered below.
    self.invoke("FirstDungeonEndInvoke", 0.5);
}

const AreaEntry arrival([] {
    return Area{.scenes = "FirstDungeon", .onCreate = [] {
                    // A game resumed at a save machine must not put the player back into the
                    // cabin.
                    if (!resumesInDungeon()) continueFirstRide();
                }};
});

EXTEND(AnimationManager) {
    type.operation("FirstDungeonSceneTransition", FirstDungeonSceneTransition);
    type.operation("FirstDungeonSceneEnd", FirstDungeonSceneEnd);
    type.operation("FirstDungeonEndInvoke", [] { instance<LevelLoader>().LoadLevel(portalsScene); });
}

}  // namespace
}  // namespace quendral
