// The lever beside the first door. While the right rock's engine runs, holding it down lowers the door and holding it
// up raises it; let go with the door past the middle, the door opens by itself.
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

    double closedHeight_ = 0;  ///< Where the world has the door.
};

}  // namespace quendral
