// The two halves of the way to the descent start their motors a moment after they are told to move.
#include "controller/rotate_cam.hpp"
#include "platform/scene/classes.hpp"

namespace quendral {
namespace {

const bool motors = callOnEntry({{"Bridge3", "T3", 0.1}, {"Bridge4", "T2", 0.1}});

void playHalf(int half) { thing("bridgeUpAndDown").child(half).get<AudioSource>().play(); }

EXTEND(RotateCam) {
    type.operation("T2", [] { playHalf(0); });
    type.operation("T3", [] { playHalf(1); });
}

}  // namespace
}  // namespace quendral
