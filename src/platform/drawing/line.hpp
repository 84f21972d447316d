// A ribbon through points that always faces the camera: a laser beam, a cable.
#pragma once

#include "platform/drawing/material.hpp"
#include "platform/drawing/roster.hpp"

namespace quendral {

class Line : public Rostered<Line> {
public:
    FIELD(std::vector<Vec3>, points, Vec3{0}, Vec3{0, 0, 1});  ///< In its object's frame, unless `worldSpace`.
    FIELD(bool, worldSpace);
    FIELD(double, width, 0.3);
    FIELD(Color, color, 1);
    FIELD(Ref<Material>, material);  ///< A glowing beam without one.
};

}  // namespace quendral
