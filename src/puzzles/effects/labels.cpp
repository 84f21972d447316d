// Components that change nothing: they mark what an object is, or report on it.
#include "platform/drawing/renderer.hpp"
#include "platform/paths/path_follower.hpp"
#include "platform/scene/classes.hpp"
#include "platform/scene/engine.hpp"

namespace quendral {
namespace {

class BloomEffect : public Component {};
class SaveScreenDistortion : public Component {};
class DoorSlidingSound : public Component {};

class ScreenShotGenerator : public Component {
public:
    FIELD(Ref<Renderer>, thisRenderer);

    void onCreate() override { thisRenderer = object().get<Renderer>(); }
};

/// Enable it to follow a walk's waypoints in the log.
class test : public Component {
public:
    FIELD(Ref<PathFollower>, spline);

    void update() override { logLine(std::to_string(spline->currentWaypoint())); }
};

REGISTER(BloomEffect) {}
REGISTER(SaveScreenDistortion) {}
REGISTER(DoorSlidingSound) {}
REGISTER(ScreenShotGenerator) {}
REGISTER(test) {
    // The world files know a component by its capital letter.
    type.variant("WaypointLog", [](test&) {});
}

}  // namespace
}  // namespace quendral
