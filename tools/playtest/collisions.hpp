// Notes the opaque shapes that the eye passes through or stands in.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/camera.hpp"

namespace quendral {

class Renderer;

class CollisionWatch {
public:
    void afterFrame();
    /// One line for each shape since the last call.
    std::vector<std::string> take();

private:
    void gatherNearby(const Camera& camera);
    void note(Renderer& renderer, const char* how);

    std::optional<Vec3> eye_;
    Vec3 gatheredAt_{};
    int framesSinceGathering_ = 0;
    std::vector<Ref<Renderer>> nearby_;
    std::vector<Ref<Renderer>> noted_;
    std::vector<std::string> lines_;
};

}  // namespace quendral
