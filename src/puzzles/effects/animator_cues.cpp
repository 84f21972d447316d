// Components that start or keep an animator's state.
#include "platform/animation/animator.hpp"
#include "platform/scene/classes.hpp"
#include "platform/scene/engine.hpp"

namespace quendral {
namespace {

class OnDisableAnimator : public Component {
public:
    void onCreate() override { object().get<Animator>().keepState = true; }
};

/// Scans whoever comes near, with a rest between two scans.
class ScanActivation : public Component {
public:
    FIELD(Ref<Animator>, scanAnim);

    void onTriggerEnter(Object&) override {
        constexpr double restInClipLengths = 4;
        if (scanAnim->state().normalizedTime > restInClipLengths) scanAnim->play("ObjectScan", 0, 0);
    }
};

class PositionAdaptation : public Component {
public:
    FIELD(std::string, boolName);

    void Adapt() { object().get<Animator>().setBool(boolName, true); }
};

/// Keeps copies of one thing from moving in step.
class RandomAnim : public Component {
public:
    FIELD(Ref<Animator>, animator);
    FIELD(std::string, animName);
    FIELD(bool, selfAnim);

    void onCreate() override {
        if (selfAnim) animator = object().get<Animator>();
    }
    void onEnable() override { playFromAnywhere(); }
    void onFirstFrame() override { playFromAnywhere(); }

private:
    void playFromAnywhere() { animator->play(animName, 0, randomReal(0, 1)); }
};

REGISTER(OnDisableAnimator) {}
REGISTER(ScanActivation) {}
REGISTER(PositionAdaptation) { OPERATION(Adapt); }
REGISTER(RandomAnim) {}

}  // namespace
}  // namespace quendral
