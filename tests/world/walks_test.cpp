// Holds the areas' rows against the scenes that they name.
#include <algorithm>
#include <map>
#include <ranges>

#include "dispatcher/taps.hpp"
#include "game_fixture.hpp"
#include "platform/loading/assets.hpp"
#include "platform/paths/path.hpp"
#include "platform/physics/collider.hpp"
#include "platform/storage/store.hpp"
#include "platform/storage/temporary_folder.hpp"

namespace quendral {
namespace {

class EveryScene : public RealGame, public testing::WithParamInterface<int> {
protected:
    EveryScene() { game.loadSceneNow(GetParam()); }
};

/// The paths on which a waypoint turns the view toward a second look target.
const std::map<std::string, std::string> secondLooks = {
    {"BezierPath_InTheTemple", "WayPoint_InTheTemple1"},
    {"BezierPath_OutOfTheTemple", "WayPoint_OutOfTheTemple1"},
    {"Path_ToTheTempleRoof", "WayPoint_ToTheTempleRoof1"},
    {"Path_FromTheTempleRoof", "WayPoint_FromTheTempleRoof1"},
    {"Path_ToFirstFakeLadderMazeRight", "WayPoint_ToFirstFakeLadderMazeRight2"},
    {"Path_ToSecondFakeLadderMazeRight", "WayPoint_ToSecondFakeLadderMazeRight2"},
};

void checkWalk(const Walk& walk) {
    SCOPED_TRACE("the walk to " + walk.to + " along " + walk.path);
    const Path* path = findNamed<Path>(walk.path);
    EXPECT_TRUE(findNamed<PathEventList>(walk.events)) << walk.events;
    ASSERT_TRUE(findNamed(walk.look)) << walk.look;
    ASSERT_TRUE(path);

    // The view has turned fully only once the rig stands at the look target.
    const std::string& look = secondLooks.contains(walk.path) ? secondLooks.at(walk.path) : walk.look;
    EXPECT_LT(glm::distance(path->waypoints().back(), thing(look).position()), 0.01) << look;
}

TEST_P(EveryScene, HasWhatItsWalksName) {
    for (const Area* area : areasHere()) {
        for (const TapWalk& row : area->walks) {
            EXPECT_TRUE(findNamed<Collider>(row.tap)) << row.tap;
            checkWalk(row.walk);
            if (row.replay) checkWalk(replayOf(row).walk);
        }
        for (const BackWalk& row : area->backWalks) {
            if (row.walks()) checkWalk(row.walk);
            EXPECT_TRUE(row.marker.empty() || findNamed(row.marker)) << row.marker;
        }
    }
}

bool sameLimits(const Limits& one, const Limits& other) {
    return one.min == other.min && one.max == other.max && one.preset == other.preset;
}

// A way back is a walk of its own: where the view turns at its destination it must turn there again, and within the
// limits of that place, its own or those that the walk out of it left alone. The view turns at a place where any walk
// there lets it turn, a way back too, as at the start of the meadow, which no tap leads to.
TEST_P(EveryScene, EveryWayBackToAViewThatTurnsLetsItTurn) {
    std::multimap<std::string, const TapWalk*> toward;
    std::multimap<std::string, const Walk*> arrivals;
    for (const Area* area : areasHere()) {
        for (const TapWalk& row : area->walks) {
            toward.emplace(row.walk.to, &row);
            arrivals.emplace(row.walk.to, &row.walk);
        }
        for (const BackWalk& row : area->backWalks) {
            if (row.walks()) arrivals.emplace(row.walk.to, &row.walk);
        }
    }
    const auto walksTo = [&](const std::string& viewpoint) {
        const auto [first, last] = toward.equal_range(viewpoint);
        return std::ranges::subrange(first, last) | std::views::values;
    };
    const auto arrivalsAt = [&](const std::string& viewpoint) {
        const auto [first, last] = arrivals.equal_range(viewpoint);
        return std::ranges::subrange(first, last) | std::views::values;
    };
    for (const Area* area : areasHere()) {
        for (const BackWalk& row : area->backWalks) {
            const Walk& back = row.walk;
            const auto turns = [&](const Walk* there) { return there != &back && (there->flags & Rotate) != 0; };
            if (!row.walks() || std::ranges::none_of(arrivalsAt(back.to), turns)) continue;
            const std::string left(*row.from.begin());
            SCOPED_TRACE("the way back from " + left + " to " + back.to);
            EXPECT_TRUE(back.flags & Rotate);
            if (back.limits.preset != Limits::unchanged) continue;
            // What the view was left with on the way out, if that walk left it alone, or set it as on arrival.
            const auto keepsThem = [&](const TapWalk* out) {
                return out->walk.limits.preset == Limits::unchanged ||
                       std::ranges::any_of(arrivalsAt(back.to),
                                           [&](const Walk* in) { return sameLimits(in->limits, out->walk.limits); });
            };
            EXPECT_TRUE(std::ranges::any_of(
                walksTo(left), [&](const TapWalk* out) { return out->from.anyOr(back.to) && keepsThem(out); }))
                << "it keeps the limits of " << left;
        }
    }
}

/// Whether the walk ends with the back control lit.
bool lightsBack(const Walk& walk) {
    const PathEventList* events = findNamed<PathEventList>(walk.events);
    return events && std::ranges::any_of(events->last, [](const Call& call) {
               return call.className == "RotateCam" && call.operation == "SetOfShouldWorkTrue";
           });
}

// The back control at a view is lit, or grey, whichever way the player came there.
TEST_P(EveryScene, EveryWayToAViewLightsTheBackControlAlike) {
    std::map<std::string, std::map<bool, std::string>> ways;
    const auto first = [](const Names& from) {
        return from.empty() ? std::string("anywhere") : std::string(*from.begin());
    };
    for (const Area* area : areasHere()) {
        for (const TapWalk& row : area->walks)
            ways[row.walk.to][lightsBack(row.walk)] = "the walk from " + first(row.from);
        for (const BackWalk& row : area->backWalks) {
            if (row.walks()) ways[row.walk.to][lightsBack(row.walk)] = "the way back from " + first(row.from);
        }
    }
    for (const auto& [viewpoint, lit] : ways) {
        EXPECT_EQ(lit.size(), 1U) << viewpoint << ": lit after " << lit.rbegin()->second << ", grey after "
                                  << lit.begin()->second;
    }
}

/// Whether a walk to the viewpoint, with nothing at hand before it, puts that puzzle at hand.
bool offeredAt(const std::string& viewpoint, std::string_view key) {
    for (const Area* area : areasHere()) {
        for (const TapWalk& row : area->walks) {
            if (row.walk.to != viewpoint) continue;
            setPuzzle(noPuzzle);
            if (!row.puzzle.key.empty()) offerPuzzle(row.puzzle.key, row.puzzle.help);
            runIfAny(row.first);
            if (hints().currentMaze == key) return true;
        }
    }
    return false;
}

// Whatever way back the player leaves a puzzle by, the drone no longer offers it, unless that way leads to another
// view of the same puzzle.
TEST_P(EveryScene, EveryWayBackFromAPuzzleLeavesIt) {
    for (const Area* area : areasHere()) {
        for (const TapWalk& puzzle : area->walks) {
            const std::string_view key = puzzle.puzzle.key;
            if (key.empty()) continue;
            for (const Area* other : areasHere()) {
                for (const BackWalk& row : other->backWalks) {
                    if (!row.from.has(puzzle.walk.to)) continue;
                    SCOPED_TRACE(std::string(key) + ", left from " + puzzle.walk.to + " to " + row.walk.to);
                    setPuzzle(key);
                    runIfAny(row.first);
                    runIfAny(row.then);
                    if (hints().currentMaze == key) {
                        EXPECT_TRUE(row.walks() && offeredAt(row.walk.to, key));
                    }
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(World, EveryScene, testing::Range(0, sceneCount));

TEST_F(RealGame, QuickStartsWithAWalkToAnyViewpoint) {
    store().setBool("FirstTime", false);
    game.loadSceneNow(0);
    rig().field<bool>("fastStart") = true;
    rig().field<std::string>("fastLastCollider") = "T_MenuPC";
    rig().field<Ref<Path>>("fastPath") = named<Path>("Path_ToMenuPC");
    for (int frame = 0; frame < 600; ++frame) game.step();
    EXPECT_EQ(rig().lastCollider, "T_MenuPC");
    EXPECT_LT(glm::distance(rig().object().position(), thing("WayPoint_ToMenuPC").position()), 0.01);
}

TEST(Walks, WithoutAWaypointListAreReportedByTheirDestination) {
    const TemporaryFolder data;
    std::vector<std::string> faults;
    Engine game({.worldFolder = defaultWorldFolder(),
                 .dataFolder = data.path(),
                 .onFault = [&](const std::string& fault) { faults.push_back(fault); }});
    game.loadSceneNow(1);
    QuendralStandartFunctions::Move(
        {.to = "T_ToTheLever1", .path = "Path_ToTheLever1", .look = "WayPoint_ToTheLever1"});
    ASSERT_EQ(faults.size(), 1U);
    EXPECT_NE(faults[0].find("the walk to T_ToTheLever1 along Path_ToTheLever1"), std::string::npos) << faults[0];
}

TEST_F(RealGame, LoadsEveryAsset) { EXPECT_NO_THROW(loadAllAssets()); }

}  // namespace
}  // namespace quendral
