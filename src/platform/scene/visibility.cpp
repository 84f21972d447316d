/*
 * Tells watched components when their object enters the view of some camera or leaves the last
 * one. watchVisibility() measures the object and its descendants once and adds an entry to a list
 * held by the engine. tellVisibility() drops entries whose component is gone, then compares each
 * fresh answer with the stored one and calls a hook only on a change.
 */
#include "platform/scene/visibility.hpp"

#include <algorithm>

#include "platform/drawing/renderer.hpp"
#include "platform/physics/volume.hpp"
#include "platform/scene/camera.hpp"
#include "platform/scene/engine.hpp"

namespace quendral {

namespace {

/// Its shapes are measured once, as a sphere about its object, so that a check costs little.
struct Watcher {
    Ref<Component> component;
    double radius = 0;
    // Empty until the first check. An empty optional equals neither true nor false, so that check
    // always counts as a change.
    std::optional<bool> visible;
};

struct Watchers : System {
    std::vector<Watcher> all;
};

// `from` stays the watched object's position all the way down: a child's box centred 3 away with
// radius 1 gives a reach of 4.
double reachOfShapes(const Object& object, const Vec3& from) {
    double reach = 0;
    if (const Renderer* renderer = object.find<Renderer>()) {
        const Bounds bounds = renderer->bounds();
        const Volume box = Volume::box(object, bounds.center, bounds.size);
        reach = glm::distance(box.center, from) + box.radius;
    }
    for (const Object* child : object.children()) reach = std::max(reach, reachOfShapes(*child, from));
    return reach;
}

bool isInView(const Object& object, double radius) {
    return object.activeInHierarchy() && std::ranges::any_of(Camera::roster(), [&](const Camera* camera) {
               return camera->cullingMask.has(object.layer) && camera->sees(object.position(), radius);
           });
}

}  // namespace

void watchVisibility(Component& component) {
    const Object& object = component.object();
    engine().system<Watchers>().all.push_back({component, reachOfShapes(object, object.position())});
}

void tellVisibility() {
    std::vector<Watcher>& watchers = engine().system<Watchers>().all;
    std::erase_if(watchers, [](const Watcher& watcher) { return !watcher.component; });
    // By index, because a hook may bring new watchers.
    for (std::size_t i = 0; i < watchers.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Component& component = *watchers[i].component;
        const bool visible = isInView(component.object(), watchers[i].radius);
        // The new answer is stored before the hook runs, since the hook may grow the list and move
        // its entries.
        if (std::exchange(watchers[i].visible, visible) == visible) continue;
        if (visible) {
            component.onBecameVisible();
        } else {
            component.onBecameInvisible();
        }
    }
}

}  // namespace quendral
