// The lever beside the first door. While the right rock's engine runs, holding it down lowers the door and holding it
// up raises it; let go with the door past the middle, or with the lever pulled down to its stop, the door opens by
// itself. A pull down that leaves the door shut blinks the lever's lamp red with a clunk.
#pragma once

#include "puzzles/drag_turn.hpp"

namespace quendral {

class RotateControllerForLever : public DragTurn {
public:
    static constexpr double middleHeight = 43;
    static constexpr double openHeight = 36;

    FIELD(Ref<Object>, Door1);
    FIELD(Vec3, doorPosition);
    FIELD(bool, fast, true);  ///< The puzzle has yet to be reported solved.
    FIELD(bool, shouldDoRotateTo0);
    FIELD(bool, shouldPlayAudio, true);

    bool doorIsOpen() const { return Door1->localPosition().y <= openHeight; }

    void onCreate() override;
    void fixedUpdate() override;
    void onPointerUp() override;

private:
    bool swinging() const override { return shouldDoRotateTo0; }
    void knockAtStop();
    void openByItself();
    void fallShort();

    double closedHeight_ = 0;  ///< Where the world has the door.
    bool pulledHome_ = false;  ///< Let go at its lower stop while the engine ran.
};

}  // namespace quendral
