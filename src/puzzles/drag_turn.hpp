// Something that a finger on its collider turns about its local z axis: a door or a lever.
#pragma once

#include "platform/scene/component.hpp"

namespace quendral {

class DragTurn : public Component {
public:
    FIELD(double, angle);             ///< In (-180, 180], as of this fixed step.
    FIELD(double, sensitivity, 0.5);  ///< Degrees a pixel.
    FIELD(Vec3, oldRotation);         ///< Its z is where the next step of a drag starts.
    FIELD(bool, isRotating);

    void onPointerDown() override;

protected:
    /// Whether it is swinging by itself, and so cannot be taken hold of.
    virtual bool swinging() const = 0;

    void measure(const Object& turned) { angle = foldAngle(turned.localEuler().z); }

    /// Follows the finger's movement along `direction` on the screen. False while no single finger holds it.
    bool dragStep(Object& turned, Vec2 direction, double least, double most);

    /// Covers a twentieth of the way to that angle, and says whether it is there.
    bool swingToward(double degrees);

private:
    Vec2 touchReference_{};
};

}  // namespace quendral
