#include "first_rest.hpp"

#include <algorithm>
#include <glm/trigonometric.hpp>

#include "platform/scene/scene.hpp"
#include "rig.hpp"

namespace quendral {

namespace {

/// A view that the game turns toward a look target has come to rest when it turns less than this in a frame.
constexpr double restingDegrees = 0.01;

}  // namespace

std::optional<Place> FirstRests::afterFrame() {
    Place place{scene().name(), viewpoint()};
    const std::pair key{place.scene, place.viewpoint};
    const bool resting = viewIsResting();
    quietFrames_ = !visited_.contains(key) && whatIsGoingOn().empty() && resting ? quietFrames_ + 1 : 0;
    if (quietFrames_ < settledFrames) return {};
    visited_.insert(key);
    quietFrames_ = 0;
    return place;
}

std::optional<Place> FirstRests::now() {
    Place place{scene().name(), viewpoint()};
    if (!whatIsGoingOn().empty() || !visited_.emplace(place.scene, place.viewpoint).second) return {};
    return place;
}

bool FirstRests::viewIsResting() {
    const Camera* camera = viewCamera();
    if (!camera) return true;
    // A save machine's slow turn goes on until a drag ends it; other views are taken as they are.
    const Vec3 forward = camera->object().forward();
    const double turn =
        glm::degrees(std::acos(std::clamp(glm::dot(forward, std::exchange(lastForward_, forward)), -1.0, 1.0)));
    return turn < restingDegrees || !rigFlag("lerpCamRotation");
}

}  // namespace quendral
