// A lift that carries the player between its two ends.
#pragma once

#include "controller/stage.hpp"

namespace quendral {

class ElevatorMove : public Component {
public:
    FIELD(std::string, elevatorName);  ///< Its row in the table of lifts.
    FIELD(Ref<Object>, elevatorBase);
    FIELD(Ref<Object>, elevatorButton);
    FIELD(Ref<Animator>, elevatorAnim);
    FIELD(double, maxElevatorTransform);
    FIELD(double, minElevatorTransform);
    FIELD(bool, transformByX);
    FIELD(bool, transformByY);
    FIELD(bool, transformByZ);
    FIELD(bool, max, true);                    ///< The next trip goes to the maximum end.
    FIELD(bool, backShouldWorkEnable2, true);  ///< The back control returns at the minimum end, else at the other.
    FIELD(double, elevatorSpeed, 1.2);         ///< A frame's distance.
    FIELD(std::string, upLastCollider);        ///< The viewpoint reached at the maximum end.
    FIELD(std::string, downLastCollider);
    FIELD(bool, activate);  ///< Travelling now.

    /// Stands it at the maximum end, as if it had been ridden there.
    void showAtMaximum();

    void onLoaded() override;
    void update() override;

private:
    int axis() const;
    void arrive();
};

}  // namespace quendral
