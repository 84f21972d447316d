// What a surface looks like. docs/drawing.md explains the fields.
#pragma once

#include <string_view>

#include "platform/drawing/picture.hpp"
#include "platform/scene/component.hpp"

namespace quendral {

enum class Blend { Opaque, Alpha, Additive };
enum class Pattern {
    None,
    Grass,
    Rock,
    Sand,
    Snow,
    Planks,
    Bricks,
    Tiles,
    Panels,
    Grid,
    Stripes,
    Leaves,
    Bark,
    Metal,
    Lava,
    Water,
    Field,
    Swirl,
    Halo,
    Smoke,
    Beam,
    Clouds,
    Stars,
    Shadow,
    Verge,
    Worn
};

/// Maps a vector property to a place on a screen, which runs from (0, 0) at the bottom left to (1, 1).
struct ScreenMapping {
    bool used = false;
    bool bar = false;
    Vec2 x{};  ///< The values at the left and right edges; equal ones mean the middle.
    Vec2 y{};
    Vec2 size{0.1};
    Vec4 area{0, 0, 1, 1};  ///< Left, bottom, right and top of the part of the screen that is mapped.

    Vec2 fraction(const Vec4& value) const;
    Vec2 place(const Vec4& value) const;
};

/// The values of a material, apart from its identity.
struct Surface {
    Color color{1};
    Color color2{-1};  ///< A shade of `color` while negative.
    Pattern pattern = Pattern::None;
    double patternScale = 1;
    double flow = 0;
    double glow = 0;
    double shine = 0;
    double edges = 1;
    Blend blend = Blend::Opaque;
    bool billboard = false;
    bool fog = true;
    Picture picture;
    Picture content;
    ScreenMapping readout;
    ScreenMapping spot;

    Color tintColor{1};
    Color mainColor{1};
    Color contentColor{1};
    Vec4 contentLocation{};
    Vec4 lightOffset{};
    double rotation = 0;

    Color secondColor() const;
    Color tint() const { return tintColor * mainColor; }
};

/// A property is a field's name in the world files, such as "_TintColor", "color" or "glow".
/// An unknown one is a reported fault.
class Material : public Asset, public Surface {
public:
    /// Far beyond any material, and far from where the screen's single precision gives out and a glow draws black.
    static constexpr double largestNumber = 1'000;

    Material();

    void setColor(std::string_view property, const Color& value) { field<Color>(property) = value; }
    void setVector(std::string_view property, const Vec4& value) { field<Vec4>(property) = value; }
    Vec4 getVector(std::string_view property) { return field<Vec4>(property); }
    void setFloat(std::string_view property, double value) { field<double>(property) = value; }
    double getFloat(std::string_view property) { return field<double>(property); }

    void onLoaded(const Value& definition) override;

private:
    void refuseHugeNumbers(const Value& definition) const;

    Ref<Material> like_;
};

template <> Blend Codec<Blend>::read(const Value& value, const Scope& scope);
template <> Value Codec<Blend>::show(const Blend& value);

}  // namespace quendral
