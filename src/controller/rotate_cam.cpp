// The rig's start-up and its small services. Its frame is in dispatcher/frame.cpp.
#include "controller/rotate_cam.hpp"

#include "aids/language.hpp"
#include "dispatcher/area.hpp"
#include "dispatcher/clamp_presets.hpp"
#include "platform/animation/state_hook.hpp"
#include "platform/drawing/renderer.hpp"
#include "platform/paths/path_follower.hpp"
#include "platform/scene/classes.hpp"

namespace quendral {
namespace {

/// Lets a scene begin with a walk to any viewpoint, for working on it.
class QuickStart : public Extension {
public:
    FIELD(bool, fastStart);
    FIELD(std::string, fastLastCollider, "null");
    FIELD(std::string, fastRayCastCheck);
    FIELD(double, fastMinRotation);
    FIELD(double, fastMaxRotation);
    FIELD(bool, fastShouldRotate);
    FIELD(Ref<Path>, fastPath);

    // Sets the rig up as if a walk had been chosen, then starts it. The limits are written after
    // setPreset so that the fields have the last word, and startMove comes last because the path
    // and its events must be in place.
    void begin(RotateCam& player) const {
        player.raycastCheckOptimization = fastRayCastCheck;
        player.lastCollider = fastLastCollider;
        player.setPreset(unheldPreset);
        player.minRotation = fastMinRotation;
        player.maxRotation = fastMaxRotation;
        player.isRotating = true;
        player.shouldRotate1 = fastShouldRotate;
        player.follower->path = fastPath;
        player.follower->events = named<PathEventList>("simpleEventToColliderWithoutChange");
        player.follower->startMove();
    }
};

}  // namespace

RotateCam& rig() { return instance<RotateCam>(); }

// Defines a hook for each entry; when an animator enters a state that carries it, the rig invokes
// the operation after the delay. The result is true in all cases, which lets the call initialise a
// constant.
bool callOnEntry(std::initializer_list<DelayedRigCall> hooks) {
    class Call : public StateHook {
    public:
        explicit Call(DelayedRigCall call) : call_(call) {}
        void enter(Animator&) override { rig().invoke(call_.operation, call_.delay); }

    private:
        DelayedRigCall call_;
    };
    for (const DelayedRigCall& hook : hooks) {
        // Captured by value, because the factory is kept after the initializer list has gone.
        StateHook::define(hook.hook, [hook] { return std::make_unique<Call>(hook); });
    }
    return true;
}

void RotateCam::onCreate() {
    // A surplus rig removes itself here, before it can run the areas' start-up a second time.
    if (&rig() != this) {
        destroy(&object());
        return;
    }
    sceneName = scene().name();
    chooseLanguage();
    // Runs after the scene's name and the language are settled, so the areas' hooks can rely on
    // both.
    for (const Area* area : areasHere()) runIfAny(area->onCreate);
}

void RotateCam::onFirstFrame() {
    for (const Area* area : areasHere()) runIfAny(area->onFirstFrame);
    // Follows the areas' hooks, so a quick start overrides what they have set.
    if (const auto& quickStart = extension<QuickStart>(); quickStart.fastStart) quickStart.begin(*this);
}

// Turns the view at once. Clearing the flags stops a turn in progress, and the stored yaws get the
// same value so that no difference is left between them.
void RotateCam::faceYaw(double yaw) {
    changeByY = rotateAtoB = rotateCam = false;
    oldRotation.y = rotation.y = rotateController.y = yaw;
    cam->setLocalEulerY(yaw);
}

void RotateCam::lookToward(Object& target) {
    B = target;
    // Measured from where the rig stands now; a new target on the way measures afresh.
    startDistance = glm::distance(object().position(), target.position());
    rotateCam = true;
}

void RotateCam::PlaySomeSound(AudioClip& clip) {
    // Two sources let two sounds overlap. A third replaces the clip on the second source, since
    // just the first is tested.
    AudioSource& source = sound(sound("sfxAudioSource").isPlaying() ? "backUpSfxAudioSource" : "sfxAudioSource");
    source.clip = clip;
    // Other users leave their own volume behind: playBackpackSound sets the second source to 0.7.
    source.volume = 1;
    source.play();
}

void RotateCam::PlaySomeSound(std::string_view clip) { PlaySomeSound(named<AudioClip>(clip)); }

void RotateCam::ObjectsOffOrOn(Object& parent, std::string_view childName, bool active) {
    // Goes on after a match, so children that share the name are switched together.
    for (Object* child : parent.children()) {
        if (child->name == childName) child->setActive(active);
    }
}

void RotateCam::ProgressBar(Renderer& screen, int progress) {
    // Progress 1 gives 0.74 and 5 gives 0.35. The last step is 0.12 where the others are 0.09, so
    // a plain formula would not fit; numbers outside 1 to 5 leave the screen as it was.
    constexpr double positions[] = {0.74, 0.65, 0.56, 0.47, 0.35};
    if (progress < 1 || progress > 5) return;
    screen.ownMaterial().setVector("_ContertLocation", {positions[progress - 1], 0.81, 0, 0});
}

Routine SetActiveFalseWithDelay(Ref<Object> object, double delay) {
    co_await seconds(delay);
    object->setActive(false);
}

REGISTER(RotateCam) {
    type.singleton();
    type.order(-10);
    type.extension<QuickStart>();
    OPERATION(ButtonBack);
    type.operation("PlaySomeSound", [](RotateCam& player, const Ref<AudioClip>& clip) { player.PlaySomeSound(*clip); });
    type.operation("SetShouldRayCastAfterEndToTrue", [](RotateCam& player) { player.shouldRayCastAfterEnd = true; });
    type.operation("SetShouldRotatesTrue", [](RotateCam& player) { player.shouldRotate1 = true; });
    type.operation("SetOfShouldWorkTrue", [](RotateCam& player) { player.backShouldWork = true; });
    type.operation("BlockUI", [](RotateCam& player) { player.blockUI = true; });
    type.operation("RotateCamToTrue", [](RotateCam& player) { player.rotateCam = true; });
    // Finds the operation above by its name, so the two must be renamed together.
    type.operation("RotateCamToTrueInvoke", [](RotateCam& player) { player.invoke("RotateCamToTrue", 0.06); });
    type.operation("StartMove", [](RotateCam& player) { player.follower->startMove(); });
}

}  // namespace quendral
