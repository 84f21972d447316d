/*
 * Sinks the lab door's button, opens the door and records it, or restores the opened state at once
 * through showAsOpened. Two flags are kept: the one in progress() is set as the opening starts,
 * LabExit's by an operation of AnimationManager or directly by showAsOpened.
 */
#include "puzzles/portals/lab_exit.hpp"

#include "controller/rotate_cam.hpp"
#include "controller/save_manager.hpp"
#include "controller/walk.hpp"
#include "platform/scene/classes.hpp"
#include "platform/scene/engine.hpp"
#include "puzzles/animation_manager.hpp"

namespace quendral {
namespace {

constexpr double sunkZ = -100.39;

}  // namespace

void ButtonPress::update() {
    if (!pressed) return;
    // Cleared as it is read, so the click sounds on the first pressed frame only.
    if (std::exchange(fp, false)) rig().PlaySomeSound("buttonClick");
    button->setLocalZ(blend(button->localPosition().z, sunkZ, 15 * deltaTime()));
    // The tolerance of 0.1 ends the approach without waiting for the button to land exactly on
    // sunkZ.
    if (!QuendralStandartFunctions::MyApproximation(button->localPosition().z, sunkZ, 0.1)) return;
    animator("quendralLabDoorAnim").play("QuendralLabDoorAnimOpen");
    progress().quendralLabDoorOpened = true;
    destroy(this);
}

void ButtonPress::showAsOpened() {
    room<LabExit>().quendralLabDoorOpened = true;
    button->setLocalZ(sunkZ);
    PlayAtEnd(animator("quendralLabDoorAnim"), "QuendralLabDoorAnimOpen");
    destroy(this);
}

REGISTER(ButtonPress) { type.singleton(); }

EXTEND(RotateCam) { type.extension<LabExit>(); }

EXTEND(AnimationManager) {
    type.operation("QuendralLabDoorOpenedToTrue", [] { room<LabExit>().quendralLabDoorOpened = true; });
}

}  // namespace quendral
