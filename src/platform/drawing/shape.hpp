// The shapes that the world is made of. Each is centred and fills its size.
#pragma once

#include <array>
#include <string_view>

#include "platform/scene/fields.hpp"

namespace quendral {

enum class Shape {
    Box,
    Sphere,
    Cylinder,
    Cone,
    Capsule,
    Quad,
    Disc,
    Ring,
    Torus,
    Gem,
    Rock,
    Wedge,
    Pyramid,
    Tube,
    Arch,
    Room
};

/// In the order of Shape.
inline constexpr std::array<std::string_view, 16> shapeNames{
    "box",   "sphere", "cylinder", "cone",  "capsule", "quad", "disc", "ring",
    "torus", "gem",    "rock",     "wedge", "pyramid", "tube", "arch", "room"};

/// Flat shapes lie in the xy plane, are read by a viewer who looks along +z, and have two sides.
constexpr bool isFlat(Shape shape) { return shape == Shape::Quad || shape == Shape::Disc || shape == Shape::Ring; }

/// Written as one number, as [width, height] with the depth of the width, or as [x, y, z].
struct Extent : Vec3 {
    Extent(const Vec3& value = Vec3{1}) : Vec3(value) {}
};

template <> Shape Codec<Shape>::read(const Value& value, const Scope& scope);
template <> Value Codec<Shape>::show(const Shape& value);
template <> Extent Codec<Extent>::read(const Value& value, const Scope& scope);
template <> Value Codec<Extent>::show(const Extent& value);

}  // namespace quendral
