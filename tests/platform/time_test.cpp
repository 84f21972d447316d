/*
 * Checks when timed calls and routines run, counted in frames. The fixture steps a World once and
 * discards the notes made so far, so a test sees what its own Probe does. Tests then set up calls
 * or routines, step through after() and compare the notes it returns, in order. Timings rest on
 * sixty frames a second.
 */
#include <set>

#include "probe.hpp"

namespace quendral {
namespace {

class Time : public testing::Test {
protected:
    void SetUp() override {
        world.step();
        takeNotes();
    }

    std::string after(int frames) {
        world.step(frames);
        return takeRareNotes();
    }

    World world;
    Probe& probe = addProbe("p");
};

Routine threeSteps(Probe* probe) {
    probe->note("1");
    co_await nextFrame();
    probe->note("2");
    co_await seconds(0.2);
    probe->note("3");
}

TEST_F(Time, DelaysAreWholeFramesHoweverLongTheGameHasRun) {
    probe.setEnabled(false);
    takeNotes();
    // A delay is rounded up to whole frames, but float noise must not add one: 0.1 + 0.2 is a hair
    // over 18 frames and stays 18, while 0.21 makes 12.6 and becomes 13. Zero still waits for the
    // next frame.
    for (const auto& [delay, frames] : {std::pair{0.2, 12}, {0.2F, 12}, {0.1 + 0.2, 18}, {0.21, 13}, {0, 1}}) {
        world.step(10'007);
        probe.invoke("A", delay);
        EXPECT_EQ(after(frames - 1), "") << delay;
        EXPECT_EQ(after(1), "p.A") << delay;
    }
}

TEST_F(Time, TimedCallsStackAndFireInDueOrderWithinAFrame) {
    probe.invoke("A", 0.012);
    probe.invoke("B", 0.004);
    probe.invoke("C", 0.012);
    probe.invoke("B", 0.013);
    // All four fall due within one frame of about 0.0167 seconds. A and C tie at 0.012 and keep
    // the order of asking.
    EXPECT_EQ(after(1), "p.B p.A p.C p.B");
}

TEST_F(Time, ACallThatAsksForItselfAtOnceRunsOnceAFrame) {
    probe.on["A"] = [&] { probe.invoke("A", 0); };
    probe.invoke("A", 0);
    EXPECT_EQ(after(2), "p.A p.A");
}

TEST_F(Time, TimedCallsEndOnlyByCancellingOrDestruction) {
    Probe& doomed = addProbe("doomed");
    for (Probe* owner : {&probe, &doomed}) {
        for (const char* operation : {"A", "B", "B"}) owner->invoke(operation, 0.1);
    }
    destroy(&doomed);
    probe.cancelInvoke("B");
    probe.setEnabled(false);
    probe.object().setActive(false);
    probe.stopAllRoutines();
    // Swallows the notes of the switching off. The delay of 0.1 is six frames, so A is still to
    // come.
    after(1);
    EXPECT_EQ(after(10), "p.A");
}

TEST_F(Time, ARoutineStartsAtOnceAndWaitsAWholeFrame) {
    probe.on["update"] = [&] {
        probe.start(threeSteps(&probe));
        // Keeps later updates from starting more routines; the one already started goes on.
        probe.setEnabled(false);
    };
    EXPECT_EQ(after(1), "p.1 p.disable");
    EXPECT_EQ(after(1), "p.2");
    EXPECT_EQ(after(11), "");
    EXPECT_EQ(after(1), "p.3");
}

TEST_F(Time, RoutinesEndFromOutsideAndFromInside) {
    const std::map<std::string, void (*)(Probe&)> endings{
        {"stop", [](Probe& owner) { owner.stopAllRoutines(); }},
        {"destroy", [](Probe& owner) { destroy(&owner); }},
        {"deactivate",
         [](Probe& owner) {
             owner.object().parent()->setActive(false);
             owner.object().parent()->setActive(true);
         }},
    };
    for (const auto& ending : endings) {
        for (const char* moment : {"1", "2", "update"}) {
            Object& holder = scene().create("holder");
            Probe& owner = addProbe("owner", &holder);
            // Notes "1" and "2" come from the routine itself, so there the ending strikes while it
            // is running.
            owner.on[moment] = [&] { ending.second(owner); };
            owner.start(threeSteps(&owner));
            EXPECT_THAT(after(20), testing::Not(testing::HasSubstr("owner.3"))) << ending.first << " at " << moment;
            destroy(&holder);
            after(1);
        }
    }
}

TEST_F(Time, ARoutineStartedAfterAStopRunsButNotOnAnInactiveObject) {
    probe.start(threeSteps(&probe));
    probe.stopAllRoutines();
    probe.start(threeSteps(&probe));
    EXPECT_EQ(after(20), "p.1 p.1 p.2 p.3");
    probe.object().setActive(false);
    probe.start(threeSteps(&probe));
    EXPECT_EQ(after(20), "p.disable");
}

TEST_F(Time, AStoppedClockHoldsDelaysButNotFrames) {
    const double before = gameTime();
    engine().timeScale = 0;
    probe.invoke("A", 0.1);
    probe.start(threeSteps(&probe));
    EXPECT_EQ(after(30), "p.1 p.2");
    EXPECT_EQ(gameTime(), before);
    engine().timeScale = 2;
    // At double speed 0.1 seconds take three frames; the routine's 0.2 would need six.
    EXPECT_EQ(after(3), "p.A");
}

TEST(Randomness, RepeatsFromTheSeedAndStaysInRange) {
    World world;
    const auto draw = [] {
        std::vector<int> numbers(100);
        for (int& number : numbers) number = randomInt(-1, 2);
        return numbers;
    };
    const std::vector<int> first = draw();
    // The upper bound is left out, so 2 must not turn up.
    EXPECT_THAT(std::set(first.begin(), first.end()), testing::ElementsAre(-1, 0, 1));
    EXPECT_NE(draw(), first);
    world.restart();
    EXPECT_EQ(draw(), first);
}

}  // namespace
}  // namespace quendral
