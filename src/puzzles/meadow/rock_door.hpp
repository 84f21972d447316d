// The lid over a rock's diamond socket. Dragged up far enough it stays open; otherwise it falls shut again.
#pragma once

#include "puzzles/drag_turn.hpp"

namespace quendral {

class RockDoor : public DragTurn {
public:
    FIELD(bool, shouldDoRotateTo0);
    FIELD(bool, shouldDoRotateTo110);
    FIELD(bool, isOpened);
    FIELD(bool, FT, true);     ///< The marker of the close view has yet to be shown.
    FIELD(Ref<Object>, lift);  ///< The arrow that asks for the lid to be lifted, while it is shut.
    bool rightRock = false;

    void showOpen();

    void fixedUpdate() override;
    void onPointerUp() override;

private:
    bool swinging() const override { return shouldDoRotateTo0 || shouldDoRotateTo110; }
    void recordOpen();
};

RockDoor& wrongRockDoor();
RockDoor& rightRockDoor();

}  // namespace quendral
