// A renderer's material, bounds and ray test.
#include "platform/drawing/renderer.hpp"

#include <algorithm>
#include <cmath>
#include <glm/ext/quaternion_common.hpp>

#include "platform/drawing/mesh.hpp"
#include "platform/drawing/noise.hpp"
#include "platform/scene/classes.hpp"

namespace quendral {

template <> Morph Codec<Morph>::read(const Value& value, const Scope& scope) {
    value.allowKeys({"size", "offset"});
    Morph morph;
    if (const Value* size = value.find("size")) morph.size = Codec<Extent>::read(*size, scope);
    if (const Value* offset = value.find("offset")) morph.offset = Codec<Vec3>::read(*offset, scope);
    return morph;
}

template <> Value Codec<Morph>::show(const Morph& value) { return value.size || value.offset; }

void Renderer::setMaterial(Material& shared) { material = shared; }

// The comparison tells whether the material is still this renderer's own. The values must be
// copied before the reference is moved to the copy, because surface() reads through that
// reference.
Material& Renderer::ownMaterial() {
    if (!own_) own_ = std::make_unique<Material>();
    if (material.get() != own_.get()) {
        static_cast<Surface&>(*own_) = surface();
        own_->name = material ? material->name : "";
        material = *own_;
    }
    return *own_;
}

const Surface& Renderer::surface() const {
    static const Surface plain;
    const Material* current = material.get();
    return current ? *current : plain;
}

Bounds Renderer::bounds() const {
    Bounds box{offset, size};
    // The weight is a percentage: at 25 the box has gone a quarter of the way to the morph.
    if (morph.offset) box.center = blend(box.center, *morph.offset, blendWeight / 100);
    if (morph.size) box.size = blend(box.size, *morph.size, blendWeight / 100);
    if (isFlat(shape)) box.size.z = 0;
    return box;
}

WorldBox Renderer::worldBox() const {
    const Bounds local = bounds();
    // A mirrored object has a negative scale, but a box needs positive sides.
    return {object().toWorld(local.center), object().rotation(), glm::abs(local.size * object().scale())};
}

std::optional<double> Renderer::hit(const Ray& ray) const {
    const WorldBox box = worldBox();
    // Keeps the divisions below from dividing by the zero depth of a flat shape.
    const Vec3 span = glm::max(box.size, 1e-6);
    const Vec3 from = ray.origin - box.center;
    // A cheap first test against the sphere round the box. The cross product is the ray's distance
    // from the centre, provided that the direction has length 1.
    if (glm::length(glm::cross(from, ray.direction)) > glm::length(span) / 2) return {};
    const Quat back = glm::conjugate(box.rotation);
    // Origin and direction are both brought into the mesh's unit frame. The direction is not made
    // unit length again, so the distance found there also holds in the world.
    return meshOf(shape, variant_, Detail::Medium).hit(back * from / span, back * ray.direction / span);
}

void Renderer::onLoaded() {
    if (shape != Shape::Rock) return;
    // The form follows from the position in quarter units, so a rock looks the same each time it
    // is loaded at that place.
    const glm::ivec3 cell(object().position() * 4.0);
    variant_ = static_cast<int>(scatter(cell.x, cell.y, cell.z) * rockVariants);
}

std::optional<SceneryHit> sceneryAlong(const Ray& ray, LayerMask mask) {
    std::optional<SceneryHit> nearest;
    for (Renderer* renderer : Renderer::roster()) {
        const Surface& surface = renderer->surface();
        if (!mask.has(renderer->object().layer) || surface.blend != Blend::Opaque || surface.billboard) continue;
        const auto distance = renderer->hit(ray);
        if (distance && (!nearest || *distance < nearest->distance)) nearest = {renderer, *distance};
    }
    return nearest;
}

REGISTER(Renderer) {}

}  // namespace quendral
