// The light and air of a scene.
#pragma once

#include "platform/drawing/material.hpp"
#include "platform/drawing/roster.hpp"
#include "platform/drawing/shape.hpp"

namespace quendral {

class Environment : public Component {
public:
    FIELD(Vec2, sun, 45, 150);  ///< Where it stands: degrees above the horizon, and yaw.
    FIELD(Color, sunColor, 0.62, 0.57, 0.47, 1);
    FIELD(Color, ambientSky, 0.56, 0.61, 0.7, 1);
    FIELD(Color, ambientEquator, 0.5, 0.51, 0.55, 1);
    FIELD(Color, ambientGround, 0.36, 0.34, 0.32, 1);
    FIELD(Color, fogColor, 0.74, 0.82, 0.88, 1);
    FIELD(Vec2, fog, 30, 500);  ///< The distances at which it begins and hides everything.
    FIELD(Ref<Material>, sky);
};

/// A box with air of its own, such as a cave, that takes over as the camera enters it.
class Atmosphere : public Rostered<Atmosphere> {
public:
    FIELD(Extent, size);
    FIELD(double, edge, 6);  ///< How far outside the box its effect ends.
    FIELD(Color, fogColor, 0.04, 0.05, 0.07, 1);
    FIELD(Vec2, fog, 10, 200);
    FIELD(double, sun, 0.3);
    FIELD(Color, ambient, 1);
    FIELD(bool, sky);
};

/// A point of light; it casts no shadows. Its numbers lie within a material's bounds, in tracks as well.
class Light : public Rostered<Light> {
public:
    FIELD(Color, color, 1, 0.85, 0.6, 1);
    FIELD(double, range, 20);
    FIELD(double, intensity, 1);

    void onLoaded() override;
};

/// The environment and the atmospheres as they are at one point.
struct Air {
    Vec3 toSun;
    Color sunColor;
    Color ambientSky;
    Color ambientEquator;
    Color ambientGround;
    Color fogColor;
    Vec2 fog;
    const Material* sky;
    double skyShown;  ///< 0 to 1.
};

Air airAt(const Vec3& point);

}  // namespace quendral
