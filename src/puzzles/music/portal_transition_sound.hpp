// The sounds of entering and leaving a portal, which are heard to their end across a scene load.
#pragma once

#include "platform/audio/audio_source.hpp"

namespace quendral {

class PortalTransitionSound : public Component {
public:
    FIELD(Ref<AudioSource>, asu);
    FIELD(Ref<AudioClip>, portalEnterSound);
    FIELD(Ref<AudioClip>, portalExitSound);
    FIELD(Ref<AudioClip>, itemSelect);  ///< The inventory's slots play it through the rig.
    STATIC_FIELD(PortalTransitionSound, bool, spawned);

    void PortalEnter();
    void PortalExit();

    void onCreate() override;

private:
    void play(const Ref<AudioClip>& sound);
};

}  // namespace quendral
