/*
 * Keeps each canvas a child of its camera, scaled so that `width` local units span the view at
 * `planeDistance`, and shifts anchored objects when the canvas's size changes. `place` does all of
 * this; it runs at load, on enabling and in both updates, and writes only values that differ.
 */
#include "platform/ui/canvas.hpp"

#include <algorithm>
#include <tuple>

#include "platform/scene/camera.hpp"
#include "platform/scene/classes.hpp"

namespace quendral {
namespace {

void fitAnchors(const Object& parent, const Vec2& canvasSize) {
    for (Object* child : parent.children()) {
        // A nested canvas has a size of its own and fits its anchors in its own `place`.
        if (child->find<Canvas>()) continue;
        if (Anchor* anchor = child->find<Anchor>()) anchor->fit(canvasSize);
        fitAnchors(*child, canvasSize);
    }
}

}  // namespace

// Early, so that others find it in place.
REGISTER(Canvas) { type.order(-100); }
REGISTER(Anchor) {}

Vec2 Canvas::size() const { return {width, camera ? width / camera->aspect() : width}; }

bool Canvas::shown() const {
    return running() && camera && camera->running() && camera->cullingMask.has(object().layer) &&
           planeDistance <= camera->far;
}

void Canvas::place() {
    if (!camera) return;
    Object& self = object();
    Object& eye = camera->object();
    if (self.parent() != &eye) self.setParentKeepingLocalPose(&eye);

    // The camera's scale is divided out because a child inherits it. With halfView().x 0.5,
    // planeDistance 2 and width 1000, a local unit is 2 * 0.5 * 2 / 1000 = 0.002 world units.
    const Vec3 position = Vec3{0, 0, planeDistance} / eye.scale();
    const Vec3 scale = 2 * camera->halfView().x * planeDistance / width / eye.scale();
    if (self.localPosition() != position) self.setLocalPosition(position);
    if (self.localScale() != scale) self.setLocalScale(scale);
    if (self.localEuler() != Vec3{0}) self.setLocalEuler({});
    if (std::exchange(anchoredSize_, size()) != size()) fitAnchors(self, size());
}

void Canvas::onLoaded() {
    static long loaded = 0;
    loadRank_ = ++loaded;
    if (!camera && object().parent()) camera = findAbove<Camera>(*object().parent());
    if (!camera) throw BadValue({}, "the canvas '" + excerpt(name()) + "' has no camera");
    // Otherwise `place` would hang the canvas below its own descendant.
    if (camera->object().isWithin(object()))
        throw BadValue({}, "the canvas '" + excerpt(name()) + "' holds its own camera");
    if (width <= 0 || planeDistance <= 0) throw BadValue({}, "a canvas needs a positive width and planeDistance");
    place();
}

void Canvas::onEnable() {
    Rostered::onEnable();
    place();
}

void Anchor::fit(const Vec2& canvasSize) {
    // Only the difference from the last shift is added, so other movement is kept: with x = 1,
    // widening from 1080 to 1200 moves the object by 600 - 540 = 60.
    const Vec2 shift = Vec2{x, y} * canvasSize / 2.0;
    object().setLocalPosition(object().localPosition() + Vec3{shift - std::exchange(shift_, shift), 0});
}

Canvas* canvasOf(const Object& object) { return findAbove<Canvas>(object); }

bool continuesCanvas(const Object& child) { return child.activeSelf() && !child.find<Canvas>(); }

std::vector<Canvas*> shownCanvases() {
    std::vector<Canvas*> shown;
    std::ranges::copy_if(Canvas::roster(), std::back_inserter(shown), &Canvas::shown);
    const std::vector<Camera*> drawn = cameras();
    std::ranges::sort(shown, {}, [&](const Canvas* canvas) {
        return std::tuple{std::ranges::find(drawn, canvas->camera.get()), canvas->order, canvas->loadRank_};
    });
    return shown;
}

}  // namespace quendral
