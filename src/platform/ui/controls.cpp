/*
 * Finds what lies under a screen point by sending a ray from the camera of each shown canvas,
 * topmost first, and testing it against the objects' rectangles. The first touch is turned into
 * button presses and paging drags. A Grip keeps what was grabbed from frame to frame, so later
 * phases reach the same controls even when the finger has left them.
 */
#include "platform/ui/controls.hpp"

#include <algorithm>
#include <cmath>

#include "platform/scene/camera.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/paging_view.hpp"

namespace quendral {
namespace {

/// What the finger went down on.
struct Grip : System {
    Ref<Button> button;
    Ref<PagingView> view;
    // In screen pixels; a drag is measured from here, not from the previous frame.
    Vec2 start{};
};

template <class T> T* findRunning(const Object& object) {
    T* component = object.find<T>();
    return component && component->running() ? component : nullptr;
}

/// The size of the area in which an object catches the pointer.
std::optional<Vec2> catchingSize(const Object& object) {
    if (const auto* view = findRunning<PagingView>(object)) return view->size;
    // A button without a size falls through to its image, which Button::onLoaded has made catch
    // the pointer.
    if (const auto* button = findRunning<Button>(object); button && button->size != Vec2{0}) return button->size;
    if (const auto* image = findRunning<Image>(object); image && image->catchesPointer) return image->extent();
    return std::nullopt;
}

/// Where a ray meets an object's plane, in its own units; not finite when it is flattened or edge-on.
Vec2 localPoint(const Object& object, const Ray& ray) {
    const Vec3 offset = ray.origin - object.position();
    const Vec3 met =
        offset - ray.direction * (glm::dot(offset, object.forward()) / glm::dot(ray.direction, object.forward()));
    return Vec2{glm::dot(met, object.right()), glm::dot(met, object.up())} / Vec2{object.scale()};
}

bool catches(const Object& object, const Ray& ray) {
    const auto size = catchingSize(object);
    if (!size) return false;
    // An edge-on or flattened object gives infinity or NaN here, and both fail the comparisons
    // below, so it catches nothing.
    const Vec2 point = glm::abs(localPoint(object, ray));
    return point.x <= size->x / 2 && point.y <= size->y / 2;
}

Object* topmostWithin(Object& object, const Ray& ray) {
    const bool caught = catches(object, ray);
    // What lies beside a paging view is not drawn, so a miss on the view rules out everything in
    // it.
    if (!caught && findRunning<PagingView>(object)) return nullptr;
    // Later children are drawn over earlier ones, and children over their parent, so the search
    // runs backwards and the object itself comes last.
    for (auto last = object.children().rbegin(); last != object.children().rend(); ++last) {
        Object& child = **last;
        if (!continuesCanvas(child)) continue;
        if (Object* found = topmostWithin(child, ray)) return found;
    }
    return caught ? &object : nullptr;
}

void collectControls(Object& object, std::vector<Object*>& controls) {
    if (findRunning<Button>(object) || findRunning<PagingView>(object)) controls.push_back(&object);
    for (Object* child : object.children()) {
        if (continuesCanvas(*child)) collectControls(*child, controls);
    }
}

void takeHold(Grip& grip, const Vec2& point) {
    const Object* control = controlAt(point);
    if (!control) return;
    grip.start = point;
    // Found from the control upwards, so a touch that starts on a button inside a view can still
    // become a drag.
    grip.view = findAbove<PagingView>(*control);
    grip.button = control->find<Button>();
    if (grip.button) grip.button->press();
}

void releaseButton(Grip& grip, bool clicked) {
    // The grip is emptied before the button's calls run, so they cannot be set off twice for one
    // touch.
    if (const Ref<Button> button = std::exchange(grip.button, {})) button->release(clicked);
}

void dragView(Grip& grip, const Vec2& point) {
    const Canvas* canvas = grip.view && grip.view->running() ? canvasOf(grip.view->object()) : nullptr;
    // With no view to drag, the button stays held: a finger that wanders and is lifted on it again
    // still clicks.
    if (!canvas || !canvas->shown()) return;
    const auto across = [&](Vec2 pixel) {
        // Both points are cast through the camera as it stands now, so a camera that moved since
        // the touch began adds nothing to the distance.
        return localPoint(grip.view->object(), canvas->camera->rayThrough(pixel)).x;
    };
    if (const double distance = across(point) - across(grip.start); std::isfinite(distance)) grip.view->drag(distance);
    // Once the touch has become a drag, the button gets its `up` but no click.
    releaseButton(grip, false);
}

void letGo(Grip& grip, bool clicked) {
    if (const Ref<PagingView> view = std::exchange(grip.view, {})) view->endDrag();
    releaseButton(grip, clicked);
}

}  // namespace

Object* controlAt(const Vec2& point) {
    std::vector<Canvas*> canvases = shownCanvases();
    std::ranges::reverse(canvases);
    for (Canvas* canvas : canvases) {
        const Vec4 view = canvas->camera->pixelRect();
        if (point.x < view.x || point.y < view.y || point.x > view.x + view.z || point.y > view.y + view.w) continue;
        // The camera may have changed since the last update, so the canvas is put in place before
        // the ray is cast.
        canvas->place();
        Object* found = topmostWithin(canvas->object(), canvas->camera->rayThrough(point));
        if (!found) continue;
        // A paging view inside a button answers for itself. Anything else goes to the nearest
        // button, even one that is not running, whose `press` then does nothing.
        const Button* button = found->find<PagingView>() ? nullptr : findAbove<Button>(*found);
        return button ? &button->object() : found;
    }
    return nullptr;
}

std::optional<ScreenRect> screenRectOf(const Object& control) {
    Canvas* canvas = canvasOf(control);
    if (!canvas || !canvas->shown()) return std::nullopt;
    auto size = catchingSize(control);
    // An image that does not catch the pointer still has a rectangle.
    if (const auto* image = findRunning<Image>(control); image && !size) size = image->extent();
    if (!size) return std::nullopt;

    canvas->place();
    // Starts inside out, so that the first corner sets both ends. All four corners are needed
    // because the object may be turned or tilted.
    ScreenRect rect{Vec2{HUGE_VAL}, Vec2{-HUGE_VAL}};
    for (const Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}}) {
        const Vec2 pixel{canvas->camera->toScreen(control.toWorld({corner * *size / 2.0, 0}))};
        rect = {glm::min(rect.low, pixel), glm::max(rect.high, pixel)};
    }
    return rect;
}

std::vector<Object*> shownControls() {
    std::vector<Object*> controls;
    for (Canvas* canvas : shownCanvases()) collectControls(canvas->object(), controls);
    return controls;
}

void sendInterfaceEvents() {
    if (input().touchCount() == 0) return;
    Grip& grip = engine().system<Grip>();
    const Touch touch = input().touch(0);
    switch (touch.phase) {
        case TouchPhase::Began: return takeHold(grip, touch.position);
        case TouchPhase::Moved: return dragView(grip, touch.position);
        case TouchPhase::Stationary: return;
        // For a click the same button must still be topmost under the finger; this is tested
        // before letGo empties the grip.
        case TouchPhase::Ended: return letGo(grip, grip.button && controlAt(touch.position) == &grip.button->object());
        case TouchPhase::Cancelled: return letGo(grip, false);
    }
}

}  // namespace quendral
