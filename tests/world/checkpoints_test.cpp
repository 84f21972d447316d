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
};

class AtCheckpoint : public RealGame, public testing::WithParamInterface<Stay> {};

TEST_P(AtCheckpoint, StandsAtItsSaveMachine) {
    const Stay& stay = GetParam();
    store().setBool("FirstTime", false);
    store().setString("PlayerPositionSave", stay.checkpoint);
    game.loadSceneNow(stay.scene);
    const double yawBefore = rig().oldRotation.y;
    game.step();

    const Object& look = thing(stay.look);
    EXPECT_LT(glm::distance(rig().cam->position(), look.position()), 0.01);
    // Where the restore sets the yaw from which drags count, it must be the yaw at which the view stands there.
    const double startYaw = rig().oldRotation.y;
    if (startYaw != yawBefore) {
        EXPECT_NEAR(std::remainder(startYaw - look.euler().y, 360), 0, 0.01) << startYaw;
    }
}

INSTANTIATE_TEST_SUITE_P(World, AtCheckpoint,
                         testing::Values(Stay{"CrossroadSave", 1, "WayPoint_ToCrossroadCenter"},
                                         Stay{"AfterBridgeSave", 1, "WayPoint_ToAfterBridgeSave"},
                                         Stay{"MountainCaveSave", 1, "WayPoint_ToMountainCaveSave"},
                                         Stay{"LabStartSave", 1, "WayPoint_ToLabStartSave"},
                                         Stay{"DungeonDescentSave", 1, "WayPoint_ToDungeonDescentSave"},
                                         Stay{"Teleporter", 1, "WayPoint_ToMountainTeleportElevatorUp"},
                                         Stay{"StoryTunnelCaveSave", 1, "WayPoint_ToStoryTunnelSave"},
                                         Stay{"EndGameSave", 1, "WayPoint_ToEndRoomSave"},
                                         Stay{"NurserySave", 2, "WayPoint_ToNurserySave"},
                                         Stay{"ControlRoomSave", 2, "WayPoint_ToControlRoomSave"},
                                         Stay{"ThreePortalsSave", 3, "WayPoint_ToThreePortalsSave"},
                                         Stay{"PortalsEndPartSave", 3, "WayPoint_ToPortalsEndPartSave"},
                                         Stay{"NatureZoneSave", 4, "WayPoint_ToNatureZoneSave"},
                                         Stay{"WinterZoneSave", 5, "WayPoint_ToWinterZoneSave"}));

}  // namespace
}  // namespace quendral
