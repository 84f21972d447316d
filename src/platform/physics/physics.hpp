// Rays against the colliders, and the physics' share of the frame.
#pragma once

#include <optional>

#include "platform/physics/collider.hpp"

namespace quendral {

struct RayHit {
    Collider* collider;
    Object* object;
    Vec3 point;
    double distance;
};

/// The nearest enabled collider on those layers, at any distance. One that contains the origin is skipped.
std::optional<RayHit> raycast(const Ray& ray, LayerMask layers = {});

/// For the Engine, after the fixed-step hooks: moves the bodies, then tells of trigger overlaps.
void stepPhysics();

}  // namespace quendral
