// Builds the shapes out of flat facets and turned profiles.
#include "platform/drawing/mesh.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/drawing/noise.hpp"

namespace quendral {

namespace {

using glm::vec2;
using glm::vec3;
using Points = std::vector<vec3>;

constexpr float pi = std::numbers::pi_v<float>;
// Outer radii are 0.5, so tubes and rings are 0.1 thick before scaling.
constexpr float holeRadius = 0.4F;

// Steps below 0 or beyond `steps` simply go on around. Step 3 of 12 is a quarter turn, (0, 1).
vec2 onCircle(int step, int steps) {
    const float angle = 2 * pi * static_cast<float>(step) / static_cast<float>(steps);
    return {std::cos(angle), std::sin(angle)};
}

/// Winds it to agree with its normals, and drops it if it has no area.
void addTriangle(Mesh& mesh, std::size_t a, std::size_t b, std::size_t c) {
    const auto& at = mesh.vertices;
    // Points to the side from which a, b, c run in the order that Mesh::hit takes for the front.
    // Its length is twice the area, so the next line drops triangles that collapse at a pole or a
    // tip.
    const vec3 facing = glm::cross(at[b].position - at[a].position, at[c].position - at[a].position);
    if (glm::length(facing) < 1e-6F) return;
    if (glm::dot(facing, at[a].normal + at[b].normal + at[c].normal) < 0) std::swap(b, c);
    // Indices have 16 bits, so a mesh must stay within 65,536 vertices. The sphere at the finest
    // detail has 17 rows of 33, which is 561.
    for (const std::size_t index : {a, b, c}) mesh.indices.push_back(static_cast<std::uint16_t>(index));
}

/// Projected along the normal's nearest axis, so that a picture reads from the front.
Vertex flatVertex(const vec3& position, const vec3& normal, float edge) {
    const vec3 lean = glm::abs(normal);
    // The margin keeps rounding from deciding for a slope of 45 degrees: a tie counts as upright.
    const bool level = lean.y > std::max(lean.x, lean.z) * 1.01F;
    const vec3 axis = glm::sign(normal) * (level ? vec3(0, 1, 0) : lean.x > lean.z ? vec3(1, 0, 0) : vec3(0, 0, 1));
    const vec3 up = level ? vec3(0, 0, 1) : vec3(0, 1, 0);
    // For a face towards -z this is +x, and for one towards +z it is -x, so neither shows its
    // picture mirrored.
    const vec3 right = glm::cross(axis, up);
    return {position, normal, {glm::dot(position, right), glm::dot(position, up)}, {glm::abs(right), edge}, {up, edge}};
}

// Each facet gets vertices of its own, which keeps its normal flat and its edges sharp. The
// triangles fan out from the first corner, (0, 1, 2) then (0, 2, 3), so the corners must go around
// a convex outline in order.
void addFacet(Mesh& mesh, const Points& corners, const vec3& normal, float edge = 0) {
    const std::size_t first = mesh.vertices.size();
    for (const vec3& corner : corners) mesh.vertices.push_back(flatVertex(corner, normal, edge));
    for (std::size_t index = 2; index < corners.size(); ++index)
        addTriangle(mesh, first, first + index - 1, first + index);
}

/// A facet that faces away from the centre.
void addOuterFacet(Mesh& mesh, const Points& corners) {
    // The first three corners must not lie on one line, or there is no normal to find. The sign
    // comes from comparing with a corner's direction from the origin, so the facet's plane must
    // not pass through the centre.
    const vec3 normal = glm::normalize(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
    addFacet(mesh, corners, glm::dot(normal, corners[0]) < 0 ? -normal : normal);
}

/// A side of the unit cube, `out` from its centre.
Points square(const vec3& normal, float out = 0.5F) {
    // Shifting the components gives a perpendicular only for a normal along an axis: (0, 1, 0)
    // gives a = (0.5, 0, 0) and b = (0, 0, -0.5). The corners go around in order, as addFacet
    // needs.
    const vec3 a = vec3(normal.y, normal.z, normal.x) / 2.F;
    const vec3 b = glm::cross(normal, a);
    const vec3 middle = normal * out;
    return {middle - a - b, middle + a - b, middle + a + b, middle - a + b};
}

/// Joins the vertices added last, which are `rows` rows of `columns`.
void joinGrid(Mesh& mesh, std::size_t rows, std::size_t columns) {
    // Call it straight after pushing the grid, before any other vertices, since the start is
    // counted back from the end.
    const std::size_t first = mesh.vertices.size() - rows * columns;
    for (std::size_t row = 1; row < rows; ++row) {
        for (std::size_t column = 1; column < columns; ++column) {
            const std::size_t corner = first + row * columns + column;
            // Two triangles for each cell. Their winding doesn't matter here, because addTriangle
            // settles it by the normals.
            addTriangle(mesh, corner, corner - 1, corner - columns);
            addTriangle(mesh, corner - 1, corner - columns - 1, corner - columns);
        }
    }
}

struct ProfilePoint {
    vec2 position;  ///< Radius and height.
    vec2 normal;
};
using Profile = std::vector<ProfilePoint>;

/// Turns a profile about y. The seam is at the back.
void addTurned(Mesh& mesh, const Profile& profile, int sides, float edge = 0) {
    for (const auto& [position, normal] : profile) {
        // One column more than there are sides: the last lies on the first but has a `place` of
        // 0.5 instead of -0.5, so that a picture does not run backwards across the closing strip.
        for (int side = 0; side <= sides; ++side) {
            const vec2 turn = onCircle(side, sides);
            const auto turned = [&turn](const vec2& point) {
                // Side 0 comes out at +z. Normals turn in the same way as positions.
                return vec3(-turn.y * point.x, point.y, turn.x * point.x);
            };
            const vec2 place{static_cast<float>(side) / static_cast<float>(sides) - 0.5F, position.y};
            // The unrolled width is pi times the mean of the x and z sizes: 3 by 1 gives 2 pi. It
            // has no ridge around the turn, so only `along` carries the edge.
            mesh.vertices.push_back({turned(position), turned(normal), place, {pi / 2, 0, pi / 2, 0}, {0, 1, 0, edge}});
        }
    }
    joinGrid(mesh, profile.size(), sides + 1);
}

/// A flat ring, or without a hole a disc, `out` from the centre along its normal.
void addRing(Mesh& mesh, const vec3& normal, float out, float hole, int sides) {
    // The rim is spanned by x and this axis, so the normal must lie along y or z.
    const vec3 second = normal.y == 0 ? vec3(0, 1, 0) : vec3(0, 0, 1);
    const auto rim = [&](int side, float radius) {
        const vec2 turn = onCircle(side, sides) * radius;
        return normal * out + vec3(turn.y, 0, 0) + second * turn.x;
    };
    if (hole == 0) {
        Points corners;
        for (int side = 0; side < sides; ++side) corners.push_back(rim(side, 0.5F));
        return addFacet(mesh, corners, normal);
    }
    // Two rows, the hole's rim and the outer one, each with its first point repeated at the end to
    // close the ring.
    for (const float radius : {hole, 0.5F}) {
        for (int side = 0; side <= sides; ++side) mesh.vertices.push_back(flatVertex(rim(side, radius), normal, 0));
    }
    joinGrid(mesh, 2, sides + 1);
}

/// Steps `from` to `to` of an ellipse of `steps`.
Profile arc(const vec2& center, const vec2& radii, int from, int to, int steps) {
    Profile profile;
    // Both ends are included, so 0 to 4 gives five points.
    for (int step = from; step <= to; ++step) {
        const vec2 turn = onCircle(step, steps);
        // Dividing by the radii gives the true normal of an ellipse. With radii (0.5, 0.25), the
        // turn (0.71, 0.71) gives (0.45, 0.89), steeper than the line from the centre.
        profile.push_back({center + turn * radii, glm::normalize(turn / radii)});
    }
    return profile;
}

// `facing` is 1 for a wall seen from outside and -1 for the inside of a hole.
Profile wall(float radius, float facing) { return {{{radius, -0.5F}, {facing, 0}}, {{radius, 0.5F}, {facing, 0}}}; }

// With -1 the normals point inwards, so addTriangle winds the sides to be seen from within, and
// their edges are marked as corners instead of ridges.
void addBox(Mesh& mesh, float facing) {
    for (const vec3& axis : {vec3(1, 0, 0), vec3(0, 1, 0), vec3(0, 0, 1)}) {
        for (const vec3& side : {axis, -axis}) addFacet(mesh, square(side), side * facing, facing);
    }
}

void addTube(Mesh& mesh, float hole, int sides) {
    addTurned(mesh, wall(0.5F, 1), sides, 1);
    if (hole > 0) addTurned(mesh, wall(hole, -1), sides, 1);
    for (const float up : {-1.F, 1.F}) addRing(mesh, {0, up, 0}, 0.5F, hole, sides);
}

void addCone(Mesh& mesh, int sides) {
    // The side goes in by 0.5 over a height of 1, so its normal is along (2, 1).
    const vec2 slope = glm::normalize(vec2(2, 1));
    // The middle row lies on the same slope: at height 0.3 the radius is 0.5 * 0.2 = 0.1. It
    // confines to the top fifth the strip where one triangle of each pair collapses at the tip.
    addTurned(mesh, {{{0.5F, -0.5F}, slope}, {{0.1F, 0.3F}, slope}, {{0, 0.5F}, slope}}, sides);
    addRing(mesh, {0, -1, 0}, 0.5F, 0, sides);
}

void addCapsule(Mesh& mesh, int sides) {
    // Both arcs include their widest point, at heights -0.25 and 0.25, and joining those two rows
    // makes the straight wall. The caps are round when the shape is twice as tall as it is wide.
    // `sides` must be a multiple of 4 for them to meet the poles.
    Profile profile = arc({0, -0.25F}, {0.5F, 0.25F}, -sides / 4, 0, sides);
    for (const ProfilePoint& point : arc({0, 0.25F}, {0.5F, 0.25F}, 0, sides / 4, sides)) profile.push_back(point);
    addTurned(mesh, profile, sides);
}

void addGem(Mesh& mesh) {
    const auto corner = [](int step, float radius, float height) {
        const vec2 turn = onCircle(step, 12) * radius;
        return vec3(turn.x, height, turn.y);
    };
    // The girdle's six corners are the even steps and the crown's six the odd ones between them.
    // Each pass adds four facets, 24 in all; steps beyond 12 wrap around to the first corners.
    for (int step = 0; step < 12; step += 2) {
        const vec3 left = corner(step, 0.5F, 0.05F), right = corner(step + 2, 0.5F, 0.05F);
        const vec3 crown = corner(step + 1, 0.3F, 0.3F), next = corner(step + 3, 0.3F, 0.3F);
        addOuterFacet(mesh, {left, right, {0, -0.5F, 0}});
        addOuterFacet(mesh, {left, right, crown});
        addOuterFacet(mesh, {crown, next, right});
        addOuterFacet(mesh, {crown, next, {0, 0.5F, 0}});
    }
}

void addRock(Mesh& mesh, int variant) {
    constexpr int sides = 7;
    constexpr int rows = 6;
    Points corners;
    vec3 low(1), high(-1);
    for (int row = 0; row < rows; ++row) {
        // Runs from a quarter turn below the horizon to a quarter above: -5, -3, -1, 1, 3 and 5
        // twentieths. x is the row's radius and y its height.
        const vec2 level = onCircle(2 * row - (rows - 1), 4 * (rows - 1));
        const bool pole = row == 0 || row == rows - 1;
        for (int side = 0; side < sides; ++side) {
            // All corners of a pole share one number and so one jolt, which keeps them together at
            // a single point.
            const int number = row * sides + (pole ? 0 : side);
            // Adding the row shifts each row by half a side against the one below, so the facets
            // interlock; the variant turns the whole rock as well.
            const vec2 turn = onCircle(2 * side + row + 3 * variant, 2 * sides) * level.x;
            const vec3 jolt(scatter(variant, number, 0), scatter(variant, number, 1), scatter(variant, number, 2));
            corners.push_back(vec3(turn.x, level.y, turn.y) + (jolt - 0.5F) * vec3(0.36F, 0.26F, 0.36F));
            low = glm::min(low, corners.back());
            high = glm::max(high, corners.back());
        }
    }
    const auto at = [&](int row, int side) {
        // Stretches the jolted corners to fill the cube from -0.5 to 0.5 exactly on each axis. The
        // remainder lets side 7 close the row at side 0.
        return (corners[row * sides + side % sides] - low) / (high - low) - 0.5F;
    };
    for (int row = 0; row + 1 < rows; ++row) {
        for (int side = 0; side < sides; ++side) {
            // At the bottom pole this triangle, and at the top pole the next one, would have two
            // corners in one point and no normal, so they are left out. 56 facets remain.
            if (row > 0) addOuterFacet(mesh, {at(row, side), at(row, side + 1), at(row + 1, side)});
            if (row + 2 < rows) addOuterFacet(mesh, {at(row + 1, side), at(row + 1, side + 1), at(row, side + 1)});
        }
    }
}

void addWedge(Mesh& mesh) {
    for (const vec3& side : {vec3(0, -1, 0), vec3(0, 0, 1)}) addFacet(mesh, square(side), side, 1);
    for (const float x : {-0.5F, 0.5F}) {
        addFacet(mesh, {{x, -0.5F, -0.5F}, {x, -0.5F, 0.5F}, {x, 0.5F, 0.5F}}, {2 * x, 0, 0}, 1);
    }
    const Points slope{{-0.5F, -0.5F, -0.5F}, {0.5F, -0.5F, -0.5F}, {0.5F, 0.5F, 0.5F}, {-0.5F, 0.5F, 0.5F}};
    // The true normal is along (0, 1, -1). Tipping it to 1.1 takes it past flatVertex's margin of
    // 1.01, so the slope is mapped as a level face, with z as its up.
    addFacet(mesh, slope, glm::normalize(vec3(0, 1.1F, -1)), 1);
}

void addPyramid(Mesh& mesh) {
    const Points base = square({0, -1, 0});
    addFacet(mesh, base, {0, -1, 0}, 1);
    // Neighbours in `base` share an edge, and the remainder joins the last corner to the first.
    for (int side = 0; side < 4; ++side) addOuterFacet(mesh, {base[side], base[(side + 1) % 4], {0, 0.5F, 0}});
}

void addArch(Mesh& mesh, int sides) {
    for (const vec3& side : {vec3(-1, 0, 0), vec3(1, 0, 0), vec3(0, 1, 0)}) addFacet(mesh, square(side), side, 1);
    // Half an ellipse from (0.35, 0.08) over the top at 0.35 to (-0.35, 0.08). The two feet added
    // below extend it to the ground, so the first and last segments are the upright insides of the
    // legs.
    Profile opening = arc({0, 0.08F}, {0.35F, 0.27F}, 0, sides / 2, sides);
    opening.insert(opening.begin(), {{0.35F, -0.5F}, {1, 0}});
    opening.push_back({{-0.35F, -0.5F}, {-1, 0}});
    for (const float z : {-0.5F, 0.5F}) {
        const vec3 front{0, 0, 2 * z};
        for (const float x : {-1.F, 1.F}) {
            // A leg, from the opening's side to the outer edge over the full height.
            addFacet(mesh, {{0.35F * x, -0.5F, z}, {x / 2, -0.5F, z}, {x / 2, 0.5F, z}, {0.35F * x, 0.5F, z}}, front,
                     1);
        }
        // Fills the space between the curve and the top. It leaves out the segments at the feet,
        // which are upright and have no width to fill.
        for (std::size_t step = 2; step + 1 < opening.size(); ++step) {
            const vec2 a = opening[step - 1].position, b = opening[step].position;
            addFacet(mesh, {{a, z}, {b, z}, {b.x, 0.5F, z}, {a.x, 0.5F, z}}, front, 1);
        }
    }
    for (std::size_t step = 1; step < opening.size(); ++step) {
        const vec2 a = opening[step - 1].position, b = opening[step].position;
        // The profile's normals point into the stone, so the mean of a segment's two ends is
        // negated to face the opening.
        const vec2 inward = -glm::normalize(opening[step - 1].normal + opening[step].normal);
        addFacet(mesh, {{a, -0.5F}, {b, -0.5F}, {b, 0.5F}, {a, 0.5F}}, {inward, 0}, 1);
    }
}

void addFlat(Mesh& mesh, Shape shape, int sides) {
    // Two faces in the same plane, one for each side, since a face counts only from its front.
    for (const vec3& side : {vec3(0, 0, -1), vec3(0, 0, 1)}) {
        if (shape == Shape::Quad) {
            addFacet(mesh, square(side, 0), side);
        } else {
            addRing(mesh, side, 0, shape == Shape::Ring ? holeRadius : 0, sides);
        }
    }
}

Mesh build(Shape shape, int variant, Detail detail) {
    // 8, 16 or 32. Flat shapes take twice as many, as their outline is all there is to see.
    const int sides = 8 << static_cast<int>(detail);
    Mesh mesh;
    switch (shape) {
        case Shape::Box: addBox(mesh, 1); break;
        case Shape::Room: addBox(mesh, -1); break;
        case Shape::Sphere: addTurned(mesh, arc({}, vec2(0.5F), -sides / 4, sides / 4, sides), sides); break;
        case Shape::Cylinder: addTube(mesh, 0, sides); break;
        case Shape::Tube: addTube(mesh, holeRadius, sides); break;
        case Shape::Cone: addCone(mesh, sides); break;
        case Shape::Capsule: addCapsule(mesh, sides); break;
        case Shape::Torus:
            // Step 0 and the last step coincide, which closes the profile. The ring spans radii
            // 0.4 to 0.5 and up to the full height, so it looks round in section when the shape is
            // about a tenth as high as it is wide.
            addTurned(mesh, arc({0.45F, 0}, {0.05F, 0.5F}, 0, sides / 4 + 2, sides / 4 + 2), sides);
            break;
        case Shape::Gem: addGem(mesh); break;
        case Shape::Rock: addRock(mesh, variant); break;
        case Shape::Wedge: addWedge(mesh); break;
        case Shape::Pyramid: addPyramid(mesh); break;
        case Shape::Arch: addArch(mesh, sides); break;
        case Shape::Quad:
        case Shape::Disc:
        case Shape::Ring: addFlat(mesh, shape, 2 * sides); break;
    }
    return mesh;
}

// Lists the shapes whose building does not use `sides`; meshOf keeps one mesh for all details of
// these. A shape that starts to depend on the detail must leave this list.
bool isFaceted(Shape shape) {
    constexpr std::array faceted{Shape::Box,  Shape::Room,  Shape::Quad,   Shape::Gem,
                                 Shape::Rock, Shape::Wedge, Shape::Pyramid};
    return std::ranges::find(faceted, shape) != faceted.end();
}

}  // namespace

std::optional<double> Mesh::hit(const Vec3& origin, const Vec3& step) const {
    std::optional<double> nearest;
    for (std::size_t index = 0; index < indices.size(); index += 3) {
        // Corners are taken relative to the origin, so the ray passes through zero in the tests
        // below.
        const auto corner = [&](std::size_t which) { return Vec3(vertices[indices[index + which]].position) - origin; };
        const Vec3 a = corner(0), b = corner(1), c = corner(2);
        const auto outside = [&step](const Vec3& from, const Vec3& to) {
            return glm::dot(glm::cross(from, to), step) > 0;
        };
        const Vec3 normal = glm::cross(b - a, c - a);
        const double approach = glm::dot(normal, step);
        // Skips faces seen from behind or edge-on, which also keeps the division below from
        // meeting zero. A ray exactly through an edge counts as inside, so none slips between two
        // neighbours.
        if (approach >= 0 || outside(a, b) || outside(b, c) || outside(c, a)) continue;
        // Counted in steps, so `step` need not have length 1. From (0, 0, -2) with a step of (0,
        // 0, 0.5), a box's face at z = -0.5 is 3 away.
        const double distance = glm::dot(normal, a) / approach;
        if (distance >= 0 && (!nearest || distance < *nearest)) nearest = distance;
    }
    return nearest;
}

const Mesh& meshOf(Shape shape, int variant, Detail detail) {
    static std::array<std::array<Mesh, rockVariants>, shapeNames.size()> made;
    // The second index means the variant for rocks and the detail for the rest, so a rock's
    // variant must be below rockVariants, and that must not fall below the number of details.
    const int form = shape == Shape::Rock ? variant : isFaceted(shape) ? 0 : static_cast<int>(detail);
    Mesh& mesh = made[static_cast<std::size_t>(shape)][form];
    // An empty mesh marks one not built yet. Built ones stay in place, so returned references
    // remain valid.
    if (mesh.vertices.empty()) mesh = build(shape, variant, detail);
    return mesh;
}

}  // namespace quendral
