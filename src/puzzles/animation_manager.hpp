// What clips call into. One sits on each animated object whose clips have side effects; a zone adds its own
// handlers with EXTEND(AnimationManager).
#pragma once

#include "controller/stage.hpp"

namespace quendral {

/// Whatever is called from outside a clip is static, so it does not matter which instance is asked.
class AnimationManager : public Component {
public:
    Animator& thisAnimator() const { return object().get<Animator>(); }
    AudioSource& thisAudioSource() const { return object().get<AudioSource>(); }

    /// A clip that also plays backward raises its events both ways.
    bool playsForward() const { return thisAnimator().state().speed > 0; }

    static void HintButton();
    static void PauseButton();
    static void ShakeCamera();
    static void StopCameraShake(double fadeOutTime);
};

}  // namespace quendral
