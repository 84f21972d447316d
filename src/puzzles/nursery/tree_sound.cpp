/*
 * Polls the object's change flag each frame and turns it into sound and camera shake. `shouldPlay`
 * keeps continued movement from restarting the creak, and `check` keeps continued stillness from
 * ending the shake twice. Pauses shorter than `stillTime` do not quieten it.
 */
#include "puzzles/nursery/tree_sound.hpp"

#include <utility>

#include "controller/fades.hpp"
#include "platform/scene/classes.hpp"
#include "platform/scene/engine.hpp"
#include "puzzles/animation_manager.hpp"

namespace quendral {

void NurseryTreeSound::update() {
    // Cleared during the wake time too, so early movement is dropped, not kept for later.
    bool moved = std::exchange(object().hasChanged, false);
    if (timeToAwake >= 0) {
        moved = false;
        timeToAwake -= deltaTime();
    }
    if (checkTime) timeCheck -= deltaTime();
    checkTime = !moved;
    if (moved) {
        timeCheck = stillTime;
        if (shouldPlay) startCreaking();
    }
    if (timeCheck <= 0) quieten();
}

void NurseryTreeSound::startCreaking() {
    check = true;
    AnimationManager::ShakeCamera();
    shouldPlay = false;
    stopAllRoutines();
    sound("nurseryTreeAS").play();
    start(StartFade(sound("nurseryTreeAS"), 1, 1));
}

/// Runs again at every still moment. Until the tree is grown it replaces the last fade and stop.
void NurseryTreeSound::quieten() {
    shouldPlay = true;
    checkTime = false;
    timeCheck = stillTime;
    // Once the tree is grown, pending stops are left alone, so the first to run out can switch
    // this component off.
    if (!disableAfter) stopAllRoutines();
    start(StartFade(sound("nurseryTreeAS"), 0.4, 0));
    if (std::exchange(check, false)) AnimationManager::StopCameraShake(0.2);
    start(DisableAudioSource(sound("nurseryTreeAS"), 3));
}

Routine NurseryTreeSound::DisableAudioSource(Ref<AudioSource> source, double delay) {
    co_await seconds(delay);
    source->stop();
    if (disableAfter) setEnabled(false);
}

REGISTER(NurseryTreeSound) { type.singleton(); }

}  // namespace quendral
