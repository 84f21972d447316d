// Every scene brings a copy of the playlist, the album and their like; the first one lasts for the whole run.
#pragma once

#include "platform/scene/scene.hpp"

namespace quendral {

template <class T> void keepFirstCopy(T& copy) {
    if (T::spawned) return destroy(&copy.object());
    T::spawned = true;
    keepAcrossLoads(copy.object());
}

}  // namespace quendral
