/*
 * Plays a fit by lending the rig to an animated carrier. CamToZero() levels the view first,
 * StartAnim() brings this object to the rig, takes the rig over and disables it, and End() gives
 * it back.
 */
#include "puzzles/story/illnim.hpp"

#include <cmath>

#include "controller/rotate_cam.hpp"
#include "platform/scene/classes.hpp"

namespace quendral {
namespace {

/// Each call turns the view half the way to yaw 0; the one that finds it there starts the fit.
Routine CamToZero() {
    RotateCam& player = rig();
    player.shouldRotate1 = player.rotateAtoB = false;
    const Vec3 angles = player.object().euler();
    if (std::abs(angles.y) < 0.06) {
        instance<Illnim>().StartAnim();
        co_return;
    }
    // A yaw of 8 becomes 4, then 2; after eight calls it is about 0.03, under the limit of 0.06,
    // and the ninth call starts the fit.
    player.object().setEuler(angles / 2.0);
    player.rotation = player.rotateController = player.object().localEuler();
    co_await nextFrame();
}

}  // namespace

void Illnim::StartAnim() {
    object().setPosition(rig().object().position());
    rig().object().setParent(parent.get());
    thisAnim->play("Anim" + std::to_string(number), 0, 0);
    illAnim->play("IllnesAnim" + std::to_string(number), 0, 0);
    rig().setEnabled(false);
}

void Illnim::End() {
    rig().shouldRotate1 = true;
    rig().object().setParent(rig().mainCharacter.get());
    rig().setEnabled(true);
}

REGISTER(Illnim) {
    type.singleton();
    OPERATION(StartAnim);
    OPERATION(End);
}

EXTEND(RotateCam) {
    type.operation("CamToZero", [](RotateCam& player) { player.start(CamToZero()); });
}

}  // namespace quendral
