// Tells when the view first comes to rest at a viewpoint.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "platform/scene/math.hpp"

namespace quendral {

struct Place {
    std::string scene;
    std::string viewpoint;
};

class FirstRests {
public:
    /// Call once a frame. Where the view is, in the frame in which it has first been at rest there.
    std::optional<Place> afterFrame();
    /// Where the view is, if it rests there now and has not rested there before; it counts as its first rest.
    std::optional<Place> now();
    std::size_t count() const { return visited_.size(); }

private:
    bool viewIsResting();  ///< The view has turned no further since the last frame.

    std::set<std::pair<std::string, std::string>> visited_;
    int quietFrames_ = 0;
    Vec3 lastForward_{};
};

}  // namespace quendral
