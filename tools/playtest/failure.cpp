/*
 * Puts points and objects into words for messages, so that even a nameless object can be told by
 * its kind, its nearest named owner and its place.
 */
#include "failure.hpp"

#include "platform/drawing/renderer.hpp"

namespace quendral {

namespace {

std::string title(const Object& object) {
    if (!object.name.empty()) return object.name;
    const Renderer* renderer = object.find<Renderer>();
    const std::string_view kind = renderer ? shapeNames.at(static_cast<std::size_t>(renderer->shape)) : "object";
    // Passes over nameless owners, giving for example "a nameless object of Table"; with no named
    // owner the "of" is left out.
    const Object* owner = object.parent();
    while (owner && owner->name.empty()) owner = owner->parent();
    return fmt::format("a nameless {}{}", kind, owner ? " of " + owner->name : "");
}

}  // namespace

std::string describe(const Vec3& point) { return fmt::format("[{:.1f}, {:.1f}, {:.1f}]", point.x, point.y, point.z); }

std::string describe(const Object& object) { return title(object) + " at " + describe(object.position()); }

}  // namespace quendral
