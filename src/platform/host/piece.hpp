// What is handed to the graphics card: one placed mesh at a time, seen from one view.
#pragma once

#include <vector>

#include "platform/drawing/environment.hpp"
#include "platform/drawing/mesh.hpp"

namespace quendral {

/// Positions go to the card relative to the eye, since floats are too coarse for the far ends of a scene.
struct View {
    Vec3 eye;
    Quat rotation;
    Vec2 halfView;
    double near;
    double far;
    int pixelHeight;
    LayerMask mask;
    Air air;
    std::vector<const Light*> lights;

    bool sees(const Vec3& center, double radius) const;
};

inline constexpr std::size_t mostLights = 4;

/// Each combination is a shader of its own, so that a pixel pays only for what its surface uses.
enum Feature : unsigned {
    Lit = 1U << 0,
    Edged = 1U << 1,
    Patterned = 1U << 2,
    Overlaid = 1U << 3,
    Shiny = 1U << 4,
    Lamplit = 1U << 5,
    Screen = 1U << 6,
    Textured = 1U << 7,
    Sky = 1U << 8,
    Starry = 1U << 9,
};

struct Instance {
    glm::vec4 axes[3];  ///< As long as the shape's sides; their w are its position.
    glm::vec4 color;
    glm::vec4 color2;   ///< w is the glow.
    glm::vec4 finish;   ///< Shine, edges, share of fog, and how much it covers what is behind.
    glm::vec4 mapping;  ///< Repeats in a unit or 0, shift or turn, and the left and right of a bitmap.
};

/// Pieces with the same of this are drawn in one call.
struct Batch {
    unsigned features = 0;
    Pattern pattern = Pattern::None;
    const Mesh* mesh = nullptr;
    const Surface* screen = nullptr;

    auto operator<=>(const Batch&) const = default;
};

struct Piece {
    Batch batch;
    Instance instance;
    SharedBitmap bitmap;
    double distance = 0;
};

using Pieces = std::vector<Piece>;

}  // namespace quendral
