// The bridge to the laser starts its motor a moment after it is told to run out or in.
#include "controller/rotate_cam.hpp"
#include "platform/animation/state_hook.hpp"
#include "platform/scene/classes.hpp"

namespace quendral {
namespace {

class Bridge : public StateHook {
public:
    void enter(Animator&) override { rig().invoke("T", 0.1); }
};

class Bridge2 : public StateHook {
public:
    void enter(Animator&) override { rig().invoke("T", 0.2); }
};

REGISTER_STATE_HOOK(Bridge);
REGISTER_STATE_HOOK(Bridge2);

EXTEND(RotateCam) {
    type.operation("T", [] { sound("natureZoneBridgeAS").play(); });
}

}  // namespace
}  // namespace quendral
