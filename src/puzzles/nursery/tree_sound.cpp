#include "puzzles/nursery/tree_sound.hpp"

#include <utility>

#include "controller/fades.hpp"
#include "platform/scene/classes.hpp"
#include "platform/scene/engine.hpp"
#include "puzzles/animation_manager.hpp"

namespace quendral {

void NurseryTreeSound::update() {
    const bool moved = std::exchange(object().hasChanged, false);
    if (timeToAwake >= 0) {
        timeToAwake -= deltaTime();
    } else if (moved) {
        timeCheck = stillTime;
        if (shouldPlay) startCreaking();
    } else {
        timeCheck -= deltaTime();
        if (timeCheck <= 0 && !shouldPlay) stopCreaking();
    }
}

void NurseryTreeSound::startCreaking() {
    shouldPlay = false;
    AnimationManager::ShakeCamera();
    stopAllRoutines();
    sound("nurseryTreeAS").play();
    start(StartFade(sound("nurseryTreeAS"), 1, 1));
}

void NurseryTreeSound::stopCreaking() {
    shouldPlay = true;
    AnimationManager::StopCameraShake(0.2);
    stopAllRoutines();
    start(StartFade(sound("nurseryTreeAS"), 0.4, 0));
    start(DisableAudioSource(sound("nurseryTreeAS"), 3));
}

Routine NurseryTreeSound::DisableAudioSource(Ref<AudioSource> source, double delay) {
    co_await seconds(delay);
    source->stop();
    if (disableAfter) setEnabled(false);
}

REGISTER(NurseryTreeSound) { type.singleton(); }

}  // namespace quendral
