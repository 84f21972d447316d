/*
 * After each frame, the viewing camera's move since the frame before is tested against the shapes
 * around it. To spare testing the whole scene, afterFrame works from a list of near shapes, which
 * gatherNearby renews when the eye jumps, gets far from where the list was made or the list grows
 * old. Findings collect, one line a shape, until take hands them over.
 */
#include "collisions.hpp"

#include <algorithm>

#include "failure.hpp"
#include "platform/drawing/renderer.hpp"
#include "platform/physics/volume.hpp"
#include "platform/scene/scene.hpp"
#include "rig.hpp"

namespace quendral {

namespace {

constexpr double longestStep = 8;  // Anything longer is a teleport.
// The list reaches 24 and is renewed once the eye is over 16 from its middle, which leaves 8 to
// spare for shapes that move meanwhile.
constexpr double gatheringRadius = 3 * longestStep;
constexpr int gatheringFrames = 20;

Volume boxAround(const Renderer& renderer) {
    const Bounds bounds = renderer.bounds();
    return Volume::box(renderer.object(), bounds.center, bounds.size);
}

/// A cheap test that spares most shapes the exact ones.
bool mayBeWithin(const Renderer& renderer, const Vec3& point, double distance) {
    const WorldBox box = renderer.worldBox();
    return glm::distance(box.center, point) <= distance + glm::length(box.size) / 2;
}

// The two points must differ, since a zero vector has no direction; a hit beyond `to` does not
// count.
bool isCrossed(const Renderer& renderer, const Vec3& from, const Vec3& to) {
    const std::optional<double> distance = renderer.hit({from, glm::normalize(to - from)});
    return distance && *distance <= glm::distance(from, to);
}

// A hollow shape is open on some side, or shows no face to the outside.
bool encloses(const Renderer& renderer, const Vec3& point) {
    const Volume box = boxAround(renderer);
    if (!samePoint(box.nearestPoint(point), point)) return false;
    // Along each axis a ray comes in from either side, and both must meet a face before the point.
    // One open side is enough to fail.
    return std::ranges::all_of(box.axes, [&](const Vec3& axis) {
        const Vec3 away = axis * (2 * box.radius + 1);
        return isCrossed(renderer, point + away, point) && isCrossed(renderer, point - away, point);
    });
}

}  // namespace

void CollisionWatch::afterFrame() {
    ++framesSinceGathering_;
    const Camera* camera = viewCamera();
    if (!camera) return;
    const Vec3 now = camera->object().position();
    // Stored before the returns below, as the next frame measures from it and gatherNearby and
    // note read it.
    const std::optional<Vec3> before = std::exchange(eye_, now);
    if (before && samePoint(*before, now)) return;

    const bool walked = before && glm::distance(*before, now) <= longestStep;
    if (!walked || framesSinceGathering_ > gatheringFrames ||
        glm::distance(gatheredAt_, now) > gatheringRadius - longestStep) {
        gatherNearby(*camera);
    }
    for (const Ref<Renderer>& renderer : nearby_) {
        // A gathered shape may since have been destroyed, stopped or made see-through, so this is
        // asked every frame.
        if (!renderer || !renderer->running() || renderer->surface().blend != Blend::Opaque) continue;
        if (!mayBeWithin(*renderer, now, walked ? glm::distance(*before, now) : 0)) continue;
        if (walked && isCrossed(*renderer, *before, now)) {
            note(*renderer, "passed through");
        } else if (encloses(*renderer, now)) {
            note(*renderer, "stood in");
        }
    }
}

void CollisionWatch::gatherNearby(const Camera& camera) {
    gatheredAt_ = *eye_;
    framesSinceGathering_ = 0;
    nearby_.clear();
    for (Renderer* renderer : Renderer::roster()) {
        if (!mayBeWithin(*renderer, gatheredAt_, gatheringRadius)) continue;
        const Object& object = renderer->object();
        if (!camera.cullingMask.has(object.layer) || object.isWithin(camera.object())) continue;
        // The sphere in mayBeWithin overstates long, thin shapes; the distance to the box settles
        // it.
        const Vec3 nearest = boxAround(*renderer).nearestPoint(gatheredAt_);
        if (glm::distance(nearest, gatheredAt_) <= gatheringRadius) nearby_.emplace_back(renderer);
    }
}

void CollisionWatch::note(Renderer& renderer, const char* how) {
    if (std::ranges::find(noted_, &renderer, &Ref<Renderer>::get) != noted_.end()) return;
    noted_.emplace_back(renderer);
    lines_.push_back(fmt::format("{} {}: eye at {}, scene {}, viewpoint {}", how, describe(renderer.object()),
                                 describe(*eye_), scene().name(), viewpoint()));
}

std::vector<std::string> CollisionWatch::take() {
    // Forgetting the shapes lets them be noted again from here on.
    noted_.clear();
    return std::exchange(lines_, {});
}

}  // namespace quendral
