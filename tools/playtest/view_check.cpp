#include "view_check.hpp"

#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "failure.hpp"
#include "platform/animation/animator.hpp"
#include "platform/drawing/line.hpp"
#include "platform/drawing/particles.hpp"
#include "platform/drawing/renderer.hpp"
#include "platform/host/capture.hpp"
#include "platform/loading/texts.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/scene/camera.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/language.hpp"
#include "platform/ui/text.hpp"
#include "rig.hpp"
#include "screen_area.hpp"

namespace quendral {

namespace {

/// Scenery this close in front of a thing is taken for its own frame or plate.
constexpr double casingDepth = 1;
/// So long after a step has set nothing going, what it opened or turned has come to rest: a hatch that swings
/// on its own takes about this.
constexpr int stepOutcomeFrames = 60;
/// Nearer the eye than this, a shape is an item held in the inventory.
constexpr double heldDistance = 3;
/// Pixels by which a thing may pass the screen's edge, as a glow's soft rim does.
constexpr double edgeMargin = 4;
/// Points tried across the part of a thing that a control overlaps.
constexpr int probes = 7;
/// Smaller on the screen, in pixels of its longer side, a thing is only a speck of the scenery: a tap could not be
/// aimed at it, as the runner's own tap requires, and its writing could not be read.
constexpr double smallestTappable = 96;
constexpr double smallestReadable = 100;
/// Of a marker's glow, the part that hides what lies behind it; its soft rim lets it show through.
constexpr double innerGlow = 0.6;

/// Something that the player is meant to see or touch, and whether the eye meets it through a point of the screen.
struct Sight {
    const Object* object;
    const char* kind;
    Volume volume;
    std::function<bool(const Ray&)> seen;
    std::vector<std::string> writings{};  ///< What is written on it.
    /// What must not be cut by the edge of the screen where the view comes to rest: a marker's glow, the letters
    /// of a sign, a board's cells or a panel's control; nothing for other things.
    std::optional<Volume> whole{};
    std::string look{};  ///< What it shows, to tell whether a step has changed it.
};

/// A thing as a step may change it: where it is, how large, and what it shows.
std::string stateOf(const Sight& sight) {
    const Volume& at = sight.volume;
    return fmt::format("{:.2f} {:.2f} {:.2f} {:.2f} {:.2f} {:.2f} {} {}", at.center.x, at.center.y, at.center.z,
                       at.halfSize.x, at.halfSize.y, at.halfSize.z, fmt::join(sight.writings, "|"), sight.look);
}

void gatherWritings(const Value& picture, std::vector<std::string>& texts) {
    if (picture.is(Value::Kind::Text)) texts.push_back(picture.text());
    if (picture.is(Value::Kind::List)) {
        for (const Value& stroke : picture.list()) gatherWritings(stroke, texts);
    }
    if (!picture.is(Value::Kind::Map)) return;
    if (const Value* text = picture.find("text"); text && text->is(Value::Kind::Text)) texts.push_back(text->text());
    if (const Value* key = picture.find("wording"); key && key->is(Value::Kind::Text)) {
        texts.push_back(wording(key->text(), interfaceLanguage()));
    }
    if (const Value* strokes = picture.find("strokes")) gatherWritings(*strokes, texts);
}

std::vector<std::string> writingsOf(const Picture& picture) {
    std::vector<std::string> texts;
    gatherWritings(Codec<Picture>::show(picture), texts);
    return texts;
}

/// Nothing opaque stands more than the casing's depth before a surface at that distance.
bool clearUpTo(const Ray& ray, double distance, const Camera& camera) {
    const std::optional<SceneryHit> hit = sceneryAlong(ray, camera.cullingMask);
    return !hit || hit->distance > distance - casingDepth;
}

bool facesTheEye(const Object& object, const Camera& camera) {
    return camera.cullingMask.has(object.layer) && !canvasOf(object) &&
           glm::dot(object.position() - camera.object().position(), object.forward()) > 0;
}

/// A picture or lettering on the object's own plane, centred at a local point.
Volume flat(const Object& object, Vec2 centre, Vec2 size) {
    const Vec2 half = size * Vec2{object.scale()} / 2.0;
    Volume volume;
    volume.center = object.toWorld({centre, 0});
    volume.axes = {object.right(), object.up(), object.forward()};
    volume.halfSize = {std::abs(half.x), std::abs(half.y), 0};
    volume.radius = glm::length(half);
    return volume;
}

Volume boxOf(const Renderer& renderer) {
    const WorldBox box = renderer.worldBox();
    Volume volume;
    volume.center = box.center;
    volume.axes = {box.rotation * Vec3{1, 0, 0}, box.rotation * Vec3{0, 1, 0}, box.rotation * Vec3{0, 0, 1}};
    volume.halfSize = box.size / 2.0;
    volume.radius = glm::length(volume.halfSize);
    return volume;
}

std::function<bool(const Ray&)> seenOn(const Renderer& renderer, const Camera& camera) {
    return [&camera, &renderer](const Ray& ray) {
        const std::optional<double> own = renderer.hit(ray);
        return own && clearUpTo(ray, *own, camera);
    };
}

std::function<bool(const Ray&)> seenOnPlane(const Volume& volume, const Camera& camera);

/// The plate that writing stands on: its parent's shape, where that is not much larger than the writing itself. A
/// control over a corner of the plate covers the sign as much as one over its letters.
const Renderer* boardOf(const Object& writing, const Volume& inked) {
    const Object* parent = writing.parent();
    const Renderer* board = parent ? parent->find<Renderer>() : nullptr;
    if (!board || !board->running()) return nullptr;
    const Vec3 box = board->worldBox().size;
    std::array<double, 3> size{box.x, box.y, box.z};
    std::ranges::sort(size, std::greater{});
    const double inkedArea = 4 * inked.halfSize.x * inked.halfSize.y;
    return size[0] * size[1] <= 4 * inkedArea + 1 ? board : nullptr;
}

/// Seen on its plate, if it has one, or else on its own plane.
void addWriting(std::vector<Sight>& sights, const Object& object, const char* kind, const Volume& inked,
                std::vector<std::string> writings, const Camera& camera, std::string look) {
    const Renderer* board = boardOf(object, inked);
    const Volume volume = board ? boxOf(*board) : inked;
    sights.push_back({&object, kind, volume, board ? seenOn(*board, camera) : seenOnPlane(inked, camera),
                      std::move(writings), inked, std::move(look)});
}

std::function<bool(const Ray&)> seenOnPlane(const Volume& volume, const Camera& camera) {
    return [&camera, volume](const Ray& ray) {
        const double facing = glm::dot(ray.direction, volume.axes[2]);
        if (std::abs(facing) < 1e-9) return false;
        const double distance = glm::dot(volume.center - ray.origin, volume.axes[2]) / facing;
        const Vec3 local = ray.origin + ray.direction * distance - volume.center;
        const bool within = std::abs(glm::dot(local, volume.axes[0])) <= volume.halfSize.x &&
                            std::abs(glm::dot(local, volume.axes[1])) <= volume.halfSize.y;
        return distance > 0 && within && clearUpTo(ray, distance, camera);
    };
}

Vec2 textCentre(const Text& text, const Vec2& inked) {
    // The box's middle is the object's; alignment moves the lines within it, with y up.
    const Vec2 room = glm::max(text.size - inked, Vec2{0});
    return {(text.align.x - 0.5) * room.x, (0.5 - text.align.y) * room.y};
}

/// It glows like a screen and shows something: a sign, a symbol or a state in colours, not a backdrop.
bool isScreen(const Surface& surface) {
    if (surface.glow < 0.8 || surface.blend != Blend::Opaque) return false;
    const Value picture = Codec<Picture>::show(surface.picture);
    if (!picture.is(Value::Kind::Map)) return true;
    constexpr std::string_view drawn[]{"strokes", "text", "wording", "polygon", "rect", "circle", "line", "glow"};
    return std::ranges::any_of(drawn, [&](std::string_view key) { return picture.find(key) != nullptr; });
}

bool hasShape(const Object& object) {
    return object.find<Renderer>() || std::ranges::any_of(object.children(), [](const Object* child) {
               return child->find<Renderer>() != nullptr;
           });
}

/// A collider that nothing is drawn at, such as one that stops taps at a room's walls, is not a thing to see.
bool isDrawn(const Object& object) {
    if (hasShape(object)) return true;
    const Object* parent = object.parent();
    return parent && std::ranges::any_of(parent->children(), [](const Object* sibling) { return hasShape(*sibling); });
}

/// Whether `part` is `whole` or lies somewhere within it.
bool isWithin(const Object* part, const Object& whole) {
    for (; part; part = part->parent()) {
        if (part == &whole) return true;
    }
    return false;
}

/// The thing's own shape, or for a collider with none that of its group (see isDrawn), is drawn where the ray meets
/// its collider, not far behind its front. A box around a round thing has empty corners, and whatever shows through
/// them, such as the desk under a wheel, is not the thing.
bool drawnAt(const Ray& ray, double distance, const Object& object, const Camera& camera) {
    const std::optional<SceneryHit> hit = sceneryAlong(ray, camera.cullingMask);
    if (!hit || hit->distance <= distance - casingDepth || hit->distance >= distance + casingDepth) return false;
    const Object& group = hasShape(object) || !object.parent() ? object : *object.parent();
    return isWithin(&hit->renderer->object(), group);
}

/// The area of a box's largest face.
double faceArea(const Volume& box) {
    std::array<double, 3> half{box.halfSize.x, box.halfSize.y, box.halfSize.z};
    std::ranges::sort(half, std::greater{});
    return 4 * half[0] * half[1];
}

/// The point lies within the box's outline, and before or behind its face by no more than the casing's depth.
bool holds(const Volume& box, const Vec3& point) {
    int thinnest = 0;
    for (int axis = 1; axis < 3; ++axis) {
        if (box.halfSize[axis] < box.halfSize[thinnest]) thinnest = axis;
    }
    const Vec3 offset = point - box.center;
    for (int axis = 0; axis < 3; ++axis) {
        const double room = box.halfSize[axis] + (axis == thinnest ? casingDepth : 0);
        if (std::abs(glm::dot(offset, box.axes[axis])) > room) return false;
    }
    return true;
}

/// The box, in the given axes, around all the parts.
Volume around(const std::vector<Volume>& parts, const std::array<Vec3, 3>& axes) {
    Vec3 low{std::numeric_limits<double>::max()};
    Vec3 high{std::numeric_limits<double>::lowest()};
    for (const Volume& part : parts) {
        for (const Vec3& corner : part.corners()) {
            const Vec3 local{glm::dot(corner, axes[0]), glm::dot(corner, axes[1]), glm::dot(corner, axes[2])};
            low = glm::min(low, local);
            high = glm::max(high, local);
        }
    }
    const Vec3 middle = (low + high) / 2.0;
    Volume volume;
    volume.axes = axes;
    volume.center = axes[0] * middle.x + axes[1] * middle.y + axes[2] * middle.z;
    volume.halfSize = (high - low) / 2.0;
    volume.radius = glm::length(volume.halfSize);
    return volume;
}

/// A plate or a board is thin: a casing, or a machine's body, is not.
bool isFlat(const Volume& box) {
    std::array<double, 3> half{box.halfSize.x, box.halfSize.y, box.halfSize.z};
    std::ranges::sort(half);
    return half[0] <= 0.15 * half[1];
}

/// The largest running flat shape among the group's own that holds the point.
const Renderer* plateAt(const Object& group, const Vec3& point, const Object* besides = nullptr) {
    const Renderer* plate = nullptr;
    for (const Object* child : group.children()) {
        const Renderer* shape = child->find<Renderer>();
        if (!shape || !shape->running() || (besides && isWithin(besides, *child)) || !isFlat(boxOf(*shape))) continue;
        if (holds(boxOf(*shape), point) && (!plate || faceArea(boxOf(*shape)) > faceArea(boxOf(*plate)))) plate = shape;
    }
    return plate;
}

/// A board: the cells, swatches or symbols set out beside a sign on the plate that holds it, as a sample of colours
/// under its title. They are read with the sign, so the screen's edge must cut none of them.
void addBoard(std::vector<Sight>& sights, const Object& writing, const Volume& inked, const Camera& camera) {
    const Object* group = writing.parent();
    if (!group || std::ranges::any_of(sights, [&](const Sight& sight) { return sight.object == group; })) return;
    const Renderer* plate = plateAt(*group, inked.center);
    if (!plate) return;
    const Volume face = boxOf(*plate);
    std::vector<Volume> parts{inked};
    std::vector<const Renderer*> cells;
    for (const Object* child : group->children()) {
        const Renderer* shape = child->find<Renderer>();
        if (!shape || shape == plate || !shape->running()) continue;
        const Volume box = boxOf(*shape);
        if (4 * faceArea(box) > faceArea(face) || !holds(face, box.center)) continue;
        parts.push_back(box);
        cells.push_back(shape);
    }
    if (cells.size() < 2) return;
    const Volume board = around(parts, face.axes);
    const auto onTitle = seenOnPlane(inked, camera);
    sights.push_back({group,
                      "the board",
                      board,
                      [&camera, cells, onTitle](const Ray& ray) {
                          return onTitle(ray) || std::ranges::any_of(cells, [&](const Renderer* cell) {
                                     return seenOn(*cell, camera)(ray);
                                 });
                      },
                      {},
                      board});
}

/// Whether a box stands up like a panel, or leans back no further than a desk's top: not a table that things lie on.
bool standsUp(const Volume& box) {
    int thinnest = 0;
    for (int axis = 1; axis < 3; ++axis) {
        if (box.halfSize[axis] < box.halfSize[thinnest]) thinnest = axis;
    }
    return std::abs(box.axes[thinnest].y) < 0.8;
}

/// The panel that a control is set in: a shape of its parent's or grandparent's, much larger than the control, that
/// stands up behind it.
const Renderer* panelOf(const Object& control, const Volume& own) {
    const Object* holder = control.parent();
    for (int level = 0; holder && level < 2; ++level, holder = holder->parent()) {
        const Renderer* plate = plateAt(*holder, own.center, &control);
        if (plate && faceArea(boxOf(*plate)) >= 4 * faceArea(own) && standsUp(boxOf(*plate))) return plate;
    }
    return nullptr;
}

/// The running shapes of an object and of all within it.
void gatherShapes(const Object& object, std::vector<const Renderer*>& shapes) {
    if (const Renderer* shape = object.find<Renderer>(); shape && shape->running()) shapes.push_back(shape);
    for (const Object* child : object.children()) {
        if (child->activeInHierarchy()) gatherShapes(*child, shapes);
    }
}

/// A panel of two controls or more is used as a whole, so the screen's edge must cut none of them, however small,
/// and also where they answer only from nearer.
void addPanels(std::vector<Sight>& sights, const Camera& camera) {
    std::map<const Renderer*, std::vector<const Object*>> panels;
    for (const Collider* collider : Collider::roster()) {
        const Object& object = collider->object();
        if (!object.activeInHierarchy() || object.find("Marker") || !camera.cullingMask.has(object.layer)) continue;
        if (const Renderer* plate = panelOf(object, collider->volume())) panels[plate].push_back(&object);
    }
    for (const auto& [plate, controls] : panels) {
        std::vector<Volume> parts;
        std::vector<const Renderer*> shapes;
        for (const Object* control : controls) {
            const std::size_t before = shapes.size();
            gatherShapes(*control, shapes);
            for (std::size_t at = before; at < shapes.size(); ++at) parts.push_back(boxOf(*shapes[at]));
        }
        if (controls.size() < 2 || shapes.empty()) continue;
        const Volume panel = around(parts, boxOf(*plate).axes);
        sights.push_back({&plate->object(),
                          "the panel",
                          panel,
                          [&camera, shapes](const Ray& ray) {
                              return std::ranges::any_of(
                                  shapes, [&](const Renderer* shape) { return seenOn(*shape, camera)(ray); });
                          },
                          {},
                          panel});
    }
}

/// How many groups up two like screens may meet and still be one row: a post's glass, its frame, the post, its place.
constexpr int rowDepth = 4;

/// Of their size, how far apart the screens of a row may stand.
constexpr double rowSpacing = 2;

/// The lowest group that holds both, no more than the row's depth above either.
const Object* commonGroup(const Object& one, const Object& other) {
    const Object* group = one.parent();
    for (int level = 1; group && level <= rowDepth; ++level, group = group->parent()) {
        const Object* up = other.parent();
        for (int within = 1; up && within <= rowDepth; ++within, up = up->parent()) {
            if (up == group) return group;
        }
    }
    return nullptr;
}

/// It shows a number, as a post that tells the order of a row.
bool isNumbered(const std::vector<std::string>& writings) {
    return std::ranges::any_of(writings, [](const std::string& text) {
        return std::ranges::any_of(text, [](char letter) { return letter >= '0' && letter <= '9'; });
    });
}

/// Numbered screens of one size that face one way, such as posts set out along a pool, give one clue between them
/// and are read together like a board's cells, so the screen's edge must cut none of them.
void addRows(std::vector<Sight>& sights, const Camera& camera, const std::vector<const Renderer*>& screens) {
    // Alike, and set out side by side: no further apart than a few times their width.
    const auto alike = [](const Volume& one, const Volume& other) {
        return glm::length(one.halfSize - other.halfSize) < 0.01 * (one.radius + other.radius) &&
               glm::dot(one.axes[2], other.axes[2]) > 0.99 &&
               glm::distance(one.center, other.center) <= rowSpacing * 2 * one.radius;
    };
    std::map<const Object*, std::vector<const Renderer*>> rows;
    for (const Renderer* one : screens) {
        const Object* nearest = nullptr;
        int depth = rowDepth + 1;
        for (const Renderer* other : screens) {
            if (other == one || !alike(boxOf(*one), boxOf(*other))) continue;
            const Object* group = commonGroup(one->object(), other->object());
            int level = 1;
            for (const Object* up = one->object().parent(); up && up != group; up = up->parent()) ++level;
            if (group && level < depth) {
                nearest = group;
                depth = level;
            }
        }
        if (nearest) rows[nearest].push_back(one);
    }
    // Far off, where no post of it could be read, a row is scenery.
    const auto readable = [&camera](const Volume& screen) {
        if (!camera.sees(screen.center, screen.radius)) return false;
        const auto area = screenArea(screen, camera);
        return area && std::max(area->high.x - area->low.x, area->high.y - area->low.y) >= smallestReadable;
    };
    for (const auto& [group, members] : rows) {
        std::vector<Volume> parts;
        for (const Renderer* screen : members) parts.push_back(boxOf(*screen));
        if (std::ranges::none_of(parts, readable)) continue;
        const Volume row = around(parts, parts.front().axes);
        sights.push_back({group,
                          "the row",
                          row,
                          [&camera, members](const Ray& ray) {
                              return std::ranges::any_of(
                                  members, [&](const Renderer* screen) { return seenOn(*screen, camera)(ray); });
                          },
                          {},
                          row});
    }
}

std::vector<Sight> sightsOf(const Camera& camera) {
    std::vector<Sight> sights;
    const LayerMask layers = tapLayers();
    for (const Collider* collider : Collider::roster()) {
        const Object& object = collider->object();
        if (!collider->enabled() || object.name == blockerName || (collider->trigger && !collider->catchesRays) ||
            !(layers.has(object.layer) || camera.pointerMask.has(object.layer)) || !isDrawn(object)) {
            continue;
        }
        const LayerMask mask = layers.has(object.layer) ? layers : camera.pointerMask;
        const bool marker = object.find("Marker") != nullptr;  // Its glow is blended, so no opaque shape shows it.
        std::optional<Volume> glow;
        for (const Object* child : object.children()) {
            const Renderer* shape = child->find<Renderer>();
            if (marker && child->name == "Glow" && shape && shape->running()) glow = boxOf(*shape);
        }
        sights.push_back({&object,
                          "the tappable",
                          collider->volume(),
                          [&camera, &object, mask, marker](const Ray& ray) {
                              const std::optional<RayHit> hit = raycast(ray, mask);
                              if (!hit || hit->object != &object) return false;
                              if (marker) return clearUpTo(ray, hit->distance, camera);
                              return drawnAt(ray, hit->distance, object, camera);
                          },
                          {},
                          glow});
    }
    addPanels(sights, camera);
    for (Text* text : Text::roster()) {
        const Object& object = text->object();
        if (text->text.empty() || !facesTheEye(object, camera)) continue;
        const TextBlock block{text->text, text->font ? text->font->file : Font::defaultFile, text->fontSize, text->size,
                              text->align};
        const Vec2 inked = layOut(block).size;
        const Volume lettering = flat(object, textCentre(*text, inked), inked);
        addWriting(sights, object, "the sign", lettering, {text->text}, camera, {});
        addBoard(sights, object, lettering, camera);
    }
    for (const Image* image : Image::roster()) {
        const Object& object = image->object();
        if (!facesTheEye(object, camera) || image->tint().a < 0.05) continue;
        std::vector<std::string> writings = writingsOf(image->picture);
        if (image->material && image->material->picture) writings = writingsOf(image->material->picture);
        if (writings.empty()) continue;  // A glow or a plain plate.
        addWriting(sights, object, "the picture", flat(object, {}, image->extent()), std::move(writings), camera,
                   fmt::format("{:.2f}", image->tint().a));
    }
    std::vector<const Renderer*> numbered;
    for (const Renderer* renderer : Renderer::roster()) {
        const Object& object = renderer->object();
        if (!renderer->surface().picture || !camera.cullingMask.has(object.layer)) continue;
        if (!isScreen(renderer->surface())) continue;
        const Volume volume = boxOf(*renderer);
        sights.push_back({&object, "the screen", volume, seenOn(*renderer, camera),
                          writingsOf(renderer->surface().picture), std::nullopt,
                          fmt::format("{}", static_cast<const void*>(renderer->material.get()))});
        if (renderer->running() && isNumbered(sights.back().writings)) numbered.push_back(renderer);
    }
    addRows(sights, camera, numbered);
    return sights;
}

std::optional<ScreenRect> overlap(const ScreenRect& one, const ScreenRect& other) {
    const ScreenRect both{glm::max(one.low, other.low), glm::min(one.high, other.high)};
    if (both.low.x >= both.high.x || both.low.y >= both.high.y) return {};
    return both;
}

double smallestOf(const Sight& sight) {
    return sight.kind == std::string_view{"the tappable"} ? smallestTappable : smallestReadable;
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

/// The code point that begins at `at`, which it moves past.
char32_t nextLetter(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(at);
    const int length = first < 0x80 ? 1 : first < 0xe0 ? 2 : first < 0xf0 ? 3 : 4;
    char32_t point = length == 1 ? first : first & (0x3f >> (length - 1));
    for (int i = 1; i < length && at + i < text.size(); ++i) point = point << 6 | (byte(at + i) & 0x3f);
    at += length;
    return point;
}

bool isMarker(const Sight& sight) {
    return sight.kind == std::string_view{"the tappable"} && sight.whole && sight.object->find("Marker");
}

/// A marker that hangs before the lettering of a sign hides what the sign says, such as the arrow that tells where
/// the marker leads. Gives the first such marker.
/// Words, in either alphabet, not figures or symbols alone such as a gauge's numbers.
bool hasWords(const std::vector<std::string>& writings) {
    return std::ranges::any_of(writings, [](const std::string& text) {
        for (std::size_t at = 0; at < text.size();) {
            const char32_t letter = nextLetter(text, at);
            if (((letter | 0x20) >= U'a' && (letter | 0x20) <= U'z') || (letter >= 0x400 && letter <= 0x4ff))
                return true;
        }
        return false;
    });
}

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
    for (int row = 0; row < probes; ++row) {
        for (int column = 0; column < probes; ++column) {
            const Vec2 point = shown->low + (shown->high - shown->low) * (Vec2{column, row} + 0.5) / double{probes};
            if (sight.seen(camera.rayThrough(point))) return true;
        }
    }
    return false;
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

/// A round control's symbol must stand out against its disc by this contrast, of the lighter's luminance plus 0.05 to
/// the darker's. Over plain dark scenery the corner buttons give 12 to 18; where bright ceiling bars showed through a
/// disc that let a third of the view through, 6.3.
constexpr double clearSymbol = 10;
/// Half the screen's width, as the shots are: the symbols are then some 35 pixels across.
constexpr int symbolPictureWidth = 540;
/// Of the disc's radius: the symbol lies within this, and the ring round the disc outside.
constexpr double discInside = 0.8;

/// The relative luminance of a pixel, from 0 for black to 1 for white.
double luminance(const std::uint8_t* pixel) {
    const auto linear = [](std::uint8_t channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(pixel[0]) + 0.7152 * linear(pixel[1]) + 0.0722 * linear(pixel[2]);
}

/// The screen with the interface alone, over none of the world.
Bitmap interfaceAlone(int width, int height) {
    const auto inWorld = [](const Component* part) { return canvasOf(part->object()) == nullptr; };
    const Renderer::Leaving renderers([](const Renderer*) { return true; });
    const Particles::Leaving particles([](const Particles*) { return true; });
    const Line::Leaving lines([](const Line*) { return true; });
    const Image::Leaving images(inWorld);
    const Text::Leaving texts(inWorld);
    return captureScreen(width, height);
}

double fractile(std::vector<double> values, double fraction) {
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(fraction * static_cast<double>(values.size() - 1));
    std::ranges::nth_element(values, at);
    return *at;
}

/// A round control that the interface writes a symbol on, in its own picture or in an image of its own.
bool showsASymbol(const Object& control) {
    const Image* image = control.find<Image>();
    if (!image || !image->circle || !control.find("Button") || image->tint().a < 0.05) return false;
    if (!writingsOf(image->picture).empty()) return true;
    return std::ranges::any_of(control.children(), [](const Object* child) {
        const Image* part = child->activeInHierarchy() ? child->find<Image>() : nullptr;
        return part && !writingsOf(part->picture).empty();
    });
}

/// Each round control whose symbol is too faint against what is drawn of its disc, with what shows through it. Over
/// none of the world a disc is of one colour and its symbol of another: the pixels near the lighter of the two are the
/// symbol's, those near the darker the disc's. The symbol as a whole is set against the brightest tenth of the disc.
std::vector<std::string> faintSymbols() {
    std::vector<const Object*> discs;
    for (const Object* control : shownControls()) {
        if (showsASymbol(*control)) discs.push_back(control);
    }
    if (discs.empty()) return {};
    const double scale = symbolPictureWidth / input().screenSize().x;
    const int height = static_cast<int>(std::lround(input().screenSize().y * scale));
    const Bitmap drawn = captureScreen(symbolPictureWidth, height);
    const Bitmap alone = interfaceAlone(symbolPictureWidth, height);

    std::vector<std::string> faults;
    for (const Object* disc : discs) {
        const ScreenRect rect = *screenRectOf(*disc);
        const Vec2 middle = (rect.low + rect.high) / 2.0 * scale;
        const double radius = std::min(rect.high.x - rect.low.x, rect.high.y - rect.low.y) / 2 * scale * discInside;
        std::vector<glm::ivec2> inside;
        double darkest = 1;
        double lightest = 0;
        for (int y = static_cast<int>(middle.y - radius); y <= static_cast<int>(middle.y + radius) + 1; ++y) {
            for (int x = static_cast<int>(middle.x - radius); x <= static_cast<int>(middle.x + radius) + 1; ++x) {
                const int row = height - 1 - y;
                if (x < 0 || row < 0 || x >= symbolPictureWidth || row >= height ||
                    std::hypot(x + 0.5 - middle.x, y + 0.5 - middle.y) > radius) {
                    continue;
                }
                inside.emplace_back(x, row);
                darkest = std::min(darkest, luminance(alone.at(x, row)));
                lightest = std::max(lightest, luminance(alone.at(x, row)));
            }
        }
        const double span = lightest - darkest;
        std::vector<double> symbol;
        std::vector<double> around;
        for (const glm::ivec2& pixel : inside) {
            const double plain = luminance(alone.at(pixel.x, pixel.y));
            if (plain > lightest - span / 4) symbol.push_back(luminance(drawn.at(pixel.x, pixel.y)));
            if (plain < darkest + span / 16) around.push_back(luminance(drawn.at(pixel.x, pixel.y)));
        }
        if (span < 0.05 || symbol.empty() || around.empty()) continue;
        const double one = fractile(symbol, 0.5);
        const double other = fractile(around, 0.9);
        const double contrast = (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
        if (contrast < clearSymbol) {
            faults.push_back(
                fmt::format("the control {} shows its symbol against its disc at a contrast of {:.1f}, "
                            "under the {} needed",
                            disc->name, contrast, clearSymbol));
        }
    }
    return faults;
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
            sights.push_back({&shape->object(), "the opened part", boxOf(*shape), seenOn(*shape, *camera)});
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
            const std::string line = fmt::format("{} at {}: {} {} {}", place.scene, place.viewpoint, sight.kind,
                                                 describe(*sight.object), fault);
            if (std::ranges::find(lines_, line) == lines_.end()) lines_.push_back(line);
        };
        if (cover) say("lies under the control " + cover->name);
        if (const Object* marker = arrival ? markerOverSign(sight, *camera, sights) : nullptr) {
            say("is hidden in part by the marker " + marker->name);
        }
        if (arrival && cutByTheEdge(sight, *camera)) say("is cut by the edge of the screen");
        if (!camera->sees(sight.volume.center, sight.volume.radius)) continue;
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
        const char32_t letter = nextLetter(text, at);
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
