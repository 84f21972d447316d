// The triangles of each shape, within the cube from -0.5 to 0.5.
#pragma once

#include <cstdint>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <optional>
#include <vector>

#include "platform/drawing/shape.hpp"

namespace quendral {

struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 place;  ///< On its face, from -0.5 to 0.5.
    /// Times the shape's size, the face's width and height. w is 1 where it ends at a ridge, -1 in a corner.
    glm::vec4 across;
    glm::vec4 along;
};

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;  ///< Clockwise as seen from the front.

    /// How many times `step` leads from `origin` to the nearest front face.
    std::optional<double> hit(const Vec3& origin, const Vec3& step) const;
};

enum class Detail { Coarse, Medium, Fine };

inline constexpr int rockVariants = 6;

/// Made at the first call and kept. Shapes that need no detail give the same mesh for each.
const Mesh& meshOf(Shape shape, int variant = 0, Detail detail = Detail::Medium);

}  // namespace quendral
