// Keeps the game at sixty frames a second, however often the display is drawn.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/scene/engine.hpp"

namespace quendral {

class FrameClock {
public:
    /// After a longer stall, such as a load, the game goes on from where it was.
    static constexpr int mostFramesAtOnce = 8;

    /// How many frames to step, now that so many seconds have passed since the last call.
    int framesFor(double seconds) {
        owed_ = std::min(owed_ + seconds / frameSeconds, double{mostFramesAtOnce});
        // Without the leeway a display of the game's own rate would jitter between no frame and two.
        const int frames =
            std::abs(owed_ - 1) < 0.75 && seconds > 0.75 * frameSeconds ? 1 : std::max(static_cast<int>(owed_), 0);
        owed_ -= frames;
        return frames;
    }

    double secondsToNextFrame() const { return (1 - owed_) * frameSeconds; }

private:
    double owed_ = 0;
};

}  // namespace quendral
