#include "aim.hpp"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <map>
#include <set>

#include "failure.hpp"
#include "platform/drawing/renderer.hpp"
#include "platform/physics/pointer_events.hpp"
#include "platform/ui/canvas.hpp"
#include "rig.hpp"
#include "screen_area.hpp"

namespace quendral {

namespace {

constexpr double smallestTarget = 96;
/// Scenery this close in front of a collider is taken for the thing's own frame or casing.
constexpr double casingDepth = 1;
/// Of a marker's glow, the part that shows plainly; its soft rim fades into what lies behind it.
constexpr double innerGlow = 0.6;

/// Counts what gets in the way, to name the worst.
class Obstacles {
public:
    /// Returns false, as the test of a point that has an obstacle does.
    bool add(const Object* object) {
        if (object) ++counts_[object];
        return false;
    }
    const Object* commonest() const {
        const auto most = std::ranges::max_element(counts_, {}, [](const auto& entry) { return entry.second; });
        return most == counts_.end() ? nullptr : most->first;
    }

private:
    std::map<const Object*, int> counts_;
};

std::optional<Aim> refuseSize(const ScreenRect& area) {
    const double side = std::max(area.high.x - area.low.x, area.high.y - area.low.y);
    // The margin is for a control of just the smallest size, whose corners have been through the camera.
    if (side >= smallestTarget - 1e-3) return {};
    return Aim{Aim::TooSmall,
               fmt::format("too small: {} px on screen, of {} needed", std::floor(side), smallestTarget)};
}

Aim refuseInactive(const Object& target) {
    const Object* off = &target;
    while (off->activeSelf()) off = off->parent();
    return {Aim::Inactive, off == &target ? "inactive" : "inactive, being under " + describe(*off)};
}

Aim refuseOutside(const Vec3& middle, const Camera& camera) {
    const auto pitch = [](const Vec3& direction) { return -glm::degrees(std::asin(glm::normalize(direction).y)); };
    const Object& eye = camera.object();
    const Vec2 half = glm::degrees(glm::atan(camera.halfView()));
    const auto range = yawRange();
    const std::string limits =
        range ? fmt::format("may turn from {:.0f} to {:.0f}", range->low, range->high) : "is fixed";
    return {Aim::Outside,
            fmt::format("outside the view at yaw {:.0f} pitch {:.0f}; the view is at yaw {:.0f} (+-{:.0f}) pitch "
                        "{:.0f} (+-{:.0f}) and {}",
                        foldAngle(viewYaw() + turnTowards(middle)), pitch(middle - eye.position()), viewYaw(), half.x,
                        pitch(eye.forward()), half.y, limits)};
}

Aim aimAtControl(const Object& control) {
    const auto whole = screenRectOf(control);
    if (!whole) return {Aim::SwitchedOff, "not a control on a canvas that is shown"};
    const auto area = cutToScreen(*whole);
    if (!area) return {Aim::Outside, fmt::format("off the screen at {:.0f}, {:.0f}", whole->low.x, whole->low.y)};
    if (auto small = refuseSize(*area)) return *small;

    Obstacles covers;
    const std::vector<Vec2> points = safestPoints(*area, [&](Vec2 point) {
        const Object* top = controlAt(point);
        return (top && (top->isWithin(control) || control.isWithin(*top))) || covers.add(top);
    });
    if (!points.empty()) return {.outcome = Aim::Found, .point = points.front()};
    if (const Object* cover = covers.commonest()) return {Aim::Covered, "covered by the control " + cover->name};
    return {Aim::Untouchable, "takes no touches"};
}

const Object* interfaceAt(Vec2 point, const std::vector<Panel>& panels) {
    if (const Object* control = controlAt(point)) return control;
    if (const Object* panel = panelAt(point, panels)) return panel;
    const std::optional<RayHit> hit = pointerHit(point);
    return hit && hit->object->name == blockerName ? hit->object : nullptr;
}

/// Whether anything of the object, or of what it is part of, is drawn.
bool drawsSomething(const Object& object) {
    return std::ranges::any_of(Renderer::roster(),
                               [&object](const Renderer* shape) { return shape->object().isWithin(object); });
}

/// What a player sees of a thing: its own shapes, or for a collider that draws nothing, such as the one over a
/// socket, the nearest thing around it that draws, as the socket's cup or the rock that the hole is in.
const Object* drawnWhole(const Object& target) {
    const Object* whole = &target;
    while (whole && !drawsSomething(*whole)) whole = whole->parent();
    return whole;
}

/// A marker is seen by its glow, which is blended and turned to the eye, so that a ray does not meet its quad: the ray
/// must pass through the inner part of the glow, with no opaque surface before the plane it is drawn in.
bool glowDrawnAt(const Object& marker, const Ray& ray, const std::optional<SceneryHit>& first) {
    const auto glow = std::ranges::find(marker.children(), std::string_view{"Glow"}, &Object::name);
    const Renderer* shape = glow == marker.children().end() ? nullptr : (*glow)->find<Renderer>();
    if (!shape || !shape->running()) return false;
    const WorldBox box = shape->worldBox();
    const double half = innerGlow * std::max(box.size.x, box.size.y) / 2;
    const double along = glm::dot(box.center - ray.origin, ray.direction);
    if (along <= 0 || glm::length(ray.origin + ray.direction * along - box.center) > half) return false;
    return !first || first->distance >= along;
}

/// Something of the thing is drawn where the ray meets its collider at that distance: one of its own shapes, of any
/// kind, with no opaque surface before it but its own, or the first opaque surface along the ray, if that belongs to
/// the thing and lies within its collider's reach. So what a shut lid covers is not seen, however near it lies.
bool drawnAt(const Object& target, const Object* whole, const Ray& ray, double distance,
             const std::optional<SceneryHit>& first) {
    if (target.find("Marker")) return glowDrawnAt(target, ray, first);
    if (!whole) return false;
    const bool firstIsOwn = first && first->renderer->object().isWithin(target);
    if (std::ranges::any_of(Renderer::roster(), [&](const Renderer* shape) {
            if (!shape->object().isWithin(target)) return false;
            const std::optional<double> own = shape->hit(ray);
            return own && (!first || firstIsOwn || *own <= first->distance);
        })) {
        return true;
    }
    const double reach = 2 * glm::length(target.get<Collider>().volume().halfSize);
    return first && first->distance <= distance + std::max(reach, casingDepth) &&
           first->renderer->object().isWithin(*whole);
}

Aim searchArea(const Object& target, const ScreenRect& area, const Camera& camera, LayerMask layers, bool onlyDrawn) {
    Obstacles covers;
    bool underInterface = false;
    // The panels hide the world; what lies on the interface is drawn among them.
    const std::vector<Panel> shown = canvasOf(target) ? std::vector<Panel>{} : panels();
    const std::vector<Vec2> points = safestPoints(area, [&](Vec2 point) {
        const std::optional<RayHit> hit = raycast(camera.rayThrough(point), layers);
        const Object* interface = hit && target.name != blockerName ? interfaceAt(point, shown) : nullptr;
        underInterface = underInterface || interface;
        if (interface) return covers.add(interface);
        return hit && (hit->object == &target || covers.add(hit->object));
    });
    if (points.empty()) {
        const Object* cover = covers.commonest();
        if (!cover) return {Aim::Outside, "no ray through the screen meets its collider"};
        return {Aim::Covered, "covered by " + describe(*cover), {}, underInterface};
    }

    Obstacles scenery;
    const Renderer* hider = nullptr;
    const Object* whole = onlyDrawn ? drawnWhole(target) : nullptr;
    for (const Vec2& point : points) {
        const Ray ray = camera.rayThrough(point);
        const double distance = raycast(ray, layers)->distance;
        const double casing = distance - casingDepth;
        // What hid the last point mostly hides this one too, which spares a search through all the scenery.
        if (!hider || hider->hit(ray).value_or(casing) >= casing) {
            const std::optional<SceneryHit> seen = sceneryAlong(ray, camera.cullingMask);
            if (!seen || seen->renderer->object().isWithin(target) || seen->distance > casing) {
                if (!onlyDrawn || drawnAt(target, whole, ray, distance, seen)) {
                    return {.outcome = Aim::Found, .point = point};
                }
                continue;
            }
            hider = seen->renderer;
        }
        scenery.add(&hider->object());
    }
    const Object* hiding = scenery.commonest();
    return {Aim::Hidden,
            hiding ? "hidden behind " + describe(*hiding) : "nothing of it is drawn where it can be touched",
            {},
            underInterface};
}

Aim aimAtCollider(const Collider& collider, bool onlyDrawn) {
    const Object& target = collider.object();
    const Camera* camera = viewCamera();
    if (!camera) return {Aim::SwitchedOff, "the scene has no main camera"};
    if (!collider.enabled()) return {Aim::SwitchedOff, "its collider is off"};
    if (collider.trigger && !collider.catchesRays) return {Aim::Untouchable, "a trigger, which rays ignore"};
    const LayerMask layers = tapLayers().has(target.layer) ? tapLayers() : camera->pointerMask;
    if (!layers.has(target.layer)) {
        return {Aim::SwitchedOff, fmt::format("on layer {}, which neither taps nor the pointer reach", target.layer)};
    }
    const Volume& volume = collider.volume();
    const Vec3 eye = camera->object().position();
    if (samePoint(volume.nearestPoint(eye), eye)) return {Aim::Outside, "the eye is inside its collider"};

    const auto whole = screenArea(volume, *camera);
    const auto area = whole ? cutToScreen(*whole) : std::nullopt;
    const std::optional<Aim> refusal = area ? refuseSize(*area) : refuseOutside(volume.center, *camera);
    Aim aim = refusal ? *refusal : searchArea(target, *area, *camera, layers, onlyDrawn);
    if (!area || area->low.x != whole->low.x || area->high.x != whole->high.x) aim.turningMayHelp = true;
    return aim;
}

}  // namespace

Aim aimAt(const Object& target, bool onlyDrawn) {
    if (!target.activeInHierarchy()) return refuseInactive(target);
    const Collider* collider = target.find<Collider>();
    if (collider && !target.find("Button")) return aimAtCollider(*collider, onlyDrawn);
    return canvasOf(target) ? aimAtControl(target) : Aim{Aim::Untouchable, "has no collider"};
}

Aim aimAfterTurning(const Object& target, bool onlyDrawn) {
    Aim aim = aimAt(target, onlyDrawn);
    const auto range = yawRange();
    if (aim.found() || !aim.turningMayHelp || !range) return aim;
    const Glance glance(range->nearest(viewYaw() + turnTowards(target)));
    return aimAt(target, onlyDrawn);
}

double turnTowards(const Object& target) { return turnTowards(target.get<Collider>().volume().center); }

std::vector<std::string> tappableNames(bool asSeen) {
    std::vector<Object*> candidates = shownControls();
    for (const Collider* collider : Collider::roster()) candidates.push_back(&collider->object());
    std::set<std::string> names;
    for (const Object* candidate : candidates) {
        const std::string& name = candidate->name;
        if (name.empty() || name == blockerName || names.contains(name)) continue;
        if ((asSeen ? aimAt(*candidate, true) : aimAfterTurning(*candidate)).found()) names.insert(name);
    }
    return {names.begin(), names.end()};
}

}  // namespace quendral
