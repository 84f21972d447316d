// Just enough of a rig for the runner to drive: it turns within limits and notes what is tapped.
#include <algorithm>

#include "platform/physics/physics.hpp"
#include "platform/scene/camera.hpp"
#include "platform/scene/classes.hpp"
#include "platform/ui/input.hpp"

namespace quendral {

class RotateCam : public Component {
public:
    FIELD(std::string, lastCollider);
    FIELD(bool, onTheWay);
    FIELD(bool, shouldRotate1, true);
    FIELD(bool, shouldRayCastAfterEnd, true);
    FIELD(double, yawLimitMin, -60);
    FIELD(double, yawLimitMax, 240);
    FIELD(std::vector<Ref<Object>>, things);
    FIELD(Ref<Object>, unbound);
    STATIC_FIELD(RotateCam, int, launchTaps);

    void update() override {
        if (input().touchCount() == 0) return;
        const Touch touch = input().touch(0);
        if (touch.phase == TouchPhase::Moved) turn(-touch.delta.x * 0.2);
        if (touch.phase == TouchPhase::Ended) lift(touch.position);
    }

private:
    void turn(double degrees) {
        shouldRayCastAfterEnd = false;
        if (!shouldRotate1) return;
        yaw_ = std::clamp(yaw_ + degrees, yawLimitMin, yawLimitMax);
        object().setLocalEulerY(yaw_);
    }

    void lift(Vec2 point) {
        invoke("Rearm", 0.2);
        const std::optional<RayHit> hit = raycast(mainCamera()->rayThrough(point));
        if (!hit || !shouldRayCastAfterEnd) return;
        lastCollider = hit->object->name;
        ++launchTaps;
    }

    double yaw_ = 0;
};

/// The game's walking marker, as the runner knows it: a collider that is seen by its child "Glow".
class Marker : public Component {};

REGISTER(Marker) {}

REGISTER(RotateCam) {
    type.singleton();
    type.operation("Rearm", [](RotateCam& rig) { rig.shouldRayCastAfterEnd = true; });
    type.operation("Arrive", [](RotateCam& rig) { rig.onTheWay = false; });
    type.operation("Walk", [](RotateCam& rig, double seconds) {
        rig.onTheWay = true;
        rig.invoke("Arrive", seconds);
    });
    type.operation("Stumble", [](RotateCam& rig) { rig.unbound->setActive(true); });
}

}  // namespace quendral
