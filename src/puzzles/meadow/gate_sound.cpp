// The first door grinds in its frame while it moves, whether the lever drives it or it runs on by itself, and falls
// quiet once it rests.
#include <cmath>

#include "controller/fades.hpp"
#include "platform/scene/classes.hpp"
#include "platform/scene/engine.hpp"

namespace quendral {
namespace {

/// Further in one frame is the door being set in place, as a load does, not a movement.
constexpr double farthestStep = 1;
constexpr double restSeconds = 0.15;
constexpr double fadeSeconds = 0.4;

class GateSound : public Component {
public:
    void fixedUpdate() override {
        const double height = object().localPosition().y;
        const double moved = std::abs(height - std::exchange(lastHeight_, height));
        if (!std::exchange(seen_, true) || moved > farthestStep) return;
        AudioSource& source = object().get<AudioSource>();
        if (moved > 0) {
            resting_ = 0;
            if (std::exchange(moving_, true)) return;
            stopAllRoutines();
            source.volume = 1;
            if (!source.isPlaying()) source.time() != 0 ? source.unpause() : source.play();
            return;
        }
        if (!moving_ || (resting_ += deltaTime()) < restSeconds) return;
        moving_ = false;
        start(StartFadeWithStop(source, fadeSeconds, 0));
    }

private:
    double lastHeight_ = 0;
    double resting_ = 0;
    bool seen_ = false;
    bool moving_ = false;
};

}  // namespace

REGISTER(GateSound) {}

}  // namespace quendral
