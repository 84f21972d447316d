// Makes a scene's shaders, patterns and pictures while the view is at rest, so that no walk has to stop for them.
#pragma once

#include <string>
#include <vector>

#include "platform/drawing/renderer.hpp"

namespace quendral {

class Gpu;

class Rehearsal {
public:
    /// After each drawn frame. It leaves no mark on the picture.
    void advance(Gpu& gpu);

private:
    void takeOnScene(const Vec3& eye);

    std::string scene_;
    Vec3 eye_{};
    std::vector<Ref<Renderer>> waiting_;  ///< One for each material, the nearest last.
};

}  // namespace quendral
