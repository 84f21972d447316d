// Holds the restore at each checkpoint against the world's save machines.
#include <cmath>

#include "controller/rotate_cam.hpp"
#include "game_fixture.hpp"
#include "platform/storage/store.hpp"

namespace quendral {
namespace {

struct Stay {
    std::string_view checkpoint;
    int scene;
    std::string_view look;  ///< Where the walk to the save machine ends.
    bool setsYaw = false;   ///< The restore sets the yaw from which drags count.
};

class AtCheckpoint : public RealGame, public testing::WithParamInterface<Stay> {};

TEST_P(AtCheckpoint, StandsAtItsSaveMachine) {
    const Stay& stay = GetParam();
    store().setBool("FirstTime", false);
    store().setString("PlayerPositionSave", stay.checkpoint);
    game.loadSceneNow(stay.scene);
    constexpr double unset = 12345;
    rig().oldRotation.y = unset;
    game.step();

    const Object& look = thing(stay.look);
    EXPECT_LT(glm::distance(rig().cam->position(), look.position()), 0.01);
    // The yaw from which drags count is the one at which the view stands there, below zero as the presets count it.
    const double startYaw = rig().oldRotation.y;
    if (stay.setsYaw) {
        EXPECT_NEAR(std::remainder(startYaw - look.euler().y, 360), 0, 0.01) << startYaw;
        EXPECT_LT(startYaw, 0);
    } else {
        EXPECT_EQ(startYaw, unset);
    }
}

INSTANTIATE_TEST_SUITE_P(World, AtCheckpoint,
                         testing::Values(Stay{"CrossroadSave", 1, "WayPoint_ToCrossroadCenter"},
                                         Stay{"AfterBridgeSave", 1, "WayPoint_ToAfterBridgeSave", true},
                                         Stay{"MountainCaveSave", 1, "WayPoint_ToMountainCaveSave", true},
                                         Stay{"LabStartSave", 1, "WayPoint_ToLabStartSave"},
                                         Stay{"DungeonDescentSave", 1, "WayPoint_ToDungeonDescentSave"},
                                         Stay{"Teleporter", 1, "WayPoint_ToMountainTeleportElevatorUp"},
                                         Stay{"StoryTunnelCaveSave", 1, "WayPoint_ToStoryTunnelSave"},
                                         Stay{"EndGameSave", 1, "WayPoint_ToEndRoomSave", true},
                                         Stay{"NurserySave", 2, "WayPoint_ToNurserySave"},
                                         Stay{"ControlRoomSave", 2, "WayPoint_ToControlRoomSave", true},
                                         Stay{"ThreePortalsSave", 3, "WayPoint_ToThreePortalsSave", true},
                                         Stay{"PortalsEndPartSave", 3, "WayPoint_ToPortalsEndPartSave"},
                                         Stay{"NatureZoneSave", 4, "WayPoint_ToNatureZoneSave"},
                                         Stay{"WinterZoneSave", 5, "WayPoint_ToWinterZoneSave"}));

}  // namespace
}  // namespace quendral
