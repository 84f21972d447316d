/*
 * Walks an object along paths from one shared scene and checks frame counts, end points and the
 * order of waypoint calls. A Walk binds a path and an event list to Walker and starts it; the test
 * then adjusts the follower and steps the world. Calls leave letters in Journal, which the tests
 * take and compare.
 */
#include "fixture.hpp"
#include "journal.hpp"
#include "platform/paths/path_follower.hpp"

namespace quendral {
namespace {

// Triples count from the path's own object and names stand for that object's place: Corner, at x
// 4, runs (0, 0, 0), (4, 0, 0), (4, 0, 4), a length of 8.
const std::string paths = R"(
- {name: Cart}
- {name: Walker, Journal: {}, PathFollower: {moveToPath: true}}
- {name: Well, at: [4, 0, 4]}
- {name: Corner, at: [4, 0, 0], Path: {points: [[-4, 0, 0], [0, 0, 0], Well]}}
- {name: Curve, Path: {points: [[0, 0, 0], Corner, Well], curve: true, seconds: 1}}
- {name: Back, Path: {reverse_of: Curve}}
- {name: Nominal, Path: {points: [Cart, Well], length: 3}}
- {name: Long, Path: {points: [Cart, [0, 0, 500]]}}
- {name: Spot, Path: {points: [Cart, Cart, Cart]}}
- name: Notes
  PathEventList:
    first: {Journal.Note: f}
    at: {1: {Journal.Note: m}, 2: {Journal.Note: n}}
    before_last: {Journal.Note: b}
    last: {Journal.Note: l}
- {name: Halt, PathEventList: {at: {1: [Walker.Stop, {Journal.Note: s}]}, last: {Journal.Note: l}}}
- {name: Again, PathEventList: {last: [Walker.StartMove, {Journal.Note: l}]}}
)";

struct Walk : World {
    explicit Walk(const char* path, const char* events = "Notes") : World(paths) {
        follower.path = named<Path>(path);
        follower.events = named<PathEventList>(events);
        // Tests set pace, position and moveToPath after this call, so a started walk must still
        // heed them until its first step.
        follower.startMove();
    }

    int framesToEnd() {
        int frames = 0;
        for (; follower.moving() && frames < 1000; ++frames) step();
        return frames;
    }

    PathFollower& follower = named<PathFollower>("Walker");
    Object& walker = follower.object();
};

TEST(PathFollower, TakesItsTimeAndEndsOnTheLastPoint) {
    // Unpaced, Corner's 8 units take 240 frames and 2 units of approach add 60. Paced, Spot takes
    // 54 frames without any length, Long's 500 units take only 270, and 334 is a 270-frame
    // approach plus Corner's 64.
    const struct {
        const char* path;
        bool pace;
        Vec3 from;
        int frames;
        Vec3 end;
    } cases[] = {
        {"Corner", false, {}, 240, {4, 0, 4}},
        {"Corner", false, {-2, 0, 0}, 300, {4, 0, 4}},
        {"Corner", true, {}, 64, {4, 0, 4}},
        {"Corner", true, {-900, 0, 0}, 334, {4, 0, 4}},
        {"Long", true, {}, 270, {0, 0, 500}},
        {"Nominal", true, {}, 90, {4, 0, 4}},
        {"Back", true, {4, 0, 4}, 60, {}},
        {"Spot", true, {}, 54, {}},
        {"Spot", false, {}, 1, {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.path);
        Walk walk(each.path);
        walk.follower.pace = each.pace;
        walk.walker.setPosition(each.from);
        EXPECT_EQ(walk.framesToEnd(), each.frames);
        EXPECT_EQ(walk.walker.position(), each.end);
    }
}

TEST(PathFollower, MakesEachWaypointsCallsOnReachingIt) {
    Walk walk("Corner");
    walk.walker.setPosition({-4, 0, 0});
    // At 30 frames a unit the walker is still 2 units short of the first point, so not even f is
    // due.
    walk.step(60);
    EXPECT_LT(walk.walker.position().x, 0);
    EXPECT_EQ(Journal::take(), "");
    walk.framesToEnd();
    // Waypoints count from 0: the middle one gets m by number and then b, the last one n and then
    // l.
    EXPECT_EQ(Journal::take(), "fmbnl");
}

TEST(PathFollower, CallsMayStopItOrStartTheNextWalk) {
    {
        Walk walk("Curve", "Halt");
        walk.step(100);
        // The calls listed after Stop at the same waypoint still run, hence the s.
        EXPECT_EQ(Journal::take(), "s");
        EXPECT_EQ(walk.walker.position(), Vec3(4, 0, 0));
    }
    Walk walk("Curve", "Again");
    // Otherwise each new walk would first lead back from Well to the first point, and two ends
    // would not fit into 130 frames.
    walk.follower.moveToPath = false;
    walk.step(130);
    EXPECT_EQ(Journal::take(), "ll");
    EXPECT_TRUE(walk.follower.moving());
}

TEST(PathFollower, StaysOnTheCurveWhenItsObjectIsCarriedOff) {
    Walk walk("Curve");
    walk.step(10);
    walk.walker.setParent(&named("Cart"));
    named("Cart").setPosition({0, 50, 0});
    walk.step(10);
    EXPECT_NEAR(walk.walker.position().y, 0, 1e-9);
    // A straight first leg would keep z at 0; the curve swings below it before turning towards
    // Well.
    EXPECT_LT(walk.walker.position().z, -0.05);
}

TEST(Path, RefusesWhatLeadsNowhere) {
    EXPECT_THAT(World::refusal("- {name: P, Path: {}}"), testing::HasSubstr("needs either"));
    EXPECT_THAT(World::refusal("- {name: P, Path: {reverse_of: Q}}\n- {name: Q, Path: {reverse_of: P}}"),
                testing::HasSubstr("reverse of itself"));
    EXPECT_THAT(World::refusal("- {PathEventList: {at: {end: []}}}"), testing::HasSubstr("waypoint's number"));
}

}  // namespace
}  // namespace quendral
