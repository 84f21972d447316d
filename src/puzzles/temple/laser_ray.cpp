// The roof laser's beam, and the sensor that glows while the beam ends on it. Both run only with the player up there.
#include <algorithm>

#include "platform/drawing/line.hpp"
#include "platform/drawing/renderer.hpp"
#include "platform/physics/physics.hpp"
#include "platform/scene/classes.hpp"
#include "platform/scene/engine.hpp"

namespace quendral {
namespace {

class LaserRay : public Component {
public:
    STATIC_FIELD(LaserRay, bool, shouldActivateSensor);
    FIELD(Ref<Object>, LaserEnd);  ///< The spark; it shares the emitter's parent.
    FIELD(Vec3, raycastEndPos);
    FIELD(double, laserLength);

    void fixedUpdate() override {
        draw();
        cast();
    }

    /// For a laser that has turned with nobody on the roof.
    void CatchUp() {
        cast();
        draw();
    }

private:
    void draw() {
        constexpr double endless = 1000;
        laserLength = glm::distance(object().localPosition(), LaserEnd->localPosition());
        object().get<Line>().points = {Vec3{0}, Vec3{0, 0, LaserEnd->activeSelf() ? laserLength : endless}};
    }

    void cast() {
        const auto hit = raycast({object().position(), object().forward()});
        LaserEnd->setActive(hit.has_value());
        if (!hit) return;
        raycastEndPos = hit->point + Vec3{0, 0, 0.96};
        LaserEnd->setPosition(raycastEndPos);
        shouldActivateSensor = hit->object->name == "Sensor1";
    }
};

class SensorActivation : public Component {
public:
    FIELD(Color, sensorDisabled);
    FIELD(Color, sensorEnabled);
    FIELD(Color, currentColor);
    FIELD(double, speed, 2);

    void onFirstFrame() override { shown() = sensorDisabled; }
    void update() override { approach(std::min(1.0, deltaTime() * speed)); }
    void CatchUp() { approach(1); }

private:
    Color& shown() { return object().get<Renderer>().ownMaterial().color; }

    void approach(double share) {
        currentColor = LaserRay::shouldActivateSensor ? sensorEnabled : sensorDisabled;
        shown() = glm::mix(shown(), currentColor, share);
    }
};

REGISTER(LaserRay) { OPERATION(CatchUp); }
REGISTER(SensorActivation) { OPERATION(CatchUp); }

}  // namespace
}  // namespace quendral
