// Shows one shape in one material at its object's pose.
#pragma once

#include <memory>
#include <optional>

#include "platform/drawing/material.hpp"
#include "platform/drawing/roster.hpp"
#include "platform/drawing/shape.hpp"

namespace quendral {

/// A box in an object's own frame.
struct Bounds {
    Vec3 center{};
    Vec3 size{};
};

struct WorldBox {
    Vec3 center;
    Quat rotation;
    Vec3 size;
};

/// Where the blend weight 100 takes a shape; what is not given stays.
struct Morph {
    std::optional<Vec3> size;
    std::optional<Vec3> offset;
};

template <> Morph Codec<Morph>::read(const Value& value, const Scope& scope);
template <> Value Codec<Morph>::show(const Morph& value);

class Renderer : public Rostered<Renderer> {
public:
    FIELD(Shape, shape, Shape::Box);
    FIELD(Extent, size);
    FIELD(Vec3, offset);
    FIELD(Ref<Material>, material);  ///< Shared with others until ownMaterial() is asked for.
    FIELD(double, blendWeight);      ///< 0 to 100.
    FIELD(Morph, morph);

    /// Starts again from that material's values.
    void setMaterial(Material& shared);
    /// This renderer's own copy, made at the first call after each change of material. It keeps the name.
    Material& ownMaterial();
    const Surface& surface() const;  ///< Plain white without a material.

    Bounds bounds() const;
    WorldBox worldBox() const;
    int variant() const { return variant_; }  ///< Which of a shape's irregular forms this is.
    /// The distance at which the ray meets a face that is turned towards it.
    std::optional<double> hit(const Ray& ray) const;

    void onLoaded() override;

private:
    std::unique_ptr<Material> own_;
    int variant_ = 0;
};

struct SceneryHit {
    Renderer* renderer;
    double distance;
};

/// The nearest opaque surface that is drawn along the ray. Looks at every running renderer.
std::optional<SceneryHit> sceneryAlong(const Ray& ray, LayerMask mask = {});

}  // namespace quendral
