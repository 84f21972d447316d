// The sun's glare: its fade as the view turns away, and its copy for the photo camera.
#include <algorithm>
#include <cmath>

#include "platform/drawing/renderer.hpp"
#include "platform/scene/classes.hpp"
#include "platform/ui/image.hpp"

namespace quendral {
namespace {

class SunImpactHide : public Component {
public:
    FIELD(Ref<Renderer>, sunImpact);
    FIELD(Ref<Object>, impactOrigin);  ///< Its local angles say how far the sun is from straight ahead.
    FIELD(double, maximumX);
    FIELD(double, maximumY);
    FIELD(int, sunmImpactIntensity, 1);
    FIELD(double, alpha);

    void update() override {
        const Vec3 angles = impactOrigin->localEuler();
        alpha = std::min(strength(angles.x, maximumX), strength(angles.y, maximumY));
        sunImpact->ownMaterial().tintColor.a = std::abs(alpha);
    }

private:
    double strength(double angle, double maximum) const {
        const double distance = angle < 220 ? angle : 360 - angle;
        return distance < maximum ? (maximum - distance) / sunmImpactIntensity : 0;
    }
};

/// A photo leaves the interface out, and the glare is a part of that.
class ScreenSunImpactPos : public Component {
public:
    FIELD(Ref<Object>, SunImpactPositionController);
    FIELD(Ref<Object>, SunImpactPositionControllerScreenShot);
    FIELD(Ref<Object>, SunImpactHolder);
    FIELD(Ref<Object>, SunImpactHolderScreenShot);
    FIELD(Ref<Object>, SunImpact);
    FIELD(Ref<Object>, SunImpactScreenShot);
    FIELD(Ref<Image>, SunImpactImage);
    FIELD(Ref<Image>, SunImpactImageScreenShot);

    void fixedUpdate() override {
        copyPose(*SunImpactPositionController, *SunImpactPositionControllerScreenShot);
        copyPose(*SunImpactHolder, *SunImpactHolderScreenShot);
        copyPose(*SunImpact, *SunImpactScreenShot);
        SunImpactImageScreenShot->color = SunImpactImage->color;
    }

private:
    static void copyPose(const Object& from, Object& to) {
        to.setLocalPosition(from.localPosition());
        to.setLocalRotation(from.localRotation());
        to.setLocalScale(from.localScale());
    }
};

REGISTER(SunImpactHide) {}
REGISTER(ScreenSunImpactPos) { type.singleton(); }

}  // namespace
}  // namespace quendral
