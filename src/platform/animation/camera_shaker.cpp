/*
 * Adds up the running shakes and turns and shifts the object by the sum, around a rest pose that
 * returns when the last shake ends or the component is disabled. Sustained shakes stand first in
 * the list; add and fadeOut both keep that order, since callers fade shakes by number.
 */
#include "platform/animation/camera_shaker.hpp"

#include <algorithm>
#include <cmath>

#include "platform/scene/classes.hpp"
#include "platform/scene/engine.hpp"

namespace quendral {
namespace {

constexpr double degreesPerMagnitude = 0.05;
// One shake of magnitude 32 reaches at most 1.6 degrees; this limit is for several together.
constexpr double mostDegrees = 2;
constexpr double unitsPerDegree = 0.01;

/// Smooth, within [-1, 1], and without a period that the eye could find.
double tremor(double phase) { return 0.6 * std::sin(phase) + 0.4 * std::sin(1.618 * phase + 1.3); }

Vec3 tremors(double phase) { return {tremor(phase), tremor(0.87 * phase + 2.1), 0.5 * tremor(1.13 * phase + 4.7)}; }

}  // namespace

void CameraShaker::Shake::advance(double seconds) {
    phase += seconds * (30 + 2 * roughness);
    if (rising) {
        // Without a fade-in it is at full strength at once. A sustained shake stays rising until
        // fadeOut clears the mark.
        strength = fadeIn > 0 ? std::min(strength + seconds / fadeIn, 1.0) : 1;
        rising = sustained || strength < 1;
    } else {
        strength = fadeOut > 0 ? strength - seconds / fadeOut : 0;
    }
}

void CameraShaker::startShake(double magnitude, double roughness, double fadeIn) {
    add({magnitude, roughness, fadeIn, 0, true});
}

void CameraShaker::shakeOnce(double magnitude, double roughness, double fadeIn, double fadeOut) {
    add({magnitude, roughness, fadeIn, fadeOut, false});
}

void CameraShaker::add(Shake shake) {
    // Different starting phases keep shakes that run together from moving in step.
    shake.phase = 17.0 * started_++;
    shakes_.insert(std::ranges::partition_point(shakes_, &Shake::sustained), shake);
}

void CameraShaker::fadeOut(int index, double seconds) {
    if (index < 0 || index >= runningShakes()) return;
    Shake& shake = shakes_[index];
    // It fades from the strength it has reached: at half strength, 2 seconds of fading end after
    // 1.
    shake.sustained = shake.rising = false;
    shake.fadeOut = seconds;
    // Stopping "the first" must never pick one that is ending anyway and leave another running for ever.
    std::stable_partition(shakes_.begin(), shakes_.end(), [](const Shake& shake) { return shake.sustained; });
}

void CameraShaker::animate() {
    for (Shake& shake : shakes_) shake.advance(deltaTime());
    // A new shake may still be at strength 0, so rising ones are kept.
    std::erase_if(shakes_, [](const Shake& shake) { return !shake.rising && shake.strength <= 0; });
    if (shakes_.empty()) return rest();

    // The pose is noted only when the shaking begins; noting it again would take in the
    // displacement and let the object drift.
    if (!std::exchange(displaced_, true)) {
        restPosition_ = object().localPosition();
        restAngles_ = object().localEuler();
    }
    Vec3 angles{};
    for (const Shake& shake : shakes_) {
        angles += tremors(shake.phase) * (shake.magnitude * shake.strength * degreesPerMagnitude);
    }
    angles = glm::clamp(angles, -mostDegrees, mostDegrees);
    object().setLocalEuler(restAngles_ + angles);
    object().setLocalPosition(restPosition_ + Vec3{angles.y, -angles.x, 0} * unitsPerDegree);
}

void CameraShaker::onDisable() { rest(); }

void CameraShaker::rest() {
    if (!std::exchange(displaced_, false)) return;
    object().setLocalPosition(restPosition_);
    object().setLocalEuler(restAngles_);
}

REGISTER(CameraShaker) { type.singleton(); }

}  // namespace quendral
