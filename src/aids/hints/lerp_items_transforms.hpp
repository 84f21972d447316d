// Eases an overlay toward a target, turning and scaling it in step with the way covered.
#pragma once

#include "platform/scene/scene.hpp"

namespace quendral {

class LerpItemsTransforms : public Component {
public:
    FIELD(Ref<Object>, itemToLerp);  ///< By default its own object.
    FIELD(Ref<Object>, transformTarget);
    FIELD(double, transformSpeed, 3);
    FIELD(double, startDistance);
    FIELD(Vec3, initialRotation);
    FIELD(Vec3, rotateController);
    FIELD(Vec3, initialScale);
    FIELD(Vec3, scaleController);
    FIELD(bool, start, true);  ///< At rest.

    void moveTo(Object& target, double speed);

    void onCreate() override;
    void update() override;

private:
    void step();
    bool within(double tolerance) const;

    Quat initialLocalRotation_{1, 0, 0, 0};
};

}  // namespace quendral
