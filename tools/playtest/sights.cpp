#include "sights.hpp"

#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <limits>
#include <map>

#include "platform/drawing/renderer.hpp"
#include "platform/loading/texts.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/scene/camera.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/language.hpp"
#include "platform/ui/text.hpp"
#include "rig.hpp"
#include "screen_area.hpp"

namespace quendral {

namespace {

/// Scenery this close in front of a thing is taken for its own frame or plate.
constexpr double casingDepth = 1;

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

/// Nothing opaque stands more than the casing's depth before a surface at that distance.
bool clearUpTo(const Ray& ray, double distance, const Camera& camera) {
    const std::optional<SceneryHit> hit = sceneryAlong(ray, camera.cullingMask);
    return !hit || hit->distance > distance - casingDepth;
}

}  // namespace

std::string_view nameOf(SightKind kind) {
    switch (kind) {
        case SightKind::Tappable: return "the tappable";
        case SightKind::Sign: return "the sign";
        case SightKind::Picture: return "the picture";
        case SightKind::Screen: return "the screen";
        case SightKind::Board: return "the board";
        case SightKind::Panel: return "the panel";
        case SightKind::OpenedPart: return "the opened part";
        case SightKind::Row: return "the row";
    }
    return "the thing";
}

std::string stateOf(const Sight& sight) {
    const Volume& at = sight.volume;
    return fmt::format("{:.2f} {:.2f} {:.2f} {:.2f} {:.2f} {:.2f} {} {}", at.center.x, at.center.y, at.center.z,
                       at.halfSize.x, at.halfSize.y, at.halfSize.z, fmt::join(sight.writings, "|"), sight.look);
}

std::vector<std::string> writingsOf(const Picture& picture) {
    std::vector<std::string> texts;
    gatherWritings(Codec<Picture>::show(picture), texts);
    return texts;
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

namespace {

/// The ray meets one of the shapes with nothing opaque before it.
std::function<bool(const Ray&)> seenOnAny(std::vector<const Renderer*> shapes, const Camera& camera) {
    return [&camera, shapes = std::move(shapes)](const Ray& ray) {
        return std::ranges::any_of(shapes, [&](const Renderer* shape) { return seenOn(*shape, camera)(ray); });
    };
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
void addWriting(std::vector<Sight>& sights, const Object& object, SightKind kind, const Volume& inked,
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
    sights.push_back(
        {group,
         SightKind::Board,
         board,
         [onTitle, onCells = seenOnAny(cells, camera)](const Ray& ray) { return onTitle(ray) || onCells(ray); },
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
        sights.push_back({&plate->object(), SightKind::Panel, panel, seenOnAny(shapes, camera), {}, panel});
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
        sights.push_back({group, SightKind::Row, row, seenOnAny(members, camera), {}, row});
    }
}

}  // namespace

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
                          SightKind::Tappable,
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
        addWriting(sights, object, SightKind::Sign, lettering, {text->text}, camera, {});
        addBoard(sights, object, lettering, camera);
    }
    for (const Image* image : Image::roster()) {
        const Object& object = image->object();
        if (!facesTheEye(object, camera) || image->tint().a < 0.05) continue;
        std::vector<std::string> writings = writingsOf(image->picture);
        if (image->material && image->material->picture) writings = writingsOf(image->material->picture);
        if (writings.empty()) continue;  // A glow or a plain plate.
        addWriting(sights, object, SightKind::Picture, flat(object, {}, image->extent()), std::move(writings), camera,
                   fmt::format("{:.2f}", image->tint().a));
    }
    std::vector<const Renderer*> numbered;
    for (const Renderer* renderer : Renderer::roster()) {
        const Object& object = renderer->object();
        if (!renderer->surface().picture || !camera.cullingMask.has(object.layer)) continue;
        if (!isScreen(renderer->surface())) continue;
        const Volume volume = boxOf(*renderer);
        sights.push_back({&object, SightKind::Screen, volume, seenOn(*renderer, camera),
                          writingsOf(renderer->surface().picture), std::nullopt,
                          fmt::format("{}", static_cast<const void*>(renderer->material.get()))});
        if (renderer->running() && isNumbered(sights.back().writings)) numbered.push_back(renderer);
    }
    addRows(sights, camera, numbered);
    return sights;
}

}  // namespace quendral
