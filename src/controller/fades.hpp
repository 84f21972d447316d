// The volume ramp. Stopping its routine leaves the volume where it is and skips the ending.
#pragma once

#include "platform/audio/audio_source.hpp"

namespace quendral {

/// Moves the volume in a straight line from where it is, then does `ending`, if any, to the source.
Routine StartFade(Ref<AudioSource> source, double duration, double target, void (*ending)(AudioSource&) = nullptr);

/// The same, and then pauses the source.
Routine StartFadeWithStop(Ref<AudioSource> source, double duration, double target);

}  // namespace quendral
