// What the ending's two cut-scenes do as they begin.
#pragma once

#include "aids/hints/overlays.hpp"
#include "controller/rotate_cam.hpp"

namespace quendral {

/// Hides the interface, puts the rig on the carrier and lets the animator run.
inline void beginCutScene(Animator& cutScene, Object& carrier) {
    takeInterfaceAway();
    rig().object().setParent(&carrier);
    rig().setEnabled(false);
    cutScene.setEnabled(true);
}

}  // namespace quendral
