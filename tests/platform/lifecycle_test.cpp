/*
 * Drives a small world frame by frame and compares the hooks that ran, read back as a line of
 * `object.hook` notes, with the expected order. Taking the notes also clears them, so a check
 * covers what happened since the last one, and a bare `takeNotes()` discards the setup. A probe
 * can be given a lambda for a hook, which lets a test change the world in the middle of a pass.
 */
#include "platform/scene/classes.hpp"
#include "probe.hpp"

namespace quendral {
namespace {

class EarlyProbe : public Probe {
public:
    void onLoaded() override { note("loaded"); }
    void fixedUpdate() override { note("fixed"); }
    void animate() override { note("animate"); }
    void lateUpdate() override { note("late"); }
};

REGISTER(EarlyProbe) {
    type.derivesFrom<Probe>();
    // Puts b's first frame and update before a's although a is written first; creation and
    // enabling still follow the scene.
    type.order(-1);
}

class SoleProbe : public Probe {};

REGISTER(SoleProbe) {
    type.singleton();
    // The variant has a singleton place of its own, so one scene can hold both.
    type.variant("OtherSoleProbe", [](SoleProbe&) {});
}

class LastingProbe : public Probe {
public:
    void onCreate() override {
        // After a later load `instance` still answers with the kept probe, so the newcomer
        // destroys its whole object and returns before it is kept as well.
        if (&instance<LastingProbe>() != this) return destroy(&object());
        keepAcrossLoads(object());
    }
    void onSceneLoaded() override { note("sees " + scene().name()); }
};

REGISTER(LastingProbe) {
    type.derivesFrom<Probe>();
    type.singleton();
}

const World::Files threeScenes{
    {"scenes.yaml", "[{name: One, file: main.yaml}, {name: Two, file: main.yaml}, {name: Bare, file: bare.yaml}]"},
    {"bare.yaml", "- name: Floor"}};

TEST(Lifecycle, ALoadAndAFrameRunTheirHooksInOrder) {
    World world(R"(
- {name: a, Probe: {}}
- {name: b, EarlyProbe: {}}
- {name: disabled, Probe: {enabled: false}}
- {name: inactive, active: false, EarlyProbe: {}}
)");
    // `loaded` reaches inactive objects too, `create` needs an active object, and `enable` needs
    // an enabled component as well.
    EXPECT_EQ(takeNotes(), "b.loaded inactive.loaded a.create b.create disabled.create a.enable b.enable");
    named<Probe>("a").invoke("A", 0);
    world.step();
    EXPECT_EQ(takeNotes(), "b.first a.first b.fixed b.update a.update a.A b.animate b.late");
}

TEST(Lifecycle, CreationAndFirstFrameComeOnceAndEnableAtEachChange) {
    World world("- {name: box, active: false, children: [{name: a, Probe: {}}]}");
    Probe& probe = named<Probe>("a");
    named("box").setActive(true);
    probe.findField("enabled")->read(false, {});
    world.step();
    // Disabled again before a frame has run, the probe gets neither `first` nor `update`.
    EXPECT_EQ(takeNotes(), "a.create a.enable a.disable");

    probe.setEnabled(true);
    probe.setEnabled(true);
    world.step();
    named("box").setActive(false);
    world.step();
    probe.object().setParent(nullptr);
    world.step();
    // The repeated `setEnabled(true)` leaves no note. Leaving the inactive box enables the probe
    // again, but `first` does not come twice.
    EXPECT_EQ(takeNotes(), "a.enable a.first a.update a.disable a.enable a.update");
}

TEST(Lifecycle, SwitchingDuringAPassNeitherSkipsNorRepeatsAnyone) {
    World world;
    Probe& a = addProbe("a");
    Probe& b = addProbe("b");
    Probe& c = addProbe("c");
    addProbe("d");
    world.step();
    takeNotes();

    // Touches a probe that has had its turn, the running one, one still waiting and a new one.
    b.on["update"] = [&] {
        a.setEnabled(false);
        b.setEnabled(false);
        b.setEnabled(true);
        c.setEnabled(false);
        addProbe("new");
    };
    world.step();
    EXPECT_EQ(takeNotes(),
              "a.update b.update a.disable b.disable b.enable c.disable new.create new.enable d.update new.first");

    b.on["update"] = [&] { a.setEnabled(true); };
    world.step(2);
    // The pass is already beyond a's place when b enables it, so a updates from the second step,
    // and at the front again.
    EXPECT_EQ(takeNotes(), "b.update a.enable d.update new.update a.update b.update d.update new.update");
}

TEST(Lifecycle, DestructionWaitsForTheEndOfTheFrame) {
    World world;
    const Ref<Probe> parent = addProbe("parent");
    const Ref<Probe> child = addProbe("child", &parent->object());
    const Ref<Probe> single = addProbe("single");
    const Ref<Object> holder = single->object();
    world.step();
    takeNotes();

    parent->on["update"] = [&] {
        destroy(child);
        destroy(&parent->object());
        destroy(&parent->object());
        destroy(Ref<Object>());
    };
    // Asked for while destruction is under way, this still takes effect before single can update a
    // second time.
    child->on["destroy"] = [&] { destroy(single); };
    world.step(2);
    EXPECT_EQ(takeNotes(),
              "parent.update child.update single.update child.disable parent.disable child.destroy parent.destroy "
              "single.disable single.destroy");
    EXPECT_FALSE(parent || child || single);
    // Only the component was destroyed, so its object stays behind as a root.
    EXPECT_THAT(scene().roots(), testing::ElementsAre(holder.get()));
    EXPECT_TRUE(holder->components().empty());
}

TEST(Lifecycle, SingletonsAreKnownWhileInactiveAndGoWithTheirScene) {
    World world("[{name: a, active: false, SoleProbe: {}}, {name: b, OtherSoleProbe: {}}]", threeScenes);
    EXPECT_EQ(instance<SoleProbe>().name(), "a");
    EXPECT_EQ(instance<SoleProbe>("OtherSoleProbe").name(), "b");
    // Scenes count from 0, so this is Bare, which holds no probe.
    engine().loadSceneNow(2);
    EXPECT_EQ(findInstance<SoleProbe>(), nullptr);
}

TEST(Lifecycle, AKeptSingletonKeepsItsPlaceAndItsDuplicateNeverStarts) {
    World world("- {name: Box, children: [{name: music, id: Music, LastingProbe: {}}]}", threeScenes);
    const Ref<LastingProbe> first = instance<LastingProbe>();
    first->object().name = "kept";
    // One frame passes before the load and one after, so `kept.A` shows that a waiting call
    // survives it.
    first->invoke("A", 2 * frameSeconds);
    world.step();
    takeNotes();

    engine().loadSceneNow(1);
    world.step();
    // Destruction is deferred, so the duplicate is still enabled once, but it goes without a first
    // frame.
    EXPECT_EQ(takeNotes(), "music.enable music.disable music.destroy kept.sees Two kept.update kept.A");
    EXPECT_EQ(findInstance<LastingProbe>(), first.get());
    EXPECT_EQ(findNamed<LastingProbe>("Music"), first.get());
}

TEST(Lifecycle, ALoadComesLaterAndTheFirstRequestWins) {
    World world("- {name: a, Probe: {}}", threeScenes);
    named<Probe>("a").invoke("A", 0.5);
    engine().loadScene(1);
    engine().loadScene(2);
    world.step();
    EXPECT_EQ(scene().name(), "One");
    EXPECT_TRUE(engine().loading());
    takeNotes();

    world.wait(1);
    EXPECT_EQ(scene().name(), "Two");
    EXPECT_FALSE(engine().loading());
    EXPECT_EQ(takeRareNotes(), "a.disable a.destroy a.create a.enable a.first");

    engine().loadScene(3);
    EXPECT_THAT(world.takeFaults(), testing::ElementsAre("there is no scene 3"));
}

TEST(Lifecycle, StaticFieldsCrossLoadsButNotRuns) {
    World world("- name: Floor");
    StaticField::find("Probe", "counter")->read(9, {});
    engine().loadSceneNow(0);
    EXPECT_EQ(Probe::counter, 9);
    world.restart();
    EXPECT_EQ(Probe::counter, 7);
}

}  // namespace
}  // namespace quendral
