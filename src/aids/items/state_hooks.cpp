// Hooks on the states of the activators and the diamonds.
#include "controller/stage.hpp"
#include "platform/animation/state_hook.hpp"

namespace quendral {
namespace {

class Activator : public StateHook {
public:
    void exit(Animator&) override { animator("activator").setBool("AnimEnded", true); }
};

class Activator2 : public StateHook {
public:
    void exit(Animator&) override { animator("activator").setBool("AnimEnded", false); }
};

/// Sets the blue diamond shining again, unless this diamond has been put to work.
class blueDiemondAnim : public StateHook {
public:
    void exit(Animator& thisAnim) override {
        if (!thisAnim.getBool("animPlaying")) animator("blueDiemondSunImpact").play("blueDiemondSunImpact");
    }
};

class blueDiemondAnim2 : public StateHook {
public:
    void enter(Animator& thisAnim) override { thisAnim.setBool("animPlaying", true); }
};

REGISTER_STATE_HOOK(Activator);
REGISTER_STATE_HOOK(Activator2);
REGISTER_STATE_HOOK(blueDiemondAnim);
REGISTER_STATE_HOOK(blueDiemondAnim2);

}  // namespace
}  // namespace quendral
