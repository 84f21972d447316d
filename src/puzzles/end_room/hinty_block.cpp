// The drone that blocks the diamond machine can be pushed aside, but comes straight back.
#include "controller/rotate_cam.hpp"
#include "platform/scene/classes.hpp"
#include "platform/scene/engine.hpp"
#include "platform/ui/input.hpp"
#include "puzzles/nursery/nursery_room.hpp"

namespace quendral {
namespace {

class HintyBlock : public Component {
public:
    FIELD(Vec3, oldPosition);         ///< Where the last drag step left it.
    FIELD(double, sensitivity, 0.2);  ///< Local units a pixel.
    FIELD(bool, move);                ///< It follows the finger.
    FIELD(bool, firstTime, true);

    void onCreate() override { oldPosition = restPosition_ = object().localPosition(); }
    void onPointerDown() override { move = true; }

    void onPointerUp() override {
        move = false;
        firstTime = true;
    }

    void update() override {
        if (room<NurseryRoom>().nurseryTreeMazeCompleted) return;
        if (!move) {
            object().setLocalPosition(blend(object().localPosition(), restPosition_, 2 * deltaTime()));
        } else if (rig().at("T_DIAMONDMACHINE") && rig().itemActionsAllowed && input().touchCount() == 1) {
            follow(input().touch(0));
        }
    }

private:
    void follow(const Touch& touch) {
        if (touch.phase != TouchPhase::Moved) return;
        // A drag starts from where the drone is, not from where the last one let go of it: it has drifted back since,
        // and would otherwise jump away from the finger.
        if (std::exchange(firstTime, false)) oldPosition = object().localPosition();
        oldPosition += Vec3{0, touch.delta.y, touch.delta.x} * sensitivity;
        object().setLocalPosition(oldPosition);
    }

    Vec3 restPosition_;  ///< Where the world puts it.
};

REGISTER(HintyBlock) { type.singleton(); }

}  // namespace
}  // namespace quendral
