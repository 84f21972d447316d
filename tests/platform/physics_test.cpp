/*
 * Checks rays, overlaps, triggers, bodies, cameras and touch input on small scenes written as
 * text. A test loads a World, moves objects or feeds input, steps the frames and compares the
 * outcome. Sensor and Lookout turn the callbacks they get into words in one shared string, so the
 * order of calls is checked along with their presence.
 */
#include "platform/physics/physics.hpp"

#include "fixture.hpp"
#include "platform/physics/body.hpp"
#include "platform/scene/camera.hpp"
#include "platform/scene/classes.hpp"
#include "platform/ui/input.hpp"

namespace quendral {
namespace {

using testing::HasSubstr;

std::string heard;

// The exchange empties the record as it hands it over, so a check sees only what came since the
// last one. Tests that listen call it first to drop what earlier ones left.
std::string takeHeard() { return std::exchange(heard, {}); }

class Sensor : public Component {
public:
    void onTriggerEnter(Object& other) override { note("+" + other.name); }
    void onTriggerExit(Object& other) override { note("-" + other.name); }
    void onPointerEnter() override { note(":enter"); }
    void onPointerDown() override { note(":down"); }
    void onPointerHeld() override { note(":held"); }
    void onPointerUp() override { note(":up"); }
    void onPointerExit() override { note(":exit"); }

private:
    void note(const std::string& what) const { heard += name() + what + " "; }
};
REGISTER(Sensor) {}

class Lookout : public Component {
public:
    void onBecameVisible() override { heard += "seen "; }
    void onBecameInvisible() override { heard += "unseen "; }
};
REGISTER(Lookout) {}

// With only an origin given, the ray runs towards +z, where the scene's colliders stand.
std::string firstMet(const Vec3& origin, LayerMask layers = {}) {
    const std::optional<RayHit> hit = raycast({origin}, layers);
    return hit ? hit->object->name : "nothing";
}

TEST(Rays, MeetTheNearestColliderThatCounts) {
    // The ray starts inside Around, Off is disabled and Zone is a trigger, so none of the three
    // stops it at first.
    World world(R"(
- {name: Around, Collider: {box: [4, 4, 4]}}
- {name: Off, at: [0, 0, 3], Collider: {sphere: 1, enabled: false}}
- {name: Zone, at: [0, 0, 4], Collider: {sphere: 1, trigger: true, group: zones}}
- {name: Far, at: [0, 0, 20], layer: 3, sphere: 2, Collider: {}}
- {name: Near, at: [0, 0, 10], yaw: 45, scale: 2, box: [1, 1, 1], Collider: {}}
)");
    // Near is a cube of side 2 turned by 45 degrees, so an edge faces the ray, half a diagonal or
    // 1.414 before the centre.
    EXPECT_THAT(raycast({})->point, IsNear(Vec3{0, 0, 10 - std::sqrt(2)}));
    EXPECT_EQ(firstMet({}, {1U << 3}), "Far");
    // Far has a radius of 1 and this ray passes 1.27 from its centre, where a box of the same size
    // would be hit.
    EXPECT_EQ(firstMet({0.9, 0.9, 15}), "nothing");
    EXPECT_EQ(firstMet({0, 0, 30}), "nothing");

    named("Near").setLocalX(5);
    EXPECT_EQ(firstMet({}), "Far");
    named<Collider>("Zone").catchesRays = true;
    EXPECT_EQ(firstMet({}), "Zone");
}

TEST(Volumes, OverlapByTheirTrueShapes) {
    World world(R"(
- {name: Cube, Collider: {box: [2, 2, 2]}}
- {name: Plank, yaw: -45, Collider: {box: [0.2, 2, 8]}}
- {name: Ball, Collider: {sphere: 1}}
)");
    // Along the diagonal, Cube's edge lies at 1.414. Plank, 0.1 thick to each side, begins at
    // 1.385 and then at 1.456, though its bounding box would overlap both times. Ball has a radius
    // of 0.5 and its centre is 0.424, then 0.566 from the edge.
    const std::tuple<const char*, Vec3, bool> cases[]{{"Plank", {1.05, 0, 1.05}, true},
                                                      {"Plank", {1.1, 0, 1.1}, false},
                                                      {"Ball", {1.3, 1.3, 0}, true},
                                                      {"Ball", {1.4, 1.4, 0}, false}};
    for (const auto& [name, place, overlaps] : cases) {
        named(name).setPosition(place);
        EXPECT_EQ(named<Collider>("Cube").volume().overlaps(named<Collider>(name).volume()), overlaps) << place.x;
    }
}

TEST(Triggers, TellBothSidesOfAGroupWithExitsFirst) {
    takeHeard();
    World world(R"(
- {name: B, at: [0, 5, 0], Collider: {sphere: 2, trigger: true, group: rings}, Sensor: {}}
- {name: A, Collider: {sphere: 2, trigger: true, group: rings}, Sensor: {enabled: false}}
- {name: Holder, Collider: {box: [1, 1, 1], group: rings}, Sensor: {}}
- {name: Stranger, Collider: {box: [1, 1, 1], group: tree}, Sensor: {}}
- {name: Loner, Collider: {box: [1, 1, 1]}, Sensor: {}}
)");
    world.step(2);
    // Two steps bring a single entry, and A's Sensor hears it although disabled. Stranger's other
    // group and Loner's lack of one keep them out.
    EXPECT_EQ(takeHeard(), "A+Holder Holder+A ");
    named("Holder").setLocalY(5);
    world.step();
    EXPECT_EQ(takeHeard(), "A-Holder Holder-A B+Holder Holder+B ");
    named("Holder").setActive(false);
    world.step();
    // Holder, being inactive, hears nothing, but B still learns that it has gone.
    EXPECT_EQ(takeHeard(), "B-Holder ");
    named("Holder").setActive(true);
    world.step();
    EXPECT_EQ(takeHeard(), "B+Holder Holder+B ");
}

TEST(Bodies, SlideToTheirStopsAndSpringBack) {
    World world(R"(
- {name: Holder, at: [3, 0, 0], Body: {mass: 2, range: [-1, 4]}}
- {name: Handle, Body: {slide: [0, 0, 0], hinge: [0, 0, 1], swing: 30, spring: 10}}
)");
    const auto push = [&](double force, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            named<Body>("Holder").addForce({50, force, 0});
            named<Body>("Handle").addTorque({0, 0, force * 10});
            world.step();
        }
    };
    push(100, 120);
    EXPECT_THAT(named("Holder").position(), IsNear(Vec3{3, 4, 0}));
    EXPECT_NEAR(named("Handle").localEuler().z, 30, 1e-6);

    // No speed is left over from pressing on the stop; an impulse carries it impulse / (mass * drag).
    push(-600, 1);
    // At 60 frames a second, one frame of -600 is an impulse of -10; with mass times drag at 10 it
    // carries Holder from 4 to 3.
    world.wait(15);
    EXPECT_NEAR(named("Holder").position().y, 3, 1e-3);
    EXPECT_NEAR(foldAngle(named("Handle").localEuler().z), 0, 1e-3);
}

TEST(Physics, RefusesMistakesWithTheirPlace) {
    const std::pair<const char*, const char*> cases[]{{"Collider: {}", "needs a box"},
                                                      {"Collider: {box: [1, 1, 1], sphere: 1}", "not both"},
                                                      {"Collider: {sphere: 1, trigger: true}", "needs a group"},
                                                      {"Body: {mass: 0}", "mass"},
                                                      {"Camera: {clear: black}", "sky, colour or depth"}};
    for (const auto& [component, reason] : cases) {
        EXPECT_THAT(World::refusal(std::string{"- "} + component), AllOf(HasSubstr("main.yaml:1"), HasSubstr(reason)));
    }
}

TEST(Cameras, KeepTheirWidthOnATallScreenAndInvertTheirRays) {
    World world("- {name: Eye, at: [1, 2, 3], turn: [10, 70, 5], Camera: {viewport: [0.5, 0.25, 0.5, 0.5]}}");
    const Camera& camera = named<Camera>("Eye");
    const Vec2 usual = camera.halfView();
    EXPECT_NEAR(usual.y, 1 / std::sqrt(3), 1e-9);
    input().setScreenHeight(2400);
    EXPECT_NEAR(camera.halfView().x, usual.x, 1e-9);
    // The middle of the viewport lies at 0.75 of the width of 1080 and at half the height of 2400.
    EXPECT_THAT(camera.rayThrough({810, 1200}).direction, IsNear(camera.object().forward()));

    const Ray ray = camera.rayThrough({900, 1500});
    EXPECT_GT(glm::dot(ray.direction, camera.object().right()), 0);
    EXPECT_GT(glm::dot(ray.direction, camera.object().up()), 0);
    EXPECT_THAT(Vec2{camera.toScreen(ray.origin + ray.direction * 7.0)}, IsNear(Vec2{900, 1500}));
}

TEST(Cameras, TellWhatComesIntoViewAndLeavesIt) {
    takeHeard();
    World world(R"(
- {name: Eye, Camera: {}}
- {at: [0, 0, 20], Lookout: {enabled: false}, children: [{box: [8, 1, 1]}]}
)");
    // The first turn expects unseen although nothing was seen before. The box reaches about 11
    // degrees to each side: at 25 its near edge is 14 degrees off the axis and still in view, at
    // 35 it is 24 off and out.
    const std::pair<double, const char*> turns[]{{180, "unseen "}, {0, "seen "}, {25, ""}, {35, "unseen "}};
    for (const auto& [yaw, told] : turns) {
        named("Eye").setLocalEulerY(yaw);
        world.step(2);
        EXPECT_EQ(takeHeard(), told) << yaw;
    }
}

TEST(Touches, TakeOnePhaseAFrameHoweverQuickTheFingerIs) {
    World world;
    const auto phases = [&] {
        std::string letters;
        for (world.step(); input().touchCount() > 0; world.step()) {
            EXPECT_EQ(input().touchCount(), 1);
            letters += "BMSEC"[static_cast<int>(input().touch(0).phase)];
        }
        return letters;
    };
    // All three touches arrive before the first step and must be played out one after another: a
    // slide of exactly touchSlop gives BE, one beyond it BME, and the cancelled press BC.
    for (const double slide : {touchSlop, touchSlop + 1}) {
        input().press(7, {100, 100});
        input().move(7, {100 + slide, 100});
        input().release(7);
    }
    input().press(8, {300, 300});
    input().cancelAll();
    EXPECT_EQ(phases(), "BEBMEBC");
    EXPECT_EQ(input().pointer(), Vec2(300, 300));
}

TEST(Pointer, StaysWithThePressedColliderAndIgnoresASecondFinger) {
    takeHeard();
    // The box on layer 19 stands in front of L and R, but pointerMask admits only layer 0.
    World world(R"(
- {Camera: {main: true, pointerMask: [0]}}
- {at: [0, 0, 5], layer: 19, Collider: {box: [9, 9, 1]}}
- {name: L, at: [-2, 0, 10], Collider: {box: [3, 3, 1]}, Sensor: {enabled: false}}
- {name: R, at: [2, 0, 10], Collider: {box: [3, 3, 1]}, Sensor: {}}
)");
    const auto frame = [&] {
        world.step();
        return takeHeard();
    };
    input().press(0, {200, 960});
    EXPECT_EQ(frame(), "L:enter L:down L:held ");
    input().press(1, {200, 960});
    input().move(0, {880, 960});
    // Enter and exit follow the finger, while held and up stay with L, where the press began.
    EXPECT_EQ(frame(), "L:exit R:enter L:held ");
    input().release(0);
    EXPECT_EQ(frame(), "L:up R:exit ");
    // Finger 1 is still down here, but it does not take over as the pointer.
    EXPECT_EQ(frame(), "");
}

}  // namespace
}  // namespace quendral
