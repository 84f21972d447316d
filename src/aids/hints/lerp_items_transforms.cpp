/*
 * Moves an object a share of the remaining way each frame and derives its turn and size from the
 * distance covered. moveTo records the starting pose and wakes the component; update steps it
 * until it arrives and then puts it to rest. Arrival also has effects outside: a closed overlay
 * gives the screen back, and a flying drone is reported by droneArrived.
 */
#include "aids/hints/lerp_items_transforms.hpp"

#include "aids/hints/drone_screens.hpp"
#include "aids/hints/hint_manager.hpp"
#include "aids/hints/overlays.hpp"
#include "aids/hints/quick_solution.hpp"
#include "aids/photo/gallery_view_mode.hpp"
#include "controller/rotate_cam.hpp"
#include "controller/walk.hpp"
#include "platform/scene/classes.hpp"
#include "platform/scene/engine.hpp"

namespace quendral {

// Each step is a share of what is left, so the item creeps up on its target; this margin decides
// when it has arrived.
constexpr double arrivalTolerance = 0.01;

void LerpItemsTransforms::onCreate() {
    if (!itemToLerp) itemToLerp = object();
}

void LerpItemsTransforms::moveTo(Object& target, double speed) {
    transformTarget = target;
    transformSpeed = speed;
    initialRotation = itemToLerp->euler();
    initialLocalRotation_ = itemToLerp->localRotation();
    initialScale = itemToLerp->scale();
    // Measured from wherever the item is now, so a move can be reversed halfway.
    startDistance = glm::distance(itemToLerp->position(), target.position());
    start = false;
}

void LerpItemsTransforms::update() {
    if (start) return;
    // Not while a hint is up: its pictures are on the same two screens and would be overwritten.
    if (itemToLerp->name == "HintOptionsAnim" && !hints().hintyDisassembled) refreshDroneScreens();
    step();
    if (within(arrivalTolerance)) {
        // Reached after closing only. Until this point the closing overlay still owns the screen
        // and the other one cannot open.
        if (!overlayOpen() && !hints().hintyActivated) {
            const bool gaveBack = !rig().screenBlock.empty();
            // Read before the name is cleared, so the corner buttons are redrawn only if an
            // overlay held the screen.
            rig().screenBlock.clear();
            rig().screenIsFree = true;
            itemToLerp->child(0).setActive(false);
            if (gaveBack) showOverlayToggles();
        }
        start = true;
    }
    // The drone may count as arrived well before the item comes to rest, as soon as it is within
    // its own offset.
    if (hints().hintyActivated && within(hints().offsetForHinty)) droneArrived();
}

void LerpItemsTransforms::step() {
    Object& item = *itemToLerp;
    const Object& target = *transformTarget;
    item.setPosition(blend(item.position(), target.position(), transformSpeed * deltaTime()));
    const double left = glm::distance(item.position(), target.position());
    // With a start distance of 4 and 1 left, 0.75 is covered. A move that starts on its target
    // counts as complete, which avoids dividing by zero.
    const double covered = startDistance == 0 ? 1 : (startDistance - left) / startDistance;

    // The starting angles turn with the view, or an overlay that moves during a walk would end up askew.
    item.setLocalRotation(initialLocalRotation_);
    // Reading the world angles back after restoring the local rotation takes in whatever turn the
    // parent has made since.
    initialRotation = item.euler();
    rotateController = blendAngles(initialRotation, target.euler(), covered);
    item.setEuler(rotateController);

    scaleController = blend(initialScale, target.scale(), covered);
    QuendralStandartFunctions::SetGlobalScale(item, scaleController);
}

bool LerpItemsTransforms::within(double tolerance) const {
    // Each axis is compared on its own, so the zone is a cube around the target and not a sphere.
    const Vec3 gap = glm::abs(itemToLerp->position() - transformTarget->position());
    return gap.x < tolerance && gap.y < tolerance && gap.z < tolerance;
}

REGISTER(LerpItemsTransforms) {}

}  // namespace quendral
