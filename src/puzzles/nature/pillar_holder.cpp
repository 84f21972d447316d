/*
 * Turns the height of a dragged handle into one of five steps and moves a pillar toward that
 * step's height. `update` first lets the finger move the handle, then reads the step back from the
 * handle, then glides the pillar, and last judges splash and water sound from where the pillar now
 * stands, so the order matters. The handle's height, not the stored record, decides the step.
 */
#include "puzzles/nature/pillar_holder.hpp"

#include <algorithm>
#include <cmath>

#include "controller/fades.hpp"
#include "controller/rotate_cam.hpp"
#include "controller/stored_flags.hpp"
#include "platform/scene/classes.hpp"
#include "platform/ui/input.hpp"

namespace quendral {
namespace {

constexpr std::size_t stepCount = 5;

/// In the order of the stored pillars.
constexpr std::string_view holderNames[] = {"LH2", "LH1", "RH1", "RH2"};

// The holder's index picks the stored pillar, so "RH1" reaches entry 2. The name must be in the
// list, which `onLoaded` ensures.
int& recordedStep(std::string_view holder) {
    return progress().*storedPillars()[std::ranges::find(holderNames, holder) - std::begin(holderNames)].step;
}

}  // namespace

void MoveTouchPillarHolder::onLoaded() {
    if (!std::ranges::count(holderNames, name())) throw BadValue({}, "no pillar has a holder named " + excerpt(name()));
    if (holderPosSteps.size() != stepCount || pillarPosSteps.size() != stepCount ||
        holderRestSteps.size() != stepCount) {
        throw BadValue({}, "a pillar has five steps");
    }
    pillarPos = pillar->localPosition();
}

// The handle has to move along with the pillar, because `takeStep` reads the step from its height
// in the next frame.
void MoveTouchPillarHolder::showAtStep(int step) {
    if (step < 0 || step >= std::ssize(holderRestSteps)) return;
    object().setLocalY(holderRestSteps[step]);
    pillar->setLocalY(pillarPosSteps[step]);
    pillarPos.y = pillarPosSteps[step];
    openOrCloseFord(step);
}

void MoveTouchPillarHolder::update() {
    followFinger();
    takeStep();
    const Vec3 before = pillar->localPosition();
    // The glide covers a share of the remaining way per frame: at speed 0.1 with 2 units to go it
    // moves 0.2, then 0.18.
    pillar->setLocalPosition(glm::mix(before, pillarPos, std::clamp(pillarTransformSpeed, 0.0, 1.0)));
    pillarTransformHasChanged = std::abs(pillar->localPosition().y - before.y) >= movementThreshold;
    splash();
    soundWater();
}

/// Any lift lets go, also that of a finger which only slid onto the handle.
void MoveTouchPillarHolder::followFinger() {
    if (input().touchCount() == 0 || input().touch(0).over()) {
        move_ = false;
        firstTime_ = true;
        return;
    }
    if (!move_ || rig().lastCollider != lastCollider || !rig().itemActionsAllowed) return;
    if (input().touchCount() != 1 || input().touch(0).phase != TouchPhase::Moved) return;

    const double offset = input().pointer().y - std::exchange(touchReference_, input().pointer().y);
    // The first move only stores the reference; measured from an older one, the handle would jump.
    if (std::exchange(firstTime_, false)) return;
    object().setLocalY(std::clamp(object().localPosition().y + sensitivity * offset, minPos, maxPos));
}

void MoveTouchPillarHolder::takeStep() {
    const double height = object().localPosition().y;
    // With upper bounds 1 to 5, height 2.5 gives step 2, while exactly 2 lies between steps and
    // changes nothing. Exactly 1 is still step 0, and exactly 5 is step 4.
    const auto bound = std::ranges::lower_bound(holderPosSteps, height);
    if (bound == holderPosSteps.end()) return;
    const int step = static_cast<int>(bound - holderPosSteps.begin());
    const bool betweenSteps = height == *bound && step > 0 && bound + 1 != holderPosSteps.end();
    if (betweenSteps) return;

    progress().saveNatureZoneObjects = true;
    recordedStep(name()) = step;
    pillarPos.y = pillarPosSteps[step];
    // The first reading finds `noStep` and stays silent.
    if (const int last = std::exchange(step_, step); last == step || last == noStep) return;
    openOrCloseFord(step);
    object().get<AudioSource>().play();
}

/// The way to the ladder leads over the second pillar's top.
void MoveTouchPillarHolder::openOrCloseFord(int step) const {
    if (name() == "LH1") thing("T_NatureZoneLadder").setActive(step == 0);
}

void MoveTouchPillarHolder::splash() {
    const double height = pillar->localPosition().y;
    if (height < waterLevel) soundTrigger = false;
    if (height <= waterLevel || soundTrigger || waterImpactAnims->isIn("WaterSplash")) return;
    soundTrigger = true;
    audio->play();
    waterImpactAnims->play("WaterSplash");
}

void MoveTouchPillarHolder::soundWater() {
    // Passes only when moving while faded out, or resting while audible, so a fade starts once per
    // change.
    if (pillarTransformHasChanged != firstAudio) return;
    firstAudio = !pillarTransformHasChanged;
    // The rig runs the fades; an older one left going would work against the new.
    rig().stopAllRoutines();
    if (firstAudio) return rig().start(StartFadeWithStop(waterMovementAudio, 1.5, 0));
    waterMovementAudio->time() != 0 ? waterMovementAudio->unpause() : waterMovementAudio->play();
    rig().start(StartFade(waterMovementAudio, 1, 1));
}

REGISTER(MoveTouchPillarHolder) {}

}  // namespace quendral
