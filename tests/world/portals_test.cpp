// Holds the portals' landings against the world's portals.
#include "controller/rotate_cam.hpp"
#include "game_fixture.hpp"
#include "platform/paths/path.hpp"
#include "platform/storage/store.hpp"
#include "puzzles/portals/crossings.hpp"

namespace quendral {
namespace {

// The rig lands in the mouth of the far portal, facing into it, and walks out from there.
TEST_F(RealGame, LandsWhereTheWalkOutOfThePortalBegins) {
    game.loadSceneNow(3);
    const Object& carrier = *rig().cam->parent();
    for (const Crossing& row : allCrossings()) {
        if (!row.landing || row.walk.to.empty()) continue;
        SCOPED_TRACE(row.walk.path);
        const std::vector<Vec3> way = named<Path>(row.walk.path).waypoints();
        const Vec3 facing = carrier.rotation() * fromEuler({0, row.landing->yaw, 0}) * Vec3(0, 0, 1);
        EXPECT_LT(glm::distance(carrier.toWorld(row.landing->position), way.front()), 0.05);
        EXPECT_GT(glm::dot(facing, glm::normalize(way.front() - way[1])), 0.9999);
    }
}

// The green portal sets the player down in the Base world, where the walk away from it begins.
TEST_F(RealGame, ComesOutOfTheGreenPortalWhereTheWalkBegins) {
    store().setBool("FirstTime", false);
    store().setString("PlayerPositionSave", "PortalsExitElevator");
    game.loadSceneNow(1);
    ASSERT_EQ(rig().lastCollider, "T_PortalsEnd");
    EXPECT_LT(glm::distance(rig().cam->position(), named<Path>("Path_ToPortalsEnd").waypoints().front()), 0.05);
}

}  // namespace
}  // namespace quendral
