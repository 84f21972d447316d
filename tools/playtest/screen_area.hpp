// The part of the screen that a volume covers, and points within such a part.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/physics/volume.hpp"
#include "platform/scene/camera.hpp"
#include "platform/ui/controls.hpp"

namespace quendral {

/// May reach beyond the screen; nothing for a volume that lies behind the camera.
std::optional<ScreenRect> screenArea(const Volume& volume, const Camera& camera);
/// Nothing when none of it is on the screen.
std::optional<ScreenRect> cutToScreen(const ScreenRect& area);

/// An image of the interface that hides what lies behind it, such as the panel of a menu or a shade over the screen.
struct Panel {
    const Object* object;
    ScreenRect area;
    bool round;

    bool covers(Vec2 point) const;
};

/// The interface's images, shown and at least half opaque.
std::vector<Panel> panels();
/// One of them that lies over the point, or null.
const Object* panelAt(Vec2 point, const std::vector<Panel>& panels);

/// The points of a grid over the area that pass the test, those farthest from any that fail it first.
std::vector<Vec2> safestPoints(const ScreenRect& area, const std::function<bool(Vec2)>& passes);

}  // namespace quendral
