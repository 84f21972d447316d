// A house's door. Lighting enough of its corners unlocks it; dragged low enough and let go, it sinks for good.
#pragma once

#include "platform/drawing/renderer.hpp"
#include "puzzles/after_bridge/moving_part.hpp"

namespace quendral {

class AfterBridgeDoorMaze : public MovingPart {
public:
    FIELD(Ref<Renderer>, leftUp);
    FIELD(Ref<Renderer>, leftDown);
    FIELD(Ref<Renderer>, rightUp);
    FIELD(Ref<Renderer>, rightDown);
    FIELD(bool, leftUpCheck);
    FIELD(bool, leftDownCheck);
    FIELD(bool, rightUpCheck);
    FIELD(bool, rightDownCheck);
    FIELD(Ref<Material>, green);
    FIELD(Ref<Material>, red);
    FIELD(int, currentNumber);
    FIELD(int, reqNumber, 4);
    FIELD(bool, shouldWork);  ///< Unlocked.

    FIELD(bool, working);  ///< This touch has taken hold of the door.
    FIELD(bool, touchEnded);
    FIELD(bool, ft, true);  ///< The next move takes a fresh reference.
    FIELD(Vec3, touchReference);
    FIELD(Vec3, oldPosition);

    FIELD(bool, doorOpened);
    FIELD(bool, last, true);   ///< The opening is still to be recorded.
    FIELD(bool, last2, true);  ///< The sound is still to be faded at the bottom.

    void showOpen();
    void StopAudio() { audio->stop(); }

    void onEnable() override;
    void update() override;
    void onDisable() override;

private:
    void sink();
    void followFinger();
};

/// The door of the house "First" or "Second".
AfterBridgeDoorMaze& houseDoor(std::string_view house);

}  // namespace quendral
