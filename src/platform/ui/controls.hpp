// What the pointer meets on the canvases, and the events that it sends there.
#pragma once

#include <optional>

#include "platform/scene/object.hpp"

namespace quendral {

/// The topmost button, paging view or catching image at a point of the screen, or null.
/// A catching image within a button counts as that button.
Object* controlAt(const Vec2& point);

struct ScreenRect {
    Vec2 low{};
    Vec2 high{};
};

/// Where a button, paging view or image is; nothing unless it is active on a shown canvas.
std::optional<ScreenRect> screenRectOf(const Object& control);

/// The active buttons and paging views of the shown canvases, covered or not.
std::vector<Object*> shownControls();

/// The interface's turn in the frame, just after the input's.
void sendInterfaceEvents();

}  // namespace quendral
