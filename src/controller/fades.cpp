/*
 * Ramps an audio source's volume frame by frame, and can pause the source afterwards.
 */
#include "controller/fades.hpp"

namespace quendral {

Routine StartFade(Ref<AudioSource> source, double duration, double target, void (*ending)(AudioSource&)) {
    const double from = source->volume;
    // The source may go away between frames, hence the test before each step and before the
    // ending. A duration of 0 leaves the volume alone but still runs the ending.
    for (double elapsed = 0; source && elapsed < duration;) {
        elapsed += deltaTime();
        source->volume = blend(from, target, elapsed / duration);
        co_await nextFrame();
    }
    if (source && ending) ending(*source);
}

Routine StartFadeWithStop(Ref<AudioSource> source, double duration, double target) {
    return StartFade(std::move(source), duration, target, [](AudioSource& faded) { faded.pause(); });
}

}  // namespace quendral
