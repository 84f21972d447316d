/*
 * Places the scene's diamond holder at a stand, and opens and closes it there. One table drives
 * all of this. A tap at a save machine's viewpoint runs DiamondCloserOpen, which finds the row by
 * lastCollider and then replaces lastCollider with the holder's own viewpoint. The back walk
 * registered for that viewpoint closes the holder and restores the old value, so lastCollider is
 * what tells open from closed.
 */
#include "controller/diamond_holder.hpp"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "controller/save_places.hpp"
#include "dispatcher/area.hpp"
#include "platform/scene/classes.hpp"
#include "puzzles/animation_manager.hpp"

namespace quendral {
namespace {

// The holder's pose within its frame, not in the world.
struct LocalPose {
    Vec3 position;
    Vec3 euler;
    Vec3 scale;
};

// `machine` is also the key to savePlace, which supplies the viewpoint to open from and the mount.
struct Stand {
    std::string_view machine;
    std::string_view viewpoint;  ///< Where the player is while the holder is open.
    std::string_view control;
    int preset;
    LocalPose pose;
};

constexpr Vec3 outdoorScale{0.6775238, 0.6775238, 0.6775237};

// In the order of HolderStand.
// clang-format off
constexpr Stand stands[] = {
    {"crossroad", "CrossroadDiamonds", "T_CrossroadDiamonds", 20,
     {{-28.352, -31.186, 9.882}, {-2.704, 137.979, 15.319}, outdoorScale}},
    {"afterBridge", "AfterBridgeDiamonds", "T_AfterBridgeDiamonds", 21,
     {{180.99, 5.97, -322}, {11.218, 82.75001, 10.839}, outdoorScale}},
    {"mountainCave", "MountainCaveDiamonds", "T_MountainCaveDiamonds", 25,
     {{401.89, 56.2, -567.24}, {14.469, 16.223, -5.76}, outdoorScale}},
    {"endGame", "GameEndDiamonds", "T_EndGameDiamonds", 56,
     {{895.3089, 46.52112, -1242.418}, {13.566, 67.659, 7.451}, Vec3{2.195988}}},
    {"nursery", "NurseryDiamonds", "T_NurseryDiamonds", 34,
     {{-68.559, -405.094, -216.42}, {-2.722, 138.236, 15.224}, Vec3{0.1759026}}},
    {"controlRoom", "ControlRoomDiamonds", "T_ControlRoomDiamonds", 39,
     {{-104.319, -464.669, -225.251}, {13.341, 69.303, 7.883}, {0.3306763, 0.3306763, 0.3306762}}},
};
// clang-format on

std::string_view saveViewpoint(const Stand& stand) { return savePlace(stand.machine).viewpoint; }

// Back is switched off in both directions; an operation such as the rig's SetOfShouldWorkTrue has
// to switch it on again.
void setOpen(bool open) {
    RotateCam& player = rig();
    player.changeByY = true;
    player.backShouldWork = player.rotateAtoB = player.rotateCam = false;
    animator("diamondCloserCrossroadAnim").setBool("shouldOpen", open);
}

void turnView() { rig().independentRotation = rig().lerpCamRotation = true; }

void close(const Stand& stand) {
    setOpen(false);
    rig().shouldRotate1 = false;
    rig().lastCollider = saveViewpoint(stand);
    turnView();
}

const AreaEntry holders([] {
    Area area{.scenes = {"Base", "FirstDungeon"}};
    for (const Stand& stand : stands) {
        area.taps.push_back({.tap = stand.control,
                             .at = saveViewpoint(stand),
                             .when = [] { return !rig().onTheWay; },
                             .action = DiamondCloserOpen});
        // The row can be captured by reference because `stands` has static storage and outlives
        // the loop.
        area.backWalks.push_back({.from = stand.viewpoint, .then = [&stand] { close(stand); }});
    }
    return area;
});

}  // namespace

// The holder's local poses are fixed, so it is its frame that is placed: such that the holder lands on the mount.
void moveDiamondSaver(HolderStand where) {
    const Stand& stand = stands[static_cast<int>(where)];
    Object& holder = thing("diamondSaver");
    holder.setLocalPosition(stand.pose.position);
    holder.setLocalEuler(stand.pose.euler);
    holder.setLocalScale(stand.pose.scale);

    const Object& mount = thing(savePlace(stand.machine).id("HolderMount"));
    Object& frame = *holder.parent();
    // Cancels the holder's local scale: 0.1759026 gives the frame about 5.685, and the product is
    // 1. Using x alone is enough, as the axes differ by no more than the seventh decimal.
    frame.setScale(Vec3{1 / stand.pose.scale.x});
    // A child's world rotation is its parent's times its own, so this product leaves the holder
    // with exactly the mount's rotation.
    frame.setRotation(mount.rotation() * glm::inverse(holder.localRotation()));
    // Comes last, because scaling and turning the frame also move the holder. If the holder is now
    // at x = 12 and the mount at 10, the frame shifts by -2.
    frame.setPosition(frame.position() + mount.position() - holder.position());
}

void DiamondCloserOpen() {
    RotateCam& player = rig();
    const Stand* stand = std::ranges::find(stands, player.lastCollider, saveViewpoint);
    if (stand == std::end(stands)) return;
    if (stand->machine == "crossroad") {
        QuendralStandartFunctions::ChangeRotation({50, 112, stand->preset});
    } else {
        player.setPreset(stand->preset);
    }
    player.inTransitionFirstTime = true;
    setOpen(true);
    // Changed after the search above, which needs the old value; from here on the holder's back
    // walk applies.
    player.lastCollider = stand->viewpoint;
}

// A scene starts with the holder on its first stand.
const AreaEntry firstStand([] {
    const auto place = [] {
        moveDiamondSaver(scene().name() == "Base" ? HolderStand::Crossroad : HolderStand::Nursery);
    };
    return Area{.scenes = {"Base", "FirstDungeon"}, .onCreate = place};
});

EXTEND(AnimationManager) {
    type.operation("DiamondCloserOpen", DiamondCloserOpen);
    type.operation("LerpCam", [](AnimationManager& self) {
        if (!self.playsForward()) return;
        rig().inTransitionFirstTime = true;
        turnView();
    });
    for (const auto& [operation, state] : {std::pair{"PlayDiamondDoorOpenSound", "SaveCrystalsActivation"},
                                           std::pair{"PlayDiamondDoorCloseSound", "SaveCrystalsDeactivation"}}) {
        // A call that arrives while the animator is in another state makes no sound.
        type.operation(operation, [state = state](AnimationManager& self) {
            if (self.thisAnimator().isIn(state)) sound("diamondDoorAS").play();
        });
    }
}

}  // namespace quendral
