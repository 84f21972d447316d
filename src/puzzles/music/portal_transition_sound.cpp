/*
 * Both sounds share one source that outlives scene loads through keepFirstCopy, so a new one
 * replaces whichever is still playing.
 */
#include "puzzles/music/portal_transition_sound.hpp"

#include "controller/lasting.hpp"
#include "platform/scene/classes.hpp"

namespace quendral {

void PortalTransitionSound::PortalEnter() { play(portalEnterSound); }

void PortalTransitionSound::PortalExit() { play(portalExitSound); }

void PortalTransitionSound::onCreate() { keepFirstCopy(*this); }

void PortalTransitionSound::play(const Ref<AudioClip>& sound) {
    asu->clip = sound;
    asu->play();
}

REGISTER(PortalTransitionSound) {
    type.singleton();
    OPERATION(PortalEnter);
    OPERATION(PortalExit);
}

}  // namespace quendral
