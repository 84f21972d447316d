#include "first_rest.hpp"

#include "platform/scene/scene.hpp"
#include "rig.hpp"

namespace quendral {

std::optional<Place> FirstRests::afterFrame() {
    Place place{scene().name(), viewpoint()};
    const std::pair key{place.scene, place.viewpoint};
    quietFrames_ = !visited_.contains(key) && whatIsGoingOn().empty() ? quietFrames_ + 1 : 0;
    if (quietFrames_ < settledFrames) return {};
    visited_.insert(key);
    quietFrames_ = 0;
    return place;
}

}  // namespace quendral
