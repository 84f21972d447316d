/*
 * Checks poses, names, fields, references and stored calls of the scene. Tests that need objects
 * first make a `World`, which supplies the scene that `scene()` and `named()` reach. Mistakes in
 * play do not throw here: they gather as faults, which `takeFaults` hands over in the order they
 * arose. Probes record what really ran, so a test can compare the notes with the faults.
 */
#include "platform/scene/calls.hpp"
#include "platform/scene/classes.hpp"
#include "probe.hpp"

namespace quendral {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Dials : Extension {
    Dials() {
        // The names run from dial0 to dial99, each bound to its element of the array, so dial100
        // is the first unknown one.
        for (int dial = 0; dial < std::ssize(dials); ++dial) declare("dial" + std::to_string(dial), dials[dial]);
    }
    int dials[100]{};
};

class Console : public Component {};

REGISTER(Console) {}
EXTEND(Console) { type.extension<Dials>(); }

TEST(Pose, AxesAreLeftHandedAndAnglesSurviveTheQuaternion) {
    // A yaw of 90 takes forward (+z) to +x, and a pitch of 90 takes it to -y, so a positive pitch
    // looks down.
    EXPECT_THAT(fromEuler({0, 90, 0}) * Vec3(0, 0, 1), IsNear(Vec3(1, 0, 0)));
    EXPECT_THAT(fromEuler({90, 0, 0}) * Vec3(0, 0, 1), IsNear(Vec3(0, -1, 0)));
    // At a pitch of 90 yaw and roll turn about the same axis and cannot be told apart. The last
    // case expects the whole turn back as yaw, with a roll of 0.
    for (const Vec3& angles : {Vec3(10, 200, 30), Vec3(300, 0, 359), Vec3(0, 123, 0), Vec3(90, 40, 0)}) {
        EXPECT_THAT(toEuler(fromEuler(angles)), IsNear(angles));
    }
    // The direction has length 5 and need not be a unit vector; forward times 5 gives it back.
    EXPECT_THAT(lookRotation({3, 4, 0}) * Vec3(0, 0, 5), IsNear(Vec3(3, 4, 0)));
    // The short way from 350 to 10 is 20 degrees through zero, and a quarter of it is 5.
    EXPECT_DOUBLE_EQ(blendAngle(350, 10, 0.25), 355);
}

TEST(Pose, AnglesReadBackAsWrittenUntilTheRotationChanges) {
    World world;
    Object& parent = scene().create("parent");
    Object& child = scene().create("child", &parent);
    child.setLocalEuler({120, -30, 0});
    // Angles are brought into 0 to 360, so -30 reads as 330. The exact comparison holds because a
    // pitch of 120 is kept as written; worked out from the rotation it would come back as 60 with
    // yaw and roll turned by 180.
    EXPECT_EQ(child.localEuler(), Vec3(120, 330, 0));
    EXPECT_EQ(child.euler(), Vec3(120, 330, 0));

    parent.setLocalEulerY(40);
    child.setEuler({120, 10, 0});
    EXPECT_EQ(child.euler(), Vec3(120, 10, 0));
    parent.setLocalEulerY(50);
    // The child keeps its local yaw of -30, so its world angles are now (120, 20, 0). They are no
    // longer those that were written, so they come from the rotation in its other form: 180 - 120,
    // 20 + 180, 180.
    EXPECT_THAT(child.euler(), IsNear(Vec3(60, 200, 180)));
}

TEST(Pose, DescendantsFollowAndReparentingKeepsTheWorldPose) {
    World world;
    Object& lift = scene().create("lift");
    Object& rider = scene().create("rider", &scene().create("deck", &lift));
    rider.setLocalZ(1);
    rider.hasChanged = false;
    const unsigned version = rider.poseVersion();
    lift.setLocalPosition({950, 0, 0});
    lift.setLocalEulerY(90);
    lift.setLocalScale(Vec3(2));
    EXPECT_NE(rider.poseVersion(), version);
    // The lift's yaw turns the rider's local z of 1 to +x and its scale doubles it: 950 + 2.
    EXPECT_THAT(rider.position(), IsNear(Vec3(952, 0, 0)));
    rider.setPosition(rider.position());
    rider.setEuler(rider.euler());
    // Neither the lift's moves nor writing back the pose it already has raises the flag, though
    // the first do change `poseVersion`.
    EXPECT_FALSE(rider.hasChanged);

    Object& cart = scene().create("cart");
    cart.setLocalEuler({20, 30, 40});
    cart.setLocalScale({1, 4, 1});
    rider.setParent(&cart);
    EXPECT_TRUE(samePoint(rider.position(), {952, 0, 0}));
    EXPECT_THAT(rider.forward(), IsNear(Vec3(1, 0, 0)));
    EXPECT_THAT(rider.scale(), IsNear(Vec3(2)));

    // The rider is under the cart by now, so this would close a circle. It is refused as a fault.
    cart.setParent(&rider);
    EXPECT_THAT(world.takeFaults(), ElementsAre("the object cart cannot go under itself"));
}

TEST(Names, LookUpKeepsToTheLoadAndFindFollowsPlay) {
    World world("[{name: Key, id: key}, {name: Twin, active: false}, {name: Twin, tag: Second}]");
    named("Key").name = "Used";
    // `findNamed` goes by the name at loading and by the id, so the new name does not matter to
    // it; `findByName` goes by the present one.
    EXPECT_EQ(findNamed("Key"), findNamed("key"));
    EXPECT_EQ(scene().findByName("Key"), nullptr);
    EXPECT_EQ(scene().findByName("Used"), findNamed("key"));
    // Two objects were loaded with this name, so the look-up gives neither. `findByName` passes
    // over the inactive one.
    EXPECT_EQ(findNamed("Twin"), nullptr);
    EXPECT_EQ(scene().findByName("Twin")->tag, "Second");
}

TEST(Fields, AnExtensionAnswersToItsClass) {
    World world("- {name: Desk, Console: {dial73: 5}}");
    Console& console = named<Console>("Desk");
    EXPECT_EQ(console.extension<Dials>().dials[73], 5);
    EXPECT_EQ(console.field<int>("dial73"), 5);
    // A wrong type and an unknown name each add a fault and let the program go on.
    console.field<bool>("dial73");
    console.field<int>("dial100");
    EXPECT_THAT(world.takeFaults(), ElementsAre(HasSubstr("another type"), HasSubstr("dial100")));
}

TEST(Fields, ColoursAreReadOrRefused) {
    // A hex pair is divided by 255: 33 is 51, and 51 / 255 = 0.2. Six digits leave alpha at 1, and
    // eight give it in the last pair.
    EXPECT_EQ(Codec<Color>::read("#ff0033", {}), Color(1, 0, 0.2, 1));
    EXPECT_EQ(Codec<Color>::read("#00000033", {}), Color(0, 0, 0, 0.2));
    EXPECT_EQ(Codec<Color>::read(Value::List{1, 0, 0.5}, {}), Color(1, 0, 0.5, 1));
    for (const Value& bad : {Value("#ff00"), Value("#ff00zz"), Value(3), Value(Value::List{1, 2})}) {
        EXPECT_THROW(Codec<Color>::read(bad, {}), BadValue) << bad.toString();
    }
}

TEST(MissingThings, AreReportedByNameAndTheirStandInsDoNothing) {
    World world;
    Probe& probe = addProbe("p");
    probe.target = scene().create("doomed");
    destroy(probe.target);
    world.step();
    takeNotes();

    Object& object = *probe.target;
    Probe& partner = *probe.partner;
    Ref<Component>()->setEnabled(false);
    object.setActive(true);
    probe.object().setParent(&object);
    partner.call("A");
    partner.invoke("A", 0);
    destroy(&partner);
    named("Nowhere").child(0).get<Probe>();
    probe.call("Unknown");
    // Say takes one text, so neither no argument nor a number reaches `note`.
    probe.call("Say");
    probe.call("Say", {4});
    world.step();
    EXPECT_EQ(takeNotes(), "p.update");
    EXPECT_THAT(world.takeFaults(),
                ElementsAre("the reference target (Object) is gone", "the reference partner (Probe) is unbound",
                            HasSubstr("Component"), HasSubstr("Nowhere"), HasSubstr("no child 0"),
                            HasSubstr("Probe.Unknown"), HasSubstr("takes 1"), HasSubstr("expected a text")));
}

TEST(Calls, AllRunEvenWhenOneClearsTheList) {
    World world;
    Probe& probe = addProbe("p");
    Object* target = &probe.object();
    Calls calls{
        {target, "", "A"}, {target, "", "SetActive", {false}}, {{}, "Absent", "A"}, {target, "", "Say", {"hi"}}};
    // The first call empties the list while `run` is going through it, so `run` must not depend on
    // the caller's list staying as it was.
    probe.on["A"] = [&] { calls.clear(); };
    takeNotes();
    run(calls);
    // The fault of the absent target stops nothing after it, and a call still reaches a probe
    // whose object was just switched off.
    EXPECT_EQ(takeNotes(), "p.A p.disable p.hi");
    EXPECT_THAT(world.takeFaults(), ElementsAre(HasSubstr("Absent.A")));
}

}  // namespace
}  // namespace quendral
