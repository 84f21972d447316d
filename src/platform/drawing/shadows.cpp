// Finds the floor under each thing.
#include "platform/drawing/shadows.hpp"

#include <algorithm>
#include <glm/ext/quaternion_common.hpp>
#include <optional>

namespace quendral {

namespace {

constexpr double leastFloorWidth = 8;
constexpr double farthestShadow = 110;
constexpr double mostCasterWidth = 24;

struct Floor {
    WorldBox box;
    double height;
    bool round;

    // The point must lie on the floor with the radius to spare. On a floor 10 wide with a radius
    // of 1, a point 3 from the middle gives 0.8 and is carried; one at 4.5 gives 1.1 and is not.
    bool carries(const Vec3& point, double radius) const {
        const Vec3 local = glm::conjugate(box.rotation) * (point - box.center);
        const Vec2 out = (glm::abs(Vec2(local.x, local.z)) + radius) / Vec2(box.size.x, box.size.z) * 2.0;
        return (round ? glm::length(out) : std::max(out.x, out.y)) <= 1;
    }
};

// Allows a tilt of about 0.8 degrees; turning about the vertical does not matter.
bool isUpright(const WorldBox& box) { return (box.rotation * Vec3(0, 1, 0)).y > 0.9999; }

std::optional<Shadow> shadowOf(const WorldBox& box, const std::vector<Floor>& floors, double distance) {
    const double width = std::max(box.size.x, box.size.z);
    if (box.size.y < 0.8 || width < 0.3 || width > mostCasterWidth || !isUpright(box)) return {};
    // A thing 1 wide and 2 high gets a margin of 1.35, so its patch is 2.55 wide. Low things get
    // less, and none gets more than 7.
    const double margin = std::min({0.6 + 0.75 * width, 1.5 * box.size.y, 7.0});
    const double bottom = box.center.y - box.size.y / 2;
    std::optional<double> height;
    for (const Floor& floor : floors) {
        // The floor may lie from a quarter below the thing's bottom up to its middle. A thing is
        // never its own floor, as its top is at least 0.4 above its middle. The highest match
        // wins.
        const bool touches = floor.height > bottom - 0.25 && floor.height <= box.center.y + 0.01;
        if (touches && floor.carries(box.center, (width + margin) * 0.4))
            height = std::max(floor.height, height.value_or(floor.height));
    }
    if (!height) return {};
    // The patch is lifted off the floor, and more so with distance, so that the two do not flicker
    // through each other. Its strength stays at 0.55 for two thirds of the range and then fades to
    // 0.
    return Shadow{{box.center.x, *height + 0.015 + distance * 0.0004, box.center.z},
                  box.rotation * Vec3(box.size.x * 1.2 + margin, 0, 0),
                  box.rotation * Vec3(0, 0, box.size.z * 1.2 + margin),
                  0.55 * clamp01(3 * (1 - distance / farthestShadow))};
}

}  // namespace

bool isFloor(Shape shape, const WorldBox& box) {
    const double width = std::min(box.size.x, box.size.z);
    const bool slab = (shape == Shape::Box || shape == Shape::Cylinder) && box.size.y < width;
    return (slab || shape == Shape::Room) && width >= leastFloorWidth && isUpright(box);
}

std::vector<Shadow> shadowsOf(const std::vector<const Renderer*>& renderers, const Vec3& eye) {
    std::vector<Floor> floors;
    std::vector<WorldBox> casters;
    for (const Renderer* renderer : renderers) {
        if (renderer->surface().blend != Blend::Opaque || renderer->surface().glow > 0.5) continue;
        const WorldBox box = renderer->worldBox();
        const bool room = renderer->shape == Shape::Room;
        // One stands on the bottom of a room but on the top of a slab. Floors at or above the eye
        // are skipped.
        const double height = box.center.y + box.size.y / (room ? -2 : 2);
        if (height < eye.y && isFloor(renderer->shape, box))
            floors.push_back({box, height, renderer->shape == Shape::Cylinder});
        const bool solid = !room && !isFlat(renderer->shape) && renderer->shape != Shape::Arch;
        if (solid && glm::distance(box.center, eye) < farthestShadow) casters.push_back(box);
    }
    std::vector<Shadow> shadows;
    // Waits until all floors are known, since a thing may come before its floor in the list.
    for (const WorldBox& box : casters) {
        if (const auto shadow = shadowOf(box, floors, glm::distance(box.center, eye))) shadows.push_back(*shadow);
    }
    return shadows;
}

}  // namespace quendral
