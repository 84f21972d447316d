#include "view_check.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "failure.hpp"
#include "platform/animation/animator.hpp"
#include "platform/drawing/renderer.hpp"
#include "platform/scene/camera.hpp"
#include "platform/scene/letters.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/language.hpp"
#include "rig.hpp"
#include "screen_area.hpp"
#include "sights.hpp"
#include "symbol_contrast.hpp"

namespace quendral {

namespace {

/// So long after a step has set nothing going, what it opened or turned has come to rest: a hatch that swings
/// on its own takes about this.
constexpr int stepOutcomeFrames = 60;
/// Nearer the eye than this, a shape is an item held in the inventory.
constexpr double heldDistance = 3;
/// Pixels by which a thing may pass the screen's edge, as a glow's soft rim does.
constexpr double edgeMargin = 4;
/// Points tried across the part of a thing that a control overlaps.
constexpr int probes = 7;
/// Of a marker's glow, the part that hides what lies behind it; its soft rim lets it show through.
constexpr double innerGlow = 0.6;

std::optional<ScreenRect> overlap(const ScreenRect& one, const ScreenRect& other) {
    const ScreenRect both{glm::max(one.low, other.low), glm::min(one.high, other.high)};
    if (both.low.x >= both.high.x || both.low.y >= both.high.y) return {};
    return both;
}

double smallestOf(const Sight& sight) {
    return sight.kind == SightKind::Tappable ? smallestTappable : smallestReadable;
}

/// The first control found over a part of the thing that the eye can see.
const Object* coveringControl(const Sight& sight, const Camera& camera, const std::vector<Object*>& controls) {
    if (!camera.sees(sight.volume.center, sight.volume.radius)) return nullptr;
    const auto whole = screenArea(sight.volume, camera);
    if (!whole) return nullptr;
    if (std::max(whole->high.x - whole->low.x, whole->high.y - whole->low.y) < smallestOf(sight)) return nullptr;
    const auto area = cutToScreen(*whole);
    if (!area) return nullptr;
    for (const Object* control : controls) {
        const auto rect = screenRectOf(*control);
        const auto both = rect ? overlap(*area, *rect) : std::nullopt;
        if (!both) continue;
        for (int row = 0; row < probes; ++row) {
            for (int column = 0; column < probes; ++column) {
                const Vec2 point = both->low + (both->high - both->low) * (Vec2{column, row} + 0.5) / double{probes};
                const Object* top = controlAt(point);
                if (top && sight.seen(camera.rayThrough(point))) return top;
            }
        }
    }
    return nullptr;
}

bool isMarker(const Sight& sight) {
    return sight.kind == SightKind::Tappable && sight.whole && sight.object->find("Marker");
}

/// Words, in either alphabet, not figures or symbols alone such as a gauge's numbers.
bool hasWords(const std::vector<std::string>& writings) {
    return std::ranges::any_of(writings, [](const std::string& text) {
        for (std::size_t at = 0; at < text.size();) {
            const Letter read = letterAt(text, at);
            at += read.length;
            const char32_t letter = read.point;
            if (((letter | 0x20) >= U'a' && (letter | 0x20) <= U'z') || (letter >= 0x400 && letter <= 0x4ff))
                return true;
        }
        return false;
    });
}

/// A marker that hangs before the lettering of a sign hides what the sign says, such as the arrow that tells where
/// the marker leads. Gives the first such marker.
const Object* markerOverSign(const Sight& sign, const Camera& camera, const std::vector<Sight>& sights) {
    if (isMarker(sign) || !hasWords(sign.writings)) return nullptr;
    const Volume& lettered = sign.whole ? *sign.whole : sign.volume;
    if (!camera.sees(lettered.center, lettered.radius)) return nullptr;
    const auto letters = screenArea(lettered, camera);
    if (!letters || std::max(letters->high.x - letters->low.x, letters->high.y - letters->low.y) < smallestReadable) {
        return nullptr;
    }
    const double signDistance = glm::length(lettered.center - camera.object().position());
    for (const Sight& marker : sights) {
        if (!isMarker(marker) || !camera.sees(marker.whole->center, marker.whole->radius)) continue;
        if (glm::length(marker.whole->center - camera.object().position()) >= signDistance) continue;
        const auto glow = screenArea(*marker.whole, camera);
        const auto both = glow ? overlap(*letters, *glow) : std::nullopt;
        if (!both) continue;
        // A glow's soft rim that brushes the edge of the lettering hides nothing: the marker must stand over it with
        // the inner part of its disc.
        const Vec2 middle = (both->low + both->high) / 2.0;
        const Vec2 centre = (glow->low + glow->high) / 2.0;
        const double radius = std::min(glow->high.x - glow->low.x, glow->high.y - glow->low.y) / 2;
        if (glm::length(middle - centre) > innerGlow * radius) continue;
        if (marker.seen(camera.rayThrough(middle))) return marker.object;
    }
    return nullptr;
}

/// A panel of the interface over the middle of the screen, which covers the view on purpose.
bool overlayIsOpen() {
    const Vec2 middle = input().screenSize() / 2.0;
    if (controlAt(middle)) return true;
    return std::ranges::any_of(Image::roster(), [&](const Image* image) {
        const Canvas* canvas = canvasOf(image->object());
        const auto area =
            canvas && canvas->shown() && image->tint().a > 0.05 ? screenRectOf(image->object()) : std::nullopt;
        return area && glm::all(glm::lessThan(area->low, middle)) && glm::all(glm::greaterThan(area->high, middle));
    });
}

/// The choice of a language is written in that language.
bool namesALanguage(const std::string& text) { return text == "English" || text == "Русский"; }

/// The eye meets something of it at one of a grid of points over that part of the screen.
bool seenWithin(const Sight& sight, const ScreenRect& area, const Camera& camera) {
    for (int row = 0; row < probes; ++row) {
        for (int column = 0; column < probes; ++column) {
            const Vec2 point = area.low + (area.high - area.low) * (Vec2{column, row} + 0.5) / double{probes};
            if (sight.seen(camera.rayThrough(point))) return true;
        }
    }
    return false;
}

/// Something of it can be seen on the screen: what a wall hides, or what lies outside the view, is not read.
bool inSight(const Sight& sight, const Camera& camera) {
    if (!camera.sees(sight.volume.center, sight.volume.radius)) return false;
    const auto whole = screenArea(sight.volume, camera);
    const auto shown = whole ? cutToScreen(*whole) : std::nullopt;
    return shown && seenWithin(sight, *shown, camera);
}

/// The screen's edge cuts off a part of a marker or sign of which some other part can be seen.
bool cutByTheEdge(const Sight& sight, const Camera& camera) {
    if (!sight.whole || !camera.sees(sight.whole->center, sight.whole->radius)) return false;
    const auto whole = screenArea(*sight.whole, camera);
    const auto shown = whole ? cutToScreen(*whole) : std::nullopt;
    if (!shown || std::max(whole->high.x - whole->low.x, whole->high.y - whole->low.y) < smallestOf(sight))
        return false;
    const Vec2 screen = input().screenSize();
    const Vec2 margin{edgeMargin};
    if (glm::all(glm::greaterThanEqual(whole->low, -margin)) &&
        glm::all(glm::lessThanEqual(whole->high, screen + margin)))
        return false;
    return seenWithin(sight, *shown, camera);
}

std::map<const Renderer*, std::string> placesOfShapes() {
    std::map<const Renderer*, std::string> places;
    const Camera* camera = viewCamera();
    if (!camera) return places;
    const Vec3 eye = camera->object().position();
    for (const Renderer* shape : Renderer::roster()) {
        if (!shape->running() || !camera->cullingMask.has(shape->object().layer)) continue;
        const WorldBox box = shape->worldBox();
        // What is held is shown this close before the eye, in its slot.
        if (glm::distance(box.center, eye) < heldDistance) continue;
        places.emplace(shape,
                       fmt::format("{:.2f} {:.2f} {:.2f} {:.3f} {:.3f} {:.3f} {:.3f}", box.center.x, box.center.y,
                                   box.center.z, box.rotation.x, box.rotation.y, box.rotation.z, box.rotation.w));
    }
    return places;
}
}  // namespace

void ViewCheck::check(const Place& place, bool arrival) {
    const Camera* camera = viewCamera();
    if (!camera) return;
    if (overlayIsOpen()) return;
    const std::vector<Object*> controls = shownControls();
    const std::string& language = interfaceLanguage();
    std::vector<Sight> sights = sightsOf(*camera);
    if (!arrival && place.viewpoint == viewpointBefore_) {
        // What the step has opened, swung or slid into view and has left there, as a drawer or a lid; what goes on
        // moving, as a wheel that turns, is scenery.
        for (const auto& [shape, now] : placesOfShapes()) {
            const auto before = shapesBefore_.find(shape);
            const auto lately = shapesLately_.find(shape);
            if (before != shapesBefore_.end() && before->second == now) continue;
            if (lately == shapesLately_.end() || lately->second != now) continue;
            sights.push_back({&shape->object(), SightKind::OpenedPart, boxOf(*shape), seenOn(*shape, *camera)});
        }
    }
    for (const Sight& sight : sights) {
        // After a step, only what it has brought or changed: the rest was judged where the view first came to rest.
        if (!arrival) {
            const auto before = before_.find(sight.object);
            if (before != before_.end() && before->second == stateOf(sight)) continue;
        }
        const Object* cover = coveringControl(sight, *camera, controls);
        const auto say = [&](const std::string& fault) {
            const std::string line = fmt::format("{} at {}: {} {} {}", place.scene, place.viewpoint, nameOf(sight.kind),
                                                 describe(*sight.object), fault);
            if (std::ranges::find(lines_, line) == lines_.end()) lines_.push_back(line);
        };
        if (cover) say("lies under the control " + cover->name);
        if (const Object* marker = arrival ? markerOverSign(sight, *camera, sights) : nullptr) {
            say("is hidden in part by the marker " + marker->name);
        }
        if (arrival && cutByTheEdge(sight, *camera)) say("is cut by the edge of the screen");
        if (sight.writings.empty() || !inSight(sight, *camera)) continue;
        for (const std::string& text : sight.writings) {
            if (foreignToLanguage(text, language) && !namesALanguage(text))
                say(fmt::format("is not written in {}: \"{}\"", language, text));
        }
    }
    if (arrival) {
        for (const std::string& fault : faintSymbols()) {
            const std::string line = fmt::format("{} at {}: {}", place.scene, place.viewpoint, fault);
            if (std::ranges::find(lines_, line) == lines_.end()) lines_.push_back(line);
        }
    }
}

void ViewCheck::rememberBeforeStep() {
    before_.clear();
    if (const Camera* camera = viewCamera()) {
        for (const Sight& sight : sightsOf(*camera)) before_.emplace(sight.object, stateOf(sight));
    }
    shapesBefore_ = placesOfShapes();
    viewpointBefore_ = viewpoint();
}

bool foreignToLanguage(std::string_view text, std::string_view language) {
    bool latin = false;
    bool cyrillic = false;
    // A word with a figure in it is a code, such as "B303", and numerals such as "IV" read the same in either language.
    bool figure = false;
    bool roman = true;
    const auto endWord = [&] {
        if (!figure && !roman) latin = true;
        figure = false;
        roman = true;
    };
    for (std::size_t at = 0; at < text.size();) {
        const Letter read = letterAt(text, at);
        at += read.length;
        const char32_t letter = read.point;
        if ((letter | 0x20) >= U'a' && (letter | 0x20) <= U'z') {
            roman = roman && std::u32string_view{U"IVXLCDM"}.find(letter) != std::u32string_view::npos;
        } else if (letter >= U'0' && letter <= U'9') {
            figure = true;
        } else if (letter >= 0x400 && letter <= 0x4ff) {
            cyrillic = true;
        } else {
            endWord();
        }
    }
    endWord();
    if (language == "Russian") return latin && !cyrillic;
    return cyrillic && !latin;
}

void ViewCheck::start() {
    if (const std::optional<Place> place = rests_.now()) check(*place, true);
}

void ViewCheck::afterFrame() {
    if (const std::optional<Place> place = rests_.afterFrame()) {
        check(*place, true);
        stepped_ = false;
        return;
    }
    // A touch that comes down starts a step, unless one is still waiting for its outcome; the touch that lifts
    // without a drag ends it, and the step is judged once everything it set going has come to rest.
    const Input& fingers = input();
    for (int i = 0; i < fingers.touchCount(); ++i) {
        const TouchPhase phase = fingers.touch(i).phase;
        if (phase == TouchPhase::Began && !stepped_ && !touched_) rememberBeforeStep();
        if (phase == TouchPhase::Began) touched_ = true;
        if (phase == TouchPhase::Ended) stepped_ = true;
        if (phase == TouchPhase::Cancelled) touched_ = false;
    }
    if (fingers.touchCount() == 0) touched_ = false;
    quietFrames_ = stepped_ && !touched_ && whatIsGoingOn().empty() && !anyAnimatorBusy() ? quietFrames_ + 1 : 0;
    if (quietFrames_ == stepOutcomeFrames - 1) shapesLately_ = placesOfShapes();
    if (quietFrames_ < stepOutcomeFrames) return;
    quietFrames_ = 0;
    stepped_ = false;
    check({scene().name(), viewpoint()}, false);
}

std::vector<std::string> ViewCheck::take() { return std::exchange(lines_, {}); }

}  // namespace quendral
