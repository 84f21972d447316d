/*
 * Builds boxes and spheres in the world from an object's transform, then answers overlap,
 * nearest-point and ray questions about them. Both overlaps and entry begin with the bounding
 * sphere, so the costlier box tests run only for what passes it. A pair with a sphere is settled
 * by a nearest point, two boxes by a search for a separating direction, and a ray against a box by
 * clipping it to three slabs. The sums count on unit axes at right angles and on a ray direction
 * of length one.
 */
#include "platform/physics/volume.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/scene/object.hpp"

namespace quendral {

namespace {

constexpr double tiny = 1e-12;

// The direction need not have length one: its length scales this reach and the centre distance in
// boxesOverlap alike, so the comparison holds.
double reachAlong(const Volume& box, const Vec3& direction) {
    double reach = 0;
    for (int i = 0; i < 3; ++i) reach += box.halfSize[i] * std::abs(glm::dot(box.axes[i], direction));
    return reach;
}

// Two boxes are apart exactly when a face's normal, or the normal to an edge of each, separates them.
bool boxesOverlap(const Volume& a, const Volume& b) {
    const auto separates = [&](const Vec3& direction) {
        // Parallel edges have a cross product near zero, which gives no direction to test, only
        // rounding noise. The strict comparison lets boxes that just touch count as overlapping.
        return glm::dot(direction, direction) > tiny &&
               std::abs(glm::dot(b.center - a.center, direction)) > reachAlong(a, direction) + reachAlong(b, direction);
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(a.axes[i]) || separates(b.axes[i])) return false;
        for (const Vec3& edge : b.axes) {
            if (separates(glm::cross(a.axes[i], edge))) return false;
        }
    }
    return true;
}

std::optional<double> boxEntry(const Volume& box, const Ray& ray) {
    double enter = -std::numeric_limits<double>::infinity();
    double leave = std::numeric_limits<double>::infinity();
    for (int i = 0; i < 3; ++i) {
        const double toMiddle = glm::dot(box.center - ray.origin, box.axes[i]);
        const double pace = glm::dot(ray.direction, box.axes[i]);
        // A ray parallel to these faces either misses the slab altogether or sets no limit;
        // dividing by its pace would blow up.
        if (std::abs(pace) < tiny) {
            if (std::abs(toMiddle) > box.halfSize[i]) return {};
            continue;
        }
        // The latest entry and the earliest exit over the three slabs bound the hit. With the
        // middle 10 along the axis, half size 2 and pace 0.5, the slab spans 16 to 24.
        enter = std::max(enter, toMiddle / pace - box.halfSize[i] / std::abs(pace));
        leave = std::min(leave, toMiddle / pace + box.halfSize[i] / std::abs(pace));
    }
    if (enter <= 0 || enter > leave) return {};
    return enter;
}

}  // namespace

Volume Volume::box(const Object& object, const Vec3& center, const Vec3& size) {
    const Vec3 half = glm::abs(size * object.scale()) / 2.0;
    return {object.toWorld(center), {object.right(), object.up(), object.forward()}, half, glm::length(half)};
}

Volume Volume::sphere(const Object& object, const Vec3& center, double diameter) {
    const Vec3 scale = glm::abs(object.scale());
    // An uneven scale still gives a sphere, sized by the largest axis: diameter 1 under scale (1,
    // -2, 3) has radius 1.5.
    const double radius = diameter / 2 * std::max({scale.x, scale.y, scale.z});
    return {.center = object.toWorld(center), .halfSize = Vec3{radius}, .radius = radius, .round = true};
}

std::array<Vec3, 8> Volume::corners() const {
    std::array<Vec3, 8> result{};
    for (unsigned corner = 0; corner < result.size(); ++corner) {
        result[corner] = center;
        // Each bit of the number picks a side of one axis: corner 5, binary 101, is plus x, minus
        // y, plus z.
        for (int i = 0; i < 3; ++i) result[corner] += axes[i] * (corner >> i & 1U ? halfSize[i] : -halfSize[i]);
    }
    return result;
}

Vec3 Volume::nearestPoint(const Vec3& point) const {
    if (round) return moveTowards(center, point, radius);
    Vec3 nearest = center;
    for (int i = 0; i < 3; ++i) {
        nearest += axes[i] * std::clamp(glm::dot(point - center, axes[i]), -halfSize[i], halfSize[i]);
    }
    return nearest;
}

bool Volume::overlaps(const Volume& other) const {
    if (glm::distance(center, other.center) > radius + other.radius) return false;
    if (round) return glm::distance(other.nearestPoint(center), center) <= radius;
    // The swap puts the sphere on the left, where the line above answers, so this goes one call
    // deep at most.
    return other.round ? other.overlaps(*this) : boxesOverlap(*this, other);
}

std::optional<double> Volume::entry(const Ray& ray) const {
    const Vec3 toCenter = center - ray.origin;
    const double along = glm::dot(toCenter, ray.direction);
    // Pythagoras on the closest approach. For a centre at (3, 0, 10), a ray along z and radius 5,
    // it is 25 - (109 - 100) = 16, so a sphere is entered at 10 - 4 = 6.
    const double halfChordSquared = radius * radius - (glm::dot(toCenter, toCenter) - along * along);
    if (halfChordSquared < 0) return {};
    if (!round) return boxEntry(*this, ray);
    const double distance = along - std::sqrt(halfChordSquared);
    return distance > 0 ? std::optional{distance} : std::nullopt;
}

}  // namespace quendral
