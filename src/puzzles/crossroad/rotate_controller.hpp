// The hatch in the crossroad's centre. Dragged past a threshold it swings open for good; otherwise it falls shut.
#pragma once

#include <string>

#include "puzzles/drag_turn.hpp"

namespace quendral {

class Collider;

class RotateController : public DragTurn {
public:
    FIELD(Ref<Collider>, thisCollider);
    FIELD(std::string, scriptOwnerName);
    FIELD(Ref<Object>, rotateTransform);
    FIELD(double, angleMax);         ///< The threshold.
    FIELD(double, lerpSpeed, 0.05);  ///< Degrees a fixed step.
    FIELD(double, minRotateAngle);
    FIELD(double, maxRotateAngle, 100);
    FIELD(int, touchOffsetAxis, 2);  ///< 1 follows the finger across, 2 up and down.
    FIELD(bool, shouldDoRotateToMin);
    FIELD(bool, shouldDoRotateToMax);

    /// Whether a finger can take hold of it. Once it is open none can.
    void setWithinReach(bool within);

    void onLoaded() override;
    void fixedUpdate() override;
    void onPointerUp() override;

private:
    bool swinging() const override { return shouldDoRotateToMin || shouldDoRotateToMax; }
    bool stepToward(double degrees);
};

}  // namespace quendral
