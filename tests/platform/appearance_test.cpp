// The state that drawing reads: materials, bounds, particles and air.
#include "fixture.hpp"
#include "platform/drawing/environment.hpp"
#include "platform/drawing/particles.hpp"
#include "platform/drawing/renderer.hpp"

namespace quendral {
namespace {

using testing::HasSubstr;

// Both boxes name the same material. ownMaterial() gives A a copy to write to, so B still reads 1.
TEST(Materials, AnOwnCopyLeavesOthersAloneAndAssigningStartsAgain) {
    World world("- {name: A, box: 1, material: screen}\n- {name: B, box: 1, material: screen}",
                {{"materials/m.yaml", "screen: {_ContertLocation: [1, 2, 0, 0]}"}});
    Renderer& renderer = named<Renderer>("A");
    renderer.ownMaterial().setVector("_ContertLocation", {5, 2, 0, 0});
    EXPECT_EQ(renderer.ownMaterial().getVector("_ContertLocation").x, 5);
    EXPECT_EQ(named<Renderer>("B").surface().contentLocation.x, 1);
    // Assigning a material drops the copy, so the next ownMaterial() starts from the shared 1
    // again.
    renderer.setMaterial(named<Material>("screen"));
    EXPECT_EQ(renderer.ownMaterial().getVector("_ContertLocation").x, 1);
    // An unknown property is a fault rather than an exception, and has to be taken here or the
    // World fails the test when it goes.
    renderer.ownMaterial().setFloat("_Nothing", 1);
    EXPECT_THAT(world.takeFaults(), testing::ElementsAre(HasSubstr("_Nothing")));
}

TEST(Materials, MistakesAreRefusedWithTheirPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"{box: 1, material: {pattern: plaid}}", "plaid"},
        {"{box: [1, -1, 1]}", ""},
        {"{Renderer: {shape: blob}}", "blob"},
        {"{box: 1, material: {readout: {z: 1}}}", "unknown key z"},
        {"{Particles: {life: 0}}", "life above 0"},
        {"{Particles: {rate: 1e9}}", "more than 10000 at once"},
        {"{Particles: {duration: 1e-6, life: 1e3, rate: 0, burst: 1}}", "more than 10000 at once"},
    };
    for (const auto& [entry, reason] : cases) {
        EXPECT_THAT(World::refusal(std::string("- {name: Fine}\n- ") + entry),
                    testing::AllOf(HasSubstr("main.yaml:2"), HasSubstr(reason)))
            << entry;
    }
    // Otherwise a loop would quietly copy a material that is still blank.
    const World::Files loops = {
        {"materials/m.yaml", "plain: {}\nself: {like: self}\nday: {like: night}\nnight: {like: day}"}};
    for (const char* material : {"self", "day", "night"}) {
        EXPECT_THAT(World::refusal(std::string("- {box: 1, material: ") + material + "}", loops),
                    HasSubstr("'like' leads back to itself"))
            << material;
    }
}

TEST(Scenery, RaysMeetOpaqueFacesAsMorphedAndARoomFromWithin) {
    World world(R"(
- {name: Door, at: [0, 0, 5], Renderer: {size: [4, 8, 2], morph: {size: [4, 0, 2], offset: [0, 4, 0]}}}
- {box: 1, at: [0, 0, 2], material: {blend: alpha}}
- {room: 10, at: [0, 0, 15]}
)");
    const auto distance = [] { return sceneryAlong({{0.1, 0.2, 0}}).value().distance; };
    // The ray passes through the alpha box and meets the front of the door, at 5 - 1 = 4.
    EXPECT_NEAR(distance(), 4, 1e-6);
    named<Renderer>("Door").blendWeight = 40;
    EXPECT_NEAR(distance(), 4, 1e-6);
    // The morph takes the height from 8 to 0 and lifts the centre by 4, so the lower edge is at
    // -0.8 for weight 40 and at 0.8 for 60. The ray at height 0.2 then passes below and meets the
    // room's far wall at 15 + 5, not its near one at 10.
    named<Renderer>("Door").blendWeight = 60;
    EXPECT_NEAR(distance(), 20, 1e-6);
}

TEST(Particles, FollowTheClockThroughRoundsGapsAndStops) {
    World world("- {name: Beam, Particles: {rate: 10, duration: 1, life: 0.5, gap: 1}}");
    Particles& beam = named<Particles>("Beam");
    world.wait(0.75);
    EXPECT_EQ(beam.count(), 5);
    world.wait(1);
    EXPECT_EQ(beam.count(), 0);
    world.wait(0.5);
    // The second round began at 2 s, after one second of round and one of gap. At 2.25 s it has
    // sent out three, and stopping lets these live on without adding a fourth.
    EXPECT_EQ(beam.count(), 3);
    beam.stop();
    world.wait(0.1);
    EXPECT_EQ(beam.count(), 3);
    world.wait(2);
    EXPECT_EQ(beam.count(), 0);
}

TEST(Particles, ABurstWaitsForPlayAndGoesWithItsObject) {
    World world("- {name: Spark, Particles: {rate: 0, burst: 7, loop: false, playOnStart: false}}");
    Particles& spark = named<Particles>("Spark");
    EXPECT_EQ(spark.count(), 0);
    spark.play();
    EXPECT_EQ(spark.count(), 7);
    world.wait(1.1);
    EXPECT_EQ(spark.count(), 0);
    spark.play();
    // Switching the object off clears the particles at once, with no step between.
    spark.object().setActive(false);
    EXPECT_EQ(spark.count(), 0);
}

TEST(Atmospheres, BlendAtTheirEdgeAndTheSmallerWins) {
    World world(R"(
- Environment: {fog: [0, 300]}
- Atmosphere: {size: 4, edge: 0, fog: [0, 10]}
- Atmosphere: {size: 20, edge: 10, fog: [0, 100]}
)");
    // The larger box ends at x = 10 and fades out until 20, so 15 is halfway between its 100 and
    // the 300 outside. At 0 both boxes hold the point.
    for (const auto& [x, reach] : {std::pair{0, 10}, {9, 100}, {15, 200}, {21, 300}}) {
        EXPECT_NEAR(airAt(Vec3(x, 0, 0)).fog.y, reach, 1e-6) << x;
    }
}

}  // namespace
}  // namespace quendral
