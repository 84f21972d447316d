// The intro: the player comes out of a portal, which collapses behind them.
#pragma once

#include "controller/stage.hpp"

namespace quendral {

class FirstAnim : public Component {
public:
    FIELD(Ref<Animator>, firstAnim);
    FIELD(Ref<Object>, parent);  ///< Carries the rig meanwhile.
    FIELD(Ref<AudioClip>, grass1);
    FIELD(Ref<AudioClip>, grass2);
    FIELD(Ref<AudioSource>, portal);
    FIELD(Ref<AudioSource>, portalCollapse);

    /// Takes the rig from the player and starts the clip.
    void begin();
    void PortalFadeIn();
    void PortalCollapse();
    void AnimEnd();
};

}  // namespace quendral
