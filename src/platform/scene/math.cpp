/*
 * Angle wrapping and blending, bounded steps, and the conversions between Euler angles and
 * quaternions. blendAngle() rests on foldAngle() and that on wrapAngle(), while toEuler() and
 * lookRotation() share pitchOf() and so agree on its sign. Angles are degrees at the public
 * functions, but pitchOf() and std::atan2 give radians.
 */
#include "platform/scene/math.hpp"

#include <algorithm>
#include <cmath>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_trigonometric.hpp>
#include <glm/trigonometric.hpp>

namespace quendral {
namespace {

/// Rounded a little, or an angle of 0 with a rounding error would read as almost 360.
double readableAngle(double radians) { return wrapAngle(std::round(glm::degrees(radians) * 1e10) / 1e10); }

// Negated because a positive pitch looks down: (0, -1, 1) gives 45 degrees, in radians.
double pitchOf(const Vec3& forward) { return std::atan2(-forward.y, std::hypot(forward.x, forward.z)); }

Quat about(const Vec3& axis, double degrees) { return glm::angleAxis(glm::radians(degrees), axis); }

}  // namespace

double clamp01(double value) { return std::clamp(value, 0.0, 1.0); }

double wrapAngle(double degrees) {
    // floor() also lifts negative angles: -30 becomes -30 + 360 = 330. A tiny negative one can
    // round to 360 itself, which the next line turns into 0.
    const double wrapped = degrees - 360 * std::floor(degrees / 360);
    return wrapped < 0 || wrapped >= 360 ? 0 : wrapped;
}

double foldAngle(double degrees) {
    const double wrapped = wrapAngle(degrees);
    // 270 becomes -90, while 180 stays as it is.
    return wrapped > 180 ? wrapped - 360 : wrapped;
}

// The result is not wrapped: halfway from 350 to 10 the folded difference is 20, which gives 360.
double blendAngle(double from, double to, double fraction) { return from + foldAngle(to - from) * clamp01(fraction); }

Vec3 blendAngles(const Vec3& from, const Vec3& to, double fraction) {
    return {blendAngle(from.x, to.x, fraction), blendAngle(from.y, to.y, fraction), blendAngle(from.z, to.z, fraction)};
}

double moveTowards(double from, double to, double most) {
    // Returns the target itself, so a mover can test for arrival with ==.
    if (std::abs(to - from) <= most) return to;
    return to >= from ? from + most : from - most;
}

Vec3 moveTowards(const Vec3& from, const Vec3& to, double most) {
    const double distance = glm::distance(from, to);
    // The test for 0 counts when `most` is negative: the first test then fails, and the division
    // would be by zero.
    return distance <= most || distance == 0 ? to : from + (to - from) * (most / distance);
}

// The margin shrinks with the values, so near zero it is strict: 0 and 1e-9 differ, though two
// zeros are equal.
bool approximately(double a, double b) { return std::abs(a - b) <= 1e-6 * std::max(std::abs(a), std::abs(b)); }

bool samePoint(const Vec3& a, const Vec3& b) { return glm::dot(a - b, a - b) < 1e-10; }

// A quaternion and its negative are one rotation.
bool sameRotation(const Quat& a, const Quat& b) { return std::abs(glm::dot(a, b)) > 0.999999; }

Quat fromEuler(const Vec3& degrees) {
    // The rightmost factor acts first. toEuler() relies on this order to get the angles back.
    return about({0, 1, 0}, degrees.y) * about({1, 0, 0}, degrees.x) * about({0, 0, 1}, degrees.z);
}

Vec3 toEuler(const Quat& rotation) {
    const Vec3 right = rotation * Vec3(1, 0, 0);
    const Vec3 up = rotation * Vec3(0, 1, 0);
    const Vec3 forward = rotation * Vec3(0, 0, 1);
    const double pitch = readableAngle(pitchOf(forward));
    // Looking straight up or down, yaw and roll turn about one axis; it all counts as yaw.
    if (std::hypot(forward.x, forward.z) < 1e-8) return {pitch, readableAngle(std::atan2(-right.z, right.x)), 0};
    // Both right.y and up.y carry the cosine of the pitch as a factor, which cancels out in atan2
    // and leaves the roll.
    return {pitch, readableAngle(std::atan2(forward.x, forward.z)), readableAngle(std::atan2(right.y, up.y))};
}

Quat lookRotation(const Vec3& forward) {
    // Only the ratios of the components count, so `forward` need not have length one. The roll is
    // 0.
    return fromEuler(glm::degrees(Vec3(pitchOf(forward), std::atan2(forward.x, forward.z), 0)));
}

Quat slerp(const Quat& from, const Quat& to, double fraction) {
    return glm::normalize(glm::slerp(from, to, clamp01(fraction)));
}

Quat nlerp(const Quat& from, const Quat& to, double fraction) {
    const double part = clamp01(fraction);
    // Negating `to` keeps its rotation but takes the shorter way round; without it two nearly
    // opposite quaternions could cancel out to almost nothing before normalize().
    return glm::normalize(from * (1 - part) + (glm::dot(from, to) < 0 ? -to : to) * part);
}

}  // namespace quendral
