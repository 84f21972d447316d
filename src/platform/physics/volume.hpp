// Oriented boxes and spheres in the world, and the tests between them.
#pragma once

#include <array>
#include <optional>

#include "platform/scene/math.hpp"

namespace quendral {

class Object;

struct Volume {
    Vec3 center{};
    std::array<Vec3, 3> axes{Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}};
    Vec3 halfSize{};
    double radius = 0;  ///< Of the sphere, or of the one around the box.
    bool round = false;

    /// Both take measures in the object's own space.
    static Volume box(const Object& object, const Vec3& center, const Vec3& size);
    static Volume sphere(const Object& object, const Vec3& center, double diameter);

    std::array<Vec3, 8> corners() const;  ///< For a sphere, those of the box around it.
    Vec3 nearestPoint(const Vec3& point) const;
    bool overlaps(const Volume& other) const;
    /// How far along the ray it is entered; nothing for a ray that misses it or starts inside.
    std::optional<double> entry(const Ray& ray) const;
};

}  // namespace quendral
