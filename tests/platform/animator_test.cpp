#include "platform/animation/animator.hpp"

#include "fixture.hpp"
#include "journal.hpp"
#include "platform/animation/state_hook.hpp"
#include "platform/drawing/renderer.hpp"

namespace quendral {
namespace {

using testing::HasSubstr;

class NoteTheWay : public StateHook {
    void enter(Animator&) override { instance<Journal>().words += "<"; }
    void exit(Animator&) override { instance<Journal>().words += ">"; }
};
REGISTER_STATE_HOOK(NoteTheWay);

std::string machineWith(const std::string& animator) {
    return R"(
- name: Section
  children:
    - name: Machine
      Journal: {}
      children: [{name: Cap.1, box: 1, material: red}, {name: Lamp, active: false, box: 1, material: red}, {name: Bulb, Light: {}}]
      Animator: )" +
           animator;
}

const World::Files materials{{"materials/test.yaml", "red: {color: '#ff0000'}\nblue: {color: '#0000ff'}"}};

const std::string door = R"({parameters: {open: false}, fallback: {Sun: Open}, states: {
        Idle: {to: {Open: open}},
        Open: {length: 1, tracks: {x: {0: 0, end: 4}}, events: {0: {Note: a}, 0.5: {Note: b}, end: {Note: c}}},
        Close: {clip: Open, speed: -2}}})";

struct Machine : World {
    explicit Machine(const std::string& yaml) : World(machineWith(yaml), materials) {}

    Animator& animator = named<Animator>("Machine");
    double x() const { return animator.object().localPosition().x; }
};

TEST(Animator, PlaysOnceAndThenOnlyCountsTime) {
    Machine world(door);
    world.step(120);
    EXPECT_NEAR(world.animator.state().normalizedTime, 2, 1e-6);

    world.animator.play("Open");
    EXPECT_TRUE(world.animator.isIn("Open") && world.animator.busy());
    world.step(30);
    EXPECT_NEAR(world.x(), 2, 1e-6);
    world.animator.play("Open");
    world.step(30);
    EXPECT_EQ(world.x(), 4);
    EXPECT_EQ(Journal::take(), "abc");
    EXPECT_FALSE(world.animator.busy());

    world.animator.object().setLocalX(9);
    world.step(60);
    world.animator.setBool("open", true);
    world.step(60);
    EXPECT_EQ(world.x(), 9);
    EXPECT_NEAR(world.animator.state().normalizedTime, 3, 1e-6);
    EXPECT_EQ(Journal::take(), "");
}

TEST(Animator, FiresEventsFromTheStartingTimeInEitherDirection) {
    const struct {
        const char* state;
        double time;
        const char* events;
        double x;
    } cases[] = {{"Open", 0.5, "bc", 4}, {"Open", 0.51, "c", 4}, {"Open", 1, "c", 4},
                 {"Close", 0, "cba", 0}, {"Close", 1, "a", 0},   {"Well(Sun)", 0, "abc", 4}};
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.state << " at " << each.time);
        Machine world(door);
        world.animator.object().setLocalX(1);
        world.animator.play(each.state, 0, each.time);
        world.step(70);
        EXPECT_EQ(Journal::take(), each.events);
        EXPECT_EQ(world.x(), each.x);
        EXPECT_GT(world.animator.state().normalizedTime, 1);
    }
}

TEST(Animator, LoopsFireEachEventOncePerPass) {
    Machine world(
        "{states: {Spin: {loop: true, length: 0.5, events: {0: {Note: a}, 0.25: {Note: b}, end: {Note: c}}}}}");
    world.step(70);
    EXPECT_EQ(Journal::take(), "abcabca");
    EXPECT_FALSE(world.animator.busy());
}

TEST(Animator, DeactivationResetsItUnlessItKeepsItsState) {
    for (const bool keep : {false, true}) {
        Machine world(door);
        world.animator.keepState = keep;
        world.animator.play("Open", 0, 1);
        world.animator.setBool("open", keep);
        named("Section").setActive(false);
        world.step(5);
        EXPECT_EQ(world.x(), 0);
        named("Section").setActive(true);
        world.step();
        EXPECT_EQ(world.x(), keep ? 4 : 0);
        EXPECT_EQ(world.animator.state().name, keep ? "Open" : "Idle");
    }
}

TEST(Animator, DeactivationAlsoResetsADisabledOne) {
    Machine world(door);
    world.animator.setBool("open", true);
    world.step(5);
    world.animator.setEnabled(false);
    EXPECT_TRUE(world.animator.isIn("Open"));
    named("Section").setActive(false);
    EXPECT_TRUE(world.animator.isIn("Idle"));
    EXPECT_FALSE(world.animator.getBool("open"));
}

TEST(Animator, WaitsWhileDisabledAndRemembersWhatItWasTold) {
    Machine world(door);
    world.step();
    world.animator.setEnabled(false);
    world.animator.setBool("open", true);
    world.step(60);
    EXPECT_TRUE(world.animator.isIn("Idle"));
    EXPECT_LT(world.animator.state().normalizedTime, 0.1);
    world.animator.setEnabled(true);
    world.step(60);
    EXPECT_EQ(world.x(), 4);
}

TEST(Animator, TakesTransitionsAndTellsHooks) {
    Machine world(R"({parameters: {go: trigger, stage: 0, held: true}, layers: [
        {any: {Broken: stage >= 3}, states: {
          Idle: {to: {Press: {when: go, duration: 0.25}}},
          Press: {length: 0.5, hook: NoteTheWay, to: {Idle: [end and not held, stage == -1]}},
          Broken: {events: {0: {Note: x}}}}},
        {states: {Rest: {length: 0.1, then: Done}, Done: {}}}]})");
    Animator& animator = world.animator;
    world.step();
    animator.setTrigger("go");
    world.step(5);
    EXPECT_TRUE(animator.isIn("Press") && animator.inTransition());
    world.step(60);
    EXPECT_TRUE(animator.isIn("Press") && !animator.inTransition() && animator.isIn("Done", 1));
    animator.setBool("held", false);
    world.step(5);
    EXPECT_TRUE(animator.isIn("Idle"));
    animator.setInt("stage", 3);
    world.step(5);
    EXPECT_EQ(Journal::take(), "<>x");
}

TEST(Animator, AnEventMayPlayAnotherStateOrSwitchItsObjectOff) {
    Machine world(R"({states: {
        A: {events: {0.1: [{Play: B}, {Note: a}], 0.2: {Note: never}}},
        B: {events: {0.1: [{SetActive: false}, {Note: b}], 0.2: {Note: never}}}}})");
    world.step(60);
    EXPECT_EQ(Journal::take(), "ab");
    EXPECT_TRUE(world.animator.isIn("A"));
}

TEST(Animator, OpenTracksStartFromThePresentValueAndReturnToTheFirst) {
    Machine world(R"({states: {Idle: {}, Back: {clip: Go, speed: -1},
        Go: {tracks: {x: {1: 3}, yaw: {1: 10}, Lamp.active: {0.75: true}}}}})");
    world.animator.object().setLocalX(1);
    world.animator.object().setLocalEulerY(-30);
    world.animator.play("Go");
    world.step(30);
    EXPECT_NEAR(world.x(), 2, 1e-6);
    EXPECT_NEAR(world.animator.object().localEuler().y, 350, 1e-6);
    EXPECT_FALSE(named("Lamp").activeSelf());
    world.step(30);
    EXPECT_TRUE(named("Lamp").activeSelf());
    world.animator.play("Back");
    world.step(61);
    EXPECT_EQ(world.x(), 1);
    EXPECT_FALSE(named("Lamp").activeSelf());
}

TEST(Animator, WritesFieldsAndOwnMaterialsAndOutlivesItsTargets) {
    Machine world(R"({states: {Show: {linear: true, tracks: {
        Cap.1.scale: {0: 1, 1: 3}, Cap.1.glow: {1: 2}, Cap.1.alpha: {1: 0}, Cap.1.Renderer.blendWeight: {1: 100},
        Cap.1.Renderer.enabled: false, Lamp.Renderer.material: {0.5: blue}}}}})");
    world.step(15);
    Renderer& cap = named<Renderer>("Cap.1");
    EXPECT_THAT(cap.object().localScale(), IsNear(Vec3{1.5}));
    EXPECT_NEAR(cap.surface().glow, 0.5, 1e-6);
    EXPECT_THAT(cap.surface().color, IsNear(Color(1, 0, 0, 0.75)));
    EXPECT_NEAR(cap.blendWeight, 25, 1e-6);
    EXPECT_FALSE(cap.enabled());
    EXPECT_EQ(named<Renderer>("Lamp").surface().color, Color(1, 0, 0, 1));

    destroy(&cap.object());
    world.step(20);
    EXPECT_EQ(named<Renderer>("Lamp").surface().color, Color(0, 0, 1, 1));
}

TEST(Animator, ReportsUnknownNames) {
    Machine world(door);
    world.animator.play("Fly");
    world.animator.play("Open", 1, 0);
    world.animator.setBool("shut", true);
    EXPECT_THAT(world.takeFaults(), testing::ElementsAre(HasSubstr("Fly"), HasSubstr("layer 1"), HasSubstr("shut")));
    EXPECT_TRUE(world.animator.isIn("Idle"));
}

TEST(Animator, RefusesMistakesWithTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"{then: Nowhere}", "Nowhere"},
        {"{to: {A: not pressed}}", "pressed"},
        {"{clip: B}", "'B'"},
        {"{hook: Fish}", "Fish"},
        {"{lenght: 2}", "lenght"},
        {"{tracks: {Ghost.x: 1}}", "Ghost"},
        {"{tracks: {Lamp.Renderer.mass: 1}}", "mass"},
        {"{tracks: {x: {soon: 1}}}", "soon"},
        {"{length: 1, events: {2: {Note: a}}}", "beyond"},
        {"{events: {0: Explode}}", "Explode"},
        {"{events: {0: {Play: Nowhere}}}", "no state 'Nowhere'"},
        {"{events: {0: {SetBool: [pressed, true]}}}", "no parameter 'pressed'"},
        {"{events: {0: {SetActive: soon}}}", "soon"},
        // A material's numbers lie within the bounds of its definition, also as a track gives them.
        {"{tracks: {Cap.1.glow: 1e300}}", "'glow' must lie within 1000 of 0"},
        {"{tracks: {Lamp.color: {0: [1, 0, 0], 1: [1, 0, -1e300]}}}", "'color' must lie within 1000 of 0"},
        {"{tracks: {Lamp.alpha: {0: 1, 1: -1e300}}}", "'alpha' must lie within 1000 of 0"},
        // So do a light's.
        {"{tracks: {Bulb.Light.intensity: {0: 1, 1: 1e308}}}", "'intensity' must lie within 1000 of 0"},
        {"{tracks: {Bulb.Light.color: [1, 0, 1e300]}}", "'color' must lie within 1000 of 0"},
    };
    for (const auto& [state, reason] : cases) {
        EXPECT_THAT(World::refusal(machineWith("{states: {A: " + state + "}}"), materials),
                    testing::AllOf(HasSubstr("main.yaml:7"), HasSubstr(reason)));
    }
}

// A name or a text of any length is quoted in part, as every refusal of the world quotes.
TEST(Animator, QuotesOnlyAShortPartOfALongName) {
    const std::string text(90'000, 'x'), key(900, 'k');
    const std::pair<std::string, std::string> cases[] = {
        // Texts of states, hooks and conditions.
        {"{then: " + text + "}", "unknown state 'xxxx"},
        {"{to: {A: 'speed > " + text + "'}}", "'xxxx"},
        {"{hook: " + text + "}", "unknown state hook 'xxxx"},
        {"{events: {0: {Play: " + text + "}}}", "no state 'xxxx"},
        // Keys, which are at most 1,000 bytes long: tracks and times.
        {"{tracks: {" + key + ": 1}}", "the track 'kkkk"},
        {"{tracks: {x: {" + key + ": 1}}}", "'kkkk"},
    };
    for (const auto& [state, quote] : cases) {
        const std::string refusal = World::refusal(machineWith("{states: {A: " + state + "}}"), materials);
        EXPECT_THAT(refusal, testing::AllOf(HasSubstr("main.yaml:7"), HasSubstr(quote))) << refusal.substr(0, 300);
        EXPECT_LT(refusal.size(), 300U) << refusal.substr(0, 300);
    }
}

}  // namespace
}  // namespace quendral
