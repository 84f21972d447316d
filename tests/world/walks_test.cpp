// Holds the areas' rows against the scenes that they name.
#include <gtest/gtest.h>

#include "dispatcher/taps.hpp"
#include "platform/loading/assets.hpp"
#include "platform/loading/project.hpp"
#include "platform/paths/path.hpp"
#include "platform/physics/collider.hpp"
#include "platform/scene/engine.hpp"
#include "platform/storage/temporary_folder.hpp"

namespace quendral {
namespace {

class EveryScene : public testing::TestWithParam<int> {
protected:
    EveryScene() { game.loadSceneNow(GetParam()); }

    TemporaryFolder data;
    Engine game{{.worldFolder = defaultWorldFolder(),
                 .dataFolder = data.path(),
                 .onFault = [](const std::string& fault) { ADD_FAILURE() << fault; }}};
};

void checkWalk(const Walk& walk) {
    SCOPED_TRACE("the walk to " + walk.to + " along " + walk.path);
    EXPECT_TRUE(findNamed<Path>(walk.path));
    EXPECT_TRUE(findNamed(walk.look)) << walk.look;
    EXPECT_TRUE(findNamed<PathEventList>(walk.events)) << walk.events;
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

INSTANTIATE_TEST_SUITE_P(World, EveryScene, testing::Range(0, 8));

TEST(Assets, AllLoad) {
    const TemporaryFolder data;
    const Engine game({.worldFolder = defaultWorldFolder(), .dataFolder = data.path()});
    EXPECT_NO_THROW(loadAllAssets());
}

}  // namespace
}  // namespace quendral
