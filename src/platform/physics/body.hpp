// A mass that forces slide along one axis and torques turn about one hinge. It collides with nothing.
#pragma once

#include "platform/scene/component.hpp"

namespace quendral {

class Body : public Component {
public:
    FIELD(double, mass, 1);
    FIELD(double, drag, 5);       ///< The share of its speed that it loses in a second, roughly.
    FIELD(Vec3, slide, 0, 1, 0);  ///< In its parent's space; zero for a body that only turns.
    FIELD(Vec2, range);           ///< End stops of its local position along `slide`; none when equal.
    FIELD(Vec3, hinge);           ///< In its own space; zero for a body that does not turn.
    FIELD(double, swing, 180);    ///< Degrees that it can turn each way from its first pose.
    FIELD(double, spring);        ///< Torque per degree that turns it back.

    /// Both are in world space and act for the present fixed step.
    void addForce(const Vec3& force);
    void addTorque(const Vec3& torque);

    void onLoaded() override;

    /// One fixed step of every body that is moving.
    static void moveAll();

private:
    void wake();
    bool advance();
    bool advanceSlide();
    bool advanceTurn();

    Vec3 force_{};
    Vec3 torque_{};
    double speed_ = 0;
    double spin_ = 0;
    double angle_ = 0;
    bool awake_ = false;
};

}  // namespace quendral
