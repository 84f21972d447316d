/*
 * Lends the rig to the intro's clip and takes it back: begin() hangs it under the carrier and
 * disables it, the registered operations sound the steps and the portal, and AnimEnd() undoes the
 * handover.
 */
#include "puzzles/story/first_anim.hpp"

#include "controller/fades.hpp"
#include "controller/layers.hpp"
#include "controller/rotate_cam.hpp"
#include "platform/scene/classes.hpp"
#include "platform/storage/store.hpp"
#include "puzzles/music/music_box.hpp"

namespace quendral {

void FirstAnim::begin() {
    rig().object().setParent(parent.get());
    rig().canvas->layer = worldLayer;
    rig().setEnabled(false);
    firstAnim->setEnabled(true);
}

void FirstAnim::PortalFadeIn() { start(StartFade(portal, 1, 1)); }

void FirstAnim::PortalCollapse() {
    portalCollapse->play();
    start(StartFadeWithStop(portal, 0.5, 0));
}

void FirstAnim::AnimEnd() {
    instance<MusicBox>().object().setActive(true);
    rig().object().setParent(rig().mainCharacter.get());
    rig().setEnabled(true);
    rig().canvas->layer = interfaceLayer;
    // Stored only at the end, so an intro that is cut short leaves the flag as it was.
    store().setBool("FirstTime", false);
}

REGISTER(FirstAnim) {
    type.singleton();
    type.operation("GrassStep", [](FirstAnim& intro) { rig().PlaySomeSound(*intro.grass1); });
    type.operation("GrassStep2", [](FirstAnim& intro) { rig().PlaySomeSound(*intro.grass2); });
    OPERATION(PortalFadeIn);
    OPERATION(PortalCollapse);
    OPERATION(AnimEnd);
}

}  // namespace quendral
