// Blends the scene's three ambient colours toward those that portals and zone changes ask for.
#pragma once

#include <optional>

#include "platform/scene/component.hpp"

namespace quendral {

class LightingChanging : public Component {
public:
    FIELD(bool, enable, true);
    FIELD(Color, skyColorRef);
    FIELD(Color, groundColorRef);
    FIELD(Color, equatorColorRef);
    FIELD(double, colorChangeSpeed, 2);  ///< The share of the rest that one frame covers.

    // The scene's own colours, taken from its Environment.
    FIELD(Color, defaultSky);
    FIELD(Color, defaultGround);
    FIELD(Color, defaultEquator);

    FIELD(Color, bluePortal);
    FIELD(Color, redPortal);
    FIELD(Color, darkRedPortal);
    FIELD(Color, darkerRedPortal);
    FIELD(Color, orangePortal);
    FIELD(Color, yellowPortal);
    FIELD(Color, darkYellowPortal);
    FIELD(Color, purplePortal);
    FIELD(Color, greenPortal);
    FIELD(Color, darkerGreenPortal);
    FIELD(Color, nightColor);

    void ChangeAmbientLighting(Color sky, Color ground, double changeSpeed, std::optional<Color> equator = {});

    void onLoaded() override;
    void update() override;
};

}  // namespace quendral
