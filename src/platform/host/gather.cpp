// Culls, picks each piece's detail and shader, and sorts.
#include "platform/host/gather.hpp"

#include <algorithm>
#include <cmath>
#include <glm/ext/quaternion_common.hpp>
#include <tuple>

#include "platform/drawing/line.hpp"
#include "platform/drawing/particles.hpp"
#include "platform/drawing/patterns.hpp"
#include "platform/drawing/shadows.hpp"
#include "platform/scene/camera.hpp"
#include "platform/scene/engine.hpp"

namespace quendral {

namespace {

// The axes carry the whole size, not half of it, so a piece needs no separate scale.
struct Placement {
    Vec3 center;
    Vec3 axes[3];
};

// A size of (2, 1, 1) gives a first axis of length 2, turned by the rotation.
Placement placed(const Vec3& center, const Quat& rotation, const Vec3& size) {
    return {center, {rotation * Vec3(size.x, 0, 0), rotation * Vec3(0, size.y, 0), rotation * Vec3(0, 0, size.z)}};
}

/// A quad with those sides.
Placement spanned(const Vec3& center, const Vec3& right, const Vec3& up) {
    const Vec3 normal = glm::cross(right, up);
    // The third axis has length 1 whatever the sides are. Parallel or zero sides have no normal;
    // the tiny divisor then leaves a zero axis instead of dividing by zero.
    return {center, {right, up, normal / std::max(glm::length(normal), 1e-30)}};
}

// A surface with a glow of 1 or more skips lighting, and pieceOf's callers add Edged and Lamplit
// only where Lit is set.
unsigned featuresOf(const Surface& surface) {
    unsigned features = surface.glow < 1 ? Lit : 0U;
    if (surface.shine > 0) features |= Shiny;
    if (surface.pattern != Pattern::None) features |= Patterned;
    if (styleOf(surface.pattern).natural) features |= Overlaid;
    if (surface.picture || surface.readout.used || surface.spot.used) features |= Screen;
    return features;
}

// The eye is subtracted here in double precision, before the numbers are narrowed to the floats
// that the card reads, so pieces far from the world's origin keep their exact place.
Piece pieceOf(const View& view, const Placement& placement, const Surface& surface, const Mesh& mesh) {
    const Vec3 position = placement.center - view.eye;
    const double repeat = styleOf(surface.pattern).repeat * surface.patternScale;
    // With a repeat of 2, a flow that has come to 23 is 11.5 repeats, which wraps to 1.5. Without
    // a repeat there is nothing to wrap by, and the plain distance is passed on.
    const double flown = surface.flow * gameTime();
    Piece piece{.batch = {featuresOf(surface), surface.pattern, &mesh}, .distance = glm::length(position)};
    // The batch holds the surface's address only if the shader needs it; otherwise pieces of
    // different surfaces could never share a draw. The surface must then outlive the piece.
    if (piece.batch.features & Screen) piece.batch.screen = &surface;
    Instance& instance = piece.instance;
    // The fourth number of each axis is one coordinate of the position, x with the first axis, y
    // with the second and z with the third.
    for (int axis = 0; axis < 3; ++axis) instance.axes[axis] = Vec4(placement.axes[axis], position[axis]);
    instance.color = surface.color * surface.tint();
    if (surface.blend == Blend::Opaque) instance.color.a = 1;
    instance.color2 = Vec4(Vec3(surface.secondColor() * surface.tint()), surface.glow);
    // Blended pieces share one blend function, and the batch does not tell additive ones apart.
    // The last number does so for each piece: 0 for additive, 1 for the rest.
    instance.finish = Vec4(surface.shine, surface.edges, surface.fog, surface.blend != Blend::Additive);
    // An overlaid pattern is at a fifth of the scale, so both copies are back in place after five repeats.
    instance.mapping = repeat > 0 ? Vec4(1 / repeat, std::fmod(flown / repeat, 5), 0, 1) : Vec4(0, flown, 0, 1);
    return piece;
}

// One surface serves every call, so the result holds only until the next one. Callers copy it or
// turn it into a piece at once.
const Surface& glowOf(Pattern pattern, Blend blend, const Color& color) {
    static Surface glow{.glow = 1};
    glow.pattern = pattern;
    glow.blend = blend;
    glow.color = color;
    return glow;
}

bool hasEdges(Shape shape) {
    constexpr std::array edged{Shape::Box, Shape::Room, Shape::Cylinder, Shape::Tube, Shape::Wedge, Shape::Arch};
    return std::ranges::find(edged, shape) != edged.end();
}

/// From a point to the nearest point of a box; 0 inside it.
double distanceTo(const WorldBox& box, const Vec3& point) {
    // The point is turned into the box's own frame and folded into one corner. For a box of size 2
    // at the origin, the point (4, 0, 0) gives 4 - 1 = 3 on x and clamps the other two to 0.
    return glm::length(glm::max(glm::abs(glm::conjugate(box.rotation) * (point - box.center)) - box.size / 2.0, 0.0));
}

/// What hides most should come first, so that fewer pixels are painted twice. Bands of distance keep the batches
/// large. Floors and rooms hide little and so come last, from the highest down.
double turnOf(Shape shape, const WorldBox& box, const Vec3& eye) {
    const bool room = shape == Shape::Room;
    if (room || (isFloor(shape, box) && box.center.y < eye.y)) {
        const double height = box.center.y + box.size.y / (room ? -2 : 2);
        // A room counts by its floor, other floors by their top. From an eye at 1.6, a floor at 1
        // gets 112 and one at 0 gets 132. Starting at 100 keeps them behind the bands below, which
        // stay under that at any ordinary distance.
        return 100 + std::round(20 * std::max(eye.y - height, 0.0));
    }
    // With 40 to the nearest point and 44 to the centre, 1 + 84 / 12 is 8, and three times its
    // logarithm gives band 9. Each band reaches about a quarter farther than the last.
    return std::floor(3 * std::log2(1 + (distanceTo(box, eye) + glm::distance(box.center, eye)) / 12));
}

void addShape(Gathered& into, const View& view, const Renderer& renderer) {
    const Surface& surface = renderer.surface();
    const WorldBox box = renderer.worldBox();
    const double nearest = distanceTo(box, view.eye);
    // A diagonal of 2 at a distance of 10, with a halfView.y of 0.5 and 1000 pixels of height,
    // comes to 200 pixels and so Medium detail. The near distance stands in when the eye is inside
    // the box, where the divisor would be 0.
    const double pixels = glm::length(box.size) / std::max(nearest, view.near) / view.halfView.y / 2 * view.pixelHeight;
    // A surface without fog stays visible past the fog's end, so only its size can drop it.
    if (pixels < 1 || (surface.fog && nearest > view.air.fog.y)) return;

    const Detail detail = pixels < 48 ? Detail::Coarse : pixels < 260 ? Detail::Medium : Detail::Fine;
    // A box that is flat on one side still gets an axis of some length there.
    const Placement placement =
        placed(box.center, surface.billboard ? view.rotation : box.rotation, glm::max(box.size, 1e-5));
    Piece piece = pieceOf(view, placement, surface, meshOf(renderer.shape, renderer.variant(), detail));
    // Measured to the box and not to its centre, so that a lamp by one end of a long wall still
    // counts.
    const auto reaches = [&box](const Light* light) {
        return distanceTo(box, light->object().position()) < light->range;
    };
    // These features are added only where they can show, as each combination is a shader and a
    // batch of its own.
    if (piece.batch.features & Lit) {
        if (surface.edges > 0 && detail != Detail::Coarse && hasEdges(renderer.shape)) piece.batch.features |= Edged;
        if (std::ranges::any_of(view.lights, reaches)) piece.batch.features |= Lamplit;
    }
    if (surface.blend == Blend::Opaque) {
        // Opaque pieces trade their true distance for their turn. Blended ones keep it, because
        // farthestFirst needs it.
        piece.distance = turnOf(renderer.shape, box, view.eye);
        into.opaque.push_back(std::move(piece));
    } else if (surface.tint().a > 0) {
        into.blended.push_back(std::move(piece));
    }
}

void addLine(Pieces& into, const View& view, const Line& line) {
    const auto point = [&line](std::size_t index) {
        return line.worldSpace ? line.points[index] : line.object().toWorld(line.points[index]);
    };
    // A copy, so that the line's colour does not tint the shared material.
    Surface surface = line.material ? *line.material : glowOf(Pattern::Beam, Blend::Additive, Color{1});
    surface.tintColor *= line.color;
    // The soft rim of a beam lies outside its width.
    const bool beam = surface.pattern == Pattern::Beam;
    const double width = line.width * (beam ? 2 : 1);
    // This must come before the subtraction below, which would wrap around for a line without
    // points.
    if (line.points.size() < 2) return;
    const std::size_t last = line.points.size() - 1;
    for (std::size_t index = 1; index <= last; ++index) {
        const Vec3 start = point(index - 1);
        Vec3 along = point(index) - start;
        Vec3 middle = start + along / 2.0;
        // At a bend a cable's pieces reach half its width into each other, so that no gap shows there; its two ends
        // stay where they are written. A beam's soft rims would brighten where they overlapped.
        const double length = glm::length(along);
        if (!beam && length > 1e-9) {
            const Vec3 unit = along / length;
            const double before = index > 1 ? line.width / 2 : 0;
            const double after = index < last ? line.width / 2 : 0;
            // With a width of 0.2, an inner piece of length 1 grows to 1.2 about the same middle.
            // The first piece grows to 1.1 and its middle moves 0.05 forward, so its start stays
            // put.
            middle += unit * ((after - before) / 2);
            along = unit * (length + before + after);
        }
        // At right angles to both the line and the sight, so the quad turns its face to the eye.
        // Seen end on, or without length, this is zero and could not be normalized.
        const Vec3 aside = glm::cross(along, middle - view.eye);
        if (glm::length(aside) < 1e-9 || !view.sees(middle, glm::length(along) / 2 + width)) continue;
        Piece piece =
            pieceOf(view, spanned(middle, glm::normalize(aside) * width, along), surface, meshOf(Shape::Quad));
        // The surface is local to this call, so no piece may keep its address.
        piece.batch.features &= ~Screen;
        piece.batch.screen = nullptr;
        into.push_back(std::move(piece));
    }
}

void addParticles(Pieces& into, const View& view, const Particles& particles) {
    const bool bright = particles.blend == Blend::Additive;
    for (const Particle& particle : particles.alive()) {
        if (particle.size <= 0 || !view.sees(particle.position, particle.size)) continue;
        const Surface& surface =
            glowOf(bright ? Pattern::Halo : Pattern::Smoke, bright ? Blend::Additive : Blend::Alpha, particle.color);
        // A particle's size is its radius, hence the doubling.
        const Placement placement = placed(particle.position, view.rotation, Vec3(2 * particle.size));
        into.push_back(pieceOf(view, placement, surface, meshOf(Shape::Quad)));
    }
}

void addShadows(Pieces& into, const View& view, const std::vector<const Renderer*>& renderers) {
    for (const Shadow& shadow : shadowsOf(renderers, view.eye)) {
        const Surface& surface = glowOf(Pattern::Shadow, Blend::Alpha, {0.02, 0.03, 0.06, shadow.strength});
        Piece piece = pieceOf(view, spanned(shadow.center, shadow.right, shadow.ahead), surface, meshOf(Shape::Quad));
        // The greatest distance in view puts shadows ahead of the other blended pieces, so smoke
        // and beams are painted over them.
        piece.distance = view.far;
        into.push_back(std::move(piece));
    }
}

// Stable, so pieces at equal distances keep the order in which they were gathered and do not
// flicker.
void farthestFirst(Pieces& pieces) { std::ranges::stable_sort(pieces, std::greater{}, &Piece::distance); }

}  // namespace

bool View::sees(const Vec3& center, double radius) const {
    return inFrustum(glm::conjugate(rotation) * (center - eye), radius, halfView, near, far);
}

std::vector<const Light*> lightsIn(const View& view) {
    std::vector<const Light*> lights;
    for (const Light* light : Light::roster()) {
        // The whole reach is tested, as a lamp outside the view can still light what is in it.
        if (light->intensity > 0 && light->range > 0 && view.sees(light->object().position(), light->range))
            lights.push_back(light);
    }
    std::ranges::sort(lights, {},
                      [&view](const Light* light) { return glm::distance(light->object().position(), view.eye); });
    // Sorted first, so that the lights beyond the limit are the farthest ones.
    lights.resize(std::min(lights.size(), mostLights));
    return lights;
}

std::vector<const Renderer*> renderersIn(const View& view) {
    std::vector<const Renderer*> seen;
    for (const Renderer* renderer : Renderer::roster()) {
        if (!view.mask.has(renderer->object().layer)) continue;
        const WorldBox box = renderer->worldBox();
        // Half the diagonal encloses the box however it is turned: sides of 3, 4 and 12 give a
        // radius of 6.5.
        if (view.sees(box.center, glm::length(box.size) / 2)) seen.push_back(renderer);
    }
    return seen;
}

Gathered gatherShapes(const View& view, const std::vector<const Renderer*>& renderers) {
    Gathered gathered;
    gathered.opaque.reserve(renderers.size());
    for (const Renderer* renderer : renderers) addShape(gathered, view, *renderer);
    // Within one turn, equal batches end up side by side, and Gpu::draw joins only neighbours.
    std::ranges::stable_sort(gathered.opaque, {},
                             [](const Piece& piece) { return std::tie(piece.distance, piece.batch); });
    farthestFirst(gathered.blended);
    return gathered;
}

Gathered gatherScene(const View& view, const std::vector<const Renderer*>& renderers, const std::vector<Quad>& signs) {
    Gathered gathered = gatherShapes(view, renderers);
    const auto shown = [&view](const Component& component) { return view.mask.has(component.object().layer); };
    addShadows(gathered.blended, view, renderers);
    for (const Line* line : Line::roster()) {
        if (shown(*line)) addLine(gathered.blended, view, *line);
    }
    for (const Particles* particles : Particles::roster()) {
        // Taking off the area's length gives a lower bound for the nearest particle, so a cloud is
        // skipped only when wholly past the fog.
        const double distance = glm::distance(particles->object().position(), view.eye) - glm::length(particles->area);
        if (shown(*particles) && distance < view.air.fog.y) addParticles(gathered.blended, view, *particles);
    }
    for (const Quad& sign : signs) {
        gathered.blended.push_back(pieceOf(view, sign));
        // Signs stand in the scene and take its fog, which pieceOf switches off for quads.
        gathered.blended.back().instance.finish.z = 1;
    }
    farthestFirst(gathered.blended);
    return gathered;
}

Gathered everyFormOf(const Surface& surface) {
    Gathered forms;
    Pieces& pieces = surface.blend == Blend::Opaque ? forms.opaque : forms.blended;
    // The empty placement has zero axes, hence no area.
    const Piece plain = pieceOf({}, {}, surface, meshOf(Shape::Quad));
    const unsigned edged = surface.edges > 0 ? Edged : 0U;
    // With edges this gives four different forms. Without them edged is 0 and two are repeats; an
    // unlit surface gets the same form four times.
    for (const unsigned more : {0U, edged, unsigned{Lamplit}, edged | Lamplit}) {
        pieces.emplace_back(plain).batch.features |= plain.batch.features & Lit ? more : 0U;
    }
    return forms;
}

Piece pieceOf(const View& view, const Quad& quad) {
    const Surface& surface = glowOf(Pattern::None, Blend::Alpha, quad.color);
    // A quad's right and up reach from its centre to its sides, so they are doubled to span it.
    Piece piece = pieceOf(view, spanned(quad.centre, 2.0 * quad.right, 2.0 * quad.up), surface, meshOf(Shape::Quad));
    if (quad.bitmap) piece.batch.features |= Textured;
    piece.bitmap = quad.bitmap;
    piece.instance.finish.z = 0;
    piece.instance.mapping = Vec4(0, 0, quad.uLeft, quad.uRight);
    return piece;
}

}  // namespace quendral
