// What the states of the activator and of the blue diamond do as they are entered and left.
#include "controller/stage.hpp"
#include "platform/animation/state_hook.hpp"

namespace quendral {
namespace {

class Activator : public StateHook {
    void exit(Animator&) override { animator("activator").setBool("AnimEnded", true); }
};

class Activator2 : public StateHook {
    void exit(Animator&) override { animator("activator").setBool("AnimEnded", false); }
};

/// Starts the diamond's glitter, unless that has begun already.
class blueDiemondAnim : public StateHook {
    void exit(Animator& thisAnim) override {
        if (!thisAnim.getBool("animPlaying")) animator("blueDiemondSunImpact").play("blueDiemondSunImpact");
    }
};

class blueDiemondAnim2 : public StateHook {
    void enter(Animator& thisAnim) override { thisAnim.setBool("animPlaying", true); }
};

REGISTER_STATE_HOOK(Activator);
REGISTER_STATE_HOOK(Activator2);
REGISTER_STATE_HOOK(blueDiemondAnim);
REGISTER_STATE_HOOK(blueDiemondAnim2);

}  // namespace
}  // namespace quendral
