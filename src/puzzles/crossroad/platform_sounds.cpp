// The two halves of the way to the descent start their motors a moment after they are told to move.
#include "controller/rotate_cam.hpp"
#include "platform/animation/state_hook.hpp"
#include "platform/scene/classes.hpp"

namespace quendral {
namespace {

class Bridge3 : public StateHook {
public:
    void enter(Animator&) override { rig().invoke("T3", 0.1); }
};

class Bridge4 : public StateHook {
public:
    void enter(Animator&) override { rig().invoke("T2", 0.1); }
};

REGISTER_STATE_HOOK(Bridge3);
REGISTER_STATE_HOOK(Bridge4);

void playHalf(int half) { thing("bridgeUpAndDown").child(half).get<AudioSource>().play(); }

EXTEND(RotateCam) {
    type.operation("T2", [] { playHalf(0); });
    type.operation("T3", [] { playHalf(1); });
}

}  // namespace
}  // namespace quendral
