// Holds every lift's rides against the walks that end at its stops.
#include "controller/rotate_cam.hpp"
#include "game_fixture.hpp"
#include "platform/scene/scene.hpp"
#include "puzzles/lifts/elevator_move.hpp"

namespace quendral {
namespace {

int axisOf(const ElevatorMove& lift) { return lift.transformByY ? 1 : lift.transformByX ? 0 : 2; }

/// Where the walks to a viewpoint end, if the world names that place in the usual way.
const Object* walksEndAt(const std::string& viewpoint) {
    return scene().findByName("WayPoint_To" + viewpoint.substr(viewpoint.starts_with("T_") ? 2 : 0));
}

/// A ride ends with the lift on its stop, whichever speed brings it there, so that the eye stands where a walk back
/// to that end leaves it, and the same view shows the same picture whichever way the player came.
TEST_F(RealGame, ALiftSetsItsRiderDownWhereTheWalksToThatEndArrive) {
    int lifts = 0;
    int eyes = 0;
    for (int index = 0; index < sceneCount; ++index) {
        game.loadSceneNow(index);
        for (Component* component : scene().all("ElevatorMove")) {
            auto& lift = static_cast<ElevatorMove&>(*component);
            SCOPED_TRACE(lift.elevatorName);
            ++lifts;
            RotateCam& player = rig();
            const Object* ends[2]{walksEndAt(lift.downLastCollider), walksEndAt(lift.upLastCollider)};
            const bool walkedTo = ends[0] && ends[1];
            if (walkedTo) {
                ++eyes;
                const Object* boarded = ends[lift.max ? 0 : 1];
                player.mainCharacter->setParent(nullptr);
                const Vec3 eyeOnBody = player.cam->position() - player.mainCharacter->position();
                player.mainCharacter->setPosition(boarded->position() - eyeOnBody);
            }
            for (int ride = 0; ride < 2; ++ride) {
                const bool up = lift.max;
                SCOPED_TRACE(up ? "up" : "down");
                lift.activate = true;
                // Its own frames alone, since the section of the world that holds it may be switched off.
                for (int frame = 0; frame < 60 * 60 && lift.activate; ++frame) lift.update();
                ASSERT_FALSE(lift.activate) << "never arrived";
                EXPECT_EQ(lift.elevatorBase->localPosition()[axisOf(lift)],
                          up ? lift.maxElevatorTransform : lift.minElevatorTransform);
                if (walkedTo) {
                    EXPECT_LT(glm::distance(player.cam->position(), ends[up ? 1 : 0]->position()), 0.001);
                }
            }
        }
    }
    EXPECT_EQ(lifts, 12);
    EXPECT_EQ(eyes, 10);  // the cave's; the other two are held by their stops alone
}

}  // namespace
}  // namespace quendral
