/*
 * Turns a yes or no about movement, given each frame, into fades: one up when motion begins, one
 * down after 0.1 seconds without it.
 */
#include "puzzles/after_bridge/moving_part.hpp"

#include <algorithm>

#include "controller/fades.hpp"
#include "platform/scene/engine.hpp"

namespace quendral {

void MovingPart::fadeSound(double duration, double volume) {
    stopAllRoutines();
    start(StartFade(audio, duration, volume));
}

void MovingPart::followMotion(bool moved, double fadeSeconds) {
    if (moved) {
        timeCheck = restSeconds;
        if (std::exchange(audioCheck, true)) return;
        // This is above quietVolume, so a caller that pauses at that level does not silence the
        // sound as it starts.
        audio->volume = std::max(audio->volume, 0.1);
        if (!std::exchange(shouldPlay, false)) return;
        audio->unpause();
        fadeSound(fadeSeconds, 1);
        return;
    }
    timeCheck -= deltaTime();
    if (timeCheck > 0) return;
    timeCheck = restSeconds;
    audioCheck = false;
    shouldPlay = true;
    fadeSound(fadeSeconds, 0);
}

}  // namespace quendral
