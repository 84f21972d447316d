// Makes calls when its collider is touched, as a Button does on a canvas.
#include "platform/scene/calls.hpp"
#include "platform/scene/classes.hpp"
#include "platform/ui/input.hpp"

namespace quendral {
namespace {

class WorldButton : public Component {
public:
    FIELD(Calls, down);
    FIELD(Calls, up);
    FIELD(Calls, click);  ///< After `up`, unless the finger moved: a dragged view carries the collider along with it.

    void onPointerDown() override {
        moved_ = false;
        run(down);
    }
    void onPointerHeld() override { moved_ = moved_ || input().touch(0).phase == TouchPhase::Moved; }
    void onPointerUp() override {
        run(up);
        if (!moved_ && input().touch(0).phase == TouchPhase::Ended) run(click);
    }

private:
    bool moved_ = false;
};

REGISTER(WorldButton) {}

}  // namespace
}  // namespace quendral
