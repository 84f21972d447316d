// Tells when the view first comes to rest at a viewpoint.
#pragma once

#include <optional>
#include <set>
#include <string>

namespace quendral {

struct Place {
    std::string scene;
    std::string viewpoint;
};

class FirstRests {
public:
    /// Call once a frame. Where the view is, in the frame in which it has first been at rest there.
    std::optional<Place> afterFrame();
    std::size_t count() const { return visited_.size(); }

private:
    std::set<std::pair<std::string, std::string>> visited_;
    int quietFrames_ = 0;
};

}  // namespace quendral
