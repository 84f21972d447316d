/*
 * Finds the nearest collider that a ray meets by trying each one on the roster, and runs the
 * physics step.
 */
#include "platform/physics/physics.hpp"

#include "platform/physics/body.hpp"
#include "platform/physics/overlaps.hpp"

namespace quendral {

std::optional<RayHit> raycast(const Ray& ray, LayerMask layers) {
    std::optional<RayHit> nearest;
    for (Collider* collider : Collider::roster()) {
        if ((collider->trigger && !collider->catchesRays) || !layers.has(collider->object().layer)) continue;
        const std::optional<double> distance = collider->volume().entry(ray);
        // On a tie the collider that comes first in the roster stays.
        if (!distance || (nearest && nearest->distance <= *distance)) continue;
        nearest = RayHit{collider, &collider->object(), ray.origin + ray.direction * *distance, *distance};
    }
    return nearest;
}

void stepPhysics() {
    // Bodies go first, so that overlaps are judged by the poses of this step.
    Body::moveAll();
    tellOverlaps();
}

}  // namespace quendral
