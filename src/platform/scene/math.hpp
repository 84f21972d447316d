// Vectors, rotations and the small steps that movers take. Left-handed, y up, angles in degrees.
#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_double.hpp>
#include <glm/ext/vector_double2.hpp>
#include <glm/ext/vector_double3.hpp>
#include <glm/ext/vector_double4.hpp>
#include <glm/geometric.hpp>

namespace quendral {

using Vec2 = glm::dvec2;
using Vec3 = glm::dvec3;
using Vec4 = glm::dvec4;
using Color = glm::dvec4;
using Quat = glm::dquat;

struct Ray {
    Vec3 origin{};
    Vec3 direction{0, 0, 1};  ///< Of length one.
};

/// A set of the layers 0 to 31; a list of numbers in the world files.
struct LayerMask {
    unsigned bits = ~0U;

    bool has(int layer) const { return (bits >> layer & 1U) != 0; }
};

double clamp01(double value);

/// Blends with the fraction clamped to [0, 1].
template <class T> T blend(const T& from, const T& to, double fraction) {
    return from + (to - from) * clamp01(fraction);
}

double wrapAngle(double degrees);  ///< Into [0, 360).
double foldAngle(double degrees);  ///< Into (-180, 180].

/// Blends the shorter way round, with the fraction clamped to [0, 1].
double blendAngle(double from, double to, double fraction);
Vec3 blendAngles(const Vec3& from, const Vec3& to, double fraction);

/// A step of at most `most` that lands exactly on a target within reach.
double moveTowards(double from, double to, double most);
Vec3 moveTowards(const Vec3& from, const Vec3& to, double most);

bool approximately(double a, double b);           ///< Within a millionth of the larger.
bool samePoint(const Vec3& a, const Vec3& b);     ///< Squared distance below 1e-10.
bool sameRotation(const Quat& a, const Quat& b);  ///< Dot product above 0.999999.

/// Rolls about z, then pitches about x (positive looks down), then yaws about y (90 looks along +x).
Quat fromEuler(const Vec3& degrees);
Vec3 toEuler(const Quat& rotation);  ///< Each angle in [0, 360).
Quat lookRotation(const Vec3& forward);
Quat slerp(const Quat& from, const Quat& to, double fraction);
Quat nlerp(const Quat& from, const Quat& to, double fraction);

}  // namespace quendral
