// Poses that the game must set where the world cannot be read, or in a way that the world cannot say: each must
// agree with the pose that the world gives the same thing.
#include "aids/menu/move_touch.hpp"
#include "controller/rotate_cam.hpp"
#include "controller/stage.hpp"
#include "game_fixture.hpp"
#include "platform/storage/store.hpp"
#include "puzzles/end_room/lab_door.hpp"

namespace quendral {
namespace {

class Poses : public RealGame {};

// The knobs' start is stored in every scene, but only the menu has them. Each sits in a frame set off by as much.
TEST_F(Poses, AFreshVolumeKnobRestsWhereTheMenuDrawsIt) {
    store().setBool("FirstTime", false);
    game.loadSceneNow(0);
    game.step();
    for (const auto& [knob, key] :
         {std::pair{"musicVolume", "MusicVolumeSliderPos"}, {"SFXVolume", "SFXVolumeSliderPos"}}) {
        const Object& frame = *rig().field<Ref<MoveTouch>>(knob)->objectToMove->parent();
        EXPECT_LT(glm::distance(store().getVector(key), -frame.localPosition()), 1e-9) << key;
    }
}

// A resumed door's animator is off, so its leaf is put down by hand where the door's opening leaves it.
TEST_F(Poses, AResumedCodeDoorLiesWhereItsOpeningEnds) {
    store().setBool("FirstTime", false);
    store().setBool("EndRoomDoorOpened", true);
    game.loadSceneNow(1);
    game.step();
    Animator& opening = *named<LabDoor>("storyTunnel2DoorScript").doorAnim;
    PlayAtEnd(opening, "LabDoorOpen");
    game.step();
    const Vec3 resumed = named<LabDoor>("endRoomLabDoorScript").doorAnim->object().localPosition();
    EXPECT_LT(glm::distance(resumed, opening.object().localPosition()), 1e-9);
}

}  // namespace
}  // namespace quendral
