// Reads materials and maps their read-outs.
#include "platform/drawing/material.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/drawing/choice.hpp"
#include "platform/drawing/shape.hpp"
#include "platform/scene/classes.hpp"

namespace quendral {

namespace {

// Ends the walk in onLoaded when a chain runs into a loop that does not pass through the material
// being loaded.
constexpr int longestLikeChain = 64;

// In the order of Blend's enumerators, since readChoice and showChoice can pair a name with a
// value by position alone. patternNames and Pattern are bound in the same way.
constexpr std::array<std::string_view, 3> blendNames{"opaque", "alpha", "additive"};
constexpr std::array<std::string_view, 26> patternNames{
    "none", "grass",   "rock",   "sand",   "snow",  "planks", "bricks", "tiles", "panels",
    "grid", "stripes", "leaves", "bark",   "metal", "lava",   "water",  "field", "swirl",
    "halo", "smoke",   "beam",   "clouds", "stars", "shadow", "verge",  "worn"};

// Not clamped, so 15 in a range of 0 to 10 gives 1.5. A range may run backwards: 2.5 in 10 to 0
// gives 0.75. Equal ends would divide by zero and give the middle instead.
double fractionOf(double value, const Vec2& range) {
    return range[0] == range[1] ? 0.5 : (value - range[0]) / (range[1] - range[0]);
}

}  // namespace

template <> Blend Codec<Blend>::read(const Value& value, const Scope&) { return readChoice<Blend>(value, blendNames); }
template <> Value Codec<Blend>::show(const Blend& value) { return showChoice(value, blendNames); }

template <> struct Codec<Pattern> {
    static Pattern read(const Value& value, const Scope&) { return readChoice<Pattern>(value, patternNames); }
    static Value show(Pattern value) { return showChoice(value, patternNames); }
};

template <> struct Codec<ScreenMapping> {
    static ScreenMapping read(const Value& value, const Scope& scope) {
        value.allowKeys({"bar", "x", "y", "size", "area"});
        // Set for any mapping that is written, even an empty one; the default of false means there
        // is none.
        ScreenMapping mapping{.used = true};
        if (const Value* bar = value.find("bar")) mapping.bar = bar->flag();
        if (const Value* x = value.find("x")) mapping.x = Codec<Vec2>::read(*x, scope);
        if (const Value* y = value.find("y")) mapping.y = Codec<Vec2>::read(*y, scope);
        if (const Value* size = value.find("size")) mapping.size = Vec2(Vec3(Codec<Extent>::read(*size, scope)));
        if (const Value* area = value.find("area")) mapping.area = Codec<Vec4>::read(*area, scope);
        return mapping;
    }
    static Value show(const ScreenMapping& value) { return value.used; }
};

Vec2 ScreenMapping::fraction(const Vec4& value) const { return {fractionOf(value.x, x), fractionOf(value.y, y)}; }

Vec2 ScreenMapping::place(const Vec4& value) const {
    // With an area of (0.1, 0.2, 0.9, 0.6), a fraction of (0.5, 0.5) lands at (0.5, 0.4). Values
    // beyond the range land outside the area.
    return glm::mix(Vec2(area.x, area.y), Vec2(area.z, area.w), fraction(value));
}

// Only red is tested for the unset mark. A white `color` then gives (0.56, 0.56, 0.6), with its
// alpha kept.
Color Surface::secondColor() const { return color2.r < 0 ? color * Color(0.56, 0.56, 0.6, 1) : color2; }

Material::Material() {
    // These names are the keys of a definition, the properties that setColor and its siblings
    // take, and the fields that refuseHugeNumbers goes through.
    declare("like", like_);
    declare("color", color);
    declare("color2", color2);
    declare("pattern", pattern);
    declare("pattern_scale", patternScale);
    declare("flow", flow);
    declare("glow", glow);
    declare("shine", shine);
    declare("edges", edges);
    declare("blend", blend);
    declare("billboard", billboard);
    declare("fog", fog);
    declare("picture", picture);
    declare("content", content);
    declare("readout", readout);
    declare("spot", spot);
    declare("_TintColor", tintColor);
    declare("_MainColor", mainColor);
    declare("_ContentColor", contentColor);
    declare("_ContertLocation", contentLocation);
    declare("_LightOffset", lightOffset);
    declare("_Rotation", rotation);
}

void Material::onLoaded(const Value& definition) {
    // Materials are made as they are named, so along a loop the next one is still unread and would be copied blank.
    int steps = 0;
    for (const Material* base = like_.get(); base && ++steps < longestLikeChain; base = base->like_.get()) {
        if (base == this) definition.at("like").refuse("'like' leads back to itself");
    }
    if (like_) {
        // Replaces every value of the surface, including those already read from this definition,
        // so the definition has to be read once more below. The cast leaves `like_` and the
        // asset's identity alone.
        static_cast<Surface&>(*this) = *like_;
        // An inherited second colour would not suit a new first one, so it goes back to being a
        // shade. This must precede the loop, which restores a `color2` that the definition gives
        // itself.
        if (definition.find("color")) color2 = Surface{}.color2;
        for (const auto& [key, value] : definition.map()) findField(key)->read(value, Scope{});
    }
    // Checked after the copy, so that an inherited scale is covered too.
    if (patternScale <= 0) definition.refuse("pattern_scale must be above 0");
    refuseHugeNumbers(definition);
}

void Material::refuseHugeNumbers(const Value& definition) const {
    for (const Field& field : fields()) {
        const Value shown = field.show();
        // A single value becomes a list of one, so that numbers, vectors and colours pass through
        // the same test.
        const Value::List numbers = shown.is(Value::Kind::List) ? shown.list() : Value::List{shown};
        const bool fine = std::ranges::all_of(numbers, [](const Value& number) {
            return !number.is(Value::Kind::Number) || std::abs(number.number()) <= largestNumber;  // NaN is not.
        });
        if (fine) continue;
        // A value that was inherited has no place of its own in this definition, so the complaint
        // then points at the whole of it.
        const Value* written = definition.find(field.name);
        (written ? *written : definition)
            .refuse(fmt::format("'{}' must lie within {} of 0", field.name, largestNumber));
    }
}

REGISTER(Material) { type.folder("materials"); }

}  // namespace quendral
