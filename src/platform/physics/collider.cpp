/*
 * Settles a collider's form when it loads, enters it into its overlap group whenever it is
 * enabled, and supplies its place in the world on demand.
 */
#include "platform/physics/collider.hpp"

#include "platform/drawing/renderer.hpp"
#include "platform/physics/overlaps.hpp"
#include "platform/scene/classes.hpp"

namespace quendral {

REGISTER(Collider) {}

void Collider::onLoaded() {
    if (box != Vec3{} && sphere != 0) throw BadValue({}, "a Collider is a box or a sphere, not both");
    if (box.x < 0 || box.y < 0 || box.z < 0 || sphere < 0) throw BadValue({}, "a Collider's size cannot be negative");
    if (trigger && group.empty()) throw BadValue({}, "a trigger needs a group, or it overlaps nothing");
    if (box == Vec3{} && sphere == 0) fitToRenderer();
}

void Collider::fitToRenderer() {
    const Renderer* renderer = object().find<Renderer>();
    if (!renderer) throw BadValue({}, "a Collider needs a box, a sphere, or a shape on its own object");
    const Bounds bounds = renderer->bounds();
    // Added to the given center, which thus acts as an offset from the drawn shape.
    center += bounds.center;
    // Only a sphere with equal sides stays one: bounds of (2, 2, 2) give a diameter of 2, while a
    // stretched (2, 3, 2) becomes a box.
    if (renderer->shape == Shape::Sphere && bounds.size == Vec3{bounds.size.x}) {
        sphere = bounds.size.x;
    } else {
        box = bounds.size;
    }
}

void Collider::onEnable() {
    Rostered::onEnable();
    // Needed at each enabling, because the group drops members that are off.
    if (!group.empty()) watchOverlaps(*this);
}

const Volume& Collider::volume() const {
    const unsigned pose = object().poseVersion();
    // The optional starts empty, so the first call always builds the volume; later ones rebuild it
    // only for a new pose version.
    if (volumePose_ != pose) {
        volume_ = sphere > 0 ? Volume::sphere(object(), center, sphere) : Volume::box(object(), center, box);
        volumePose_ = pose;
    }
    return volume_;
}

}  // namespace quendral
