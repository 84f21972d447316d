// A handle that is dragged up and down through five steps. Its pillar glides out of the lake to the step's height.
#pragma once

#include "controller/stage.hpp"

namespace quendral {

class MoveTouchPillarHolder : public Component {
public:
    FIELD(Ref<Object>, pillar);
    FIELD(std::vector<double>, holderPosSteps);  ///< The upper bound of each step.
    FIELD(std::vector<double>, pillarPosSteps);
    FIELD(std::vector<double>, holderRestSteps);  ///< Where the holder rests at each step.
    FIELD(double, waterLevel);                    ///< The lake's surface, in the pillar's frame.
    FIELD(Vec3, pillarPos);                       ///< Where the pillar is going.
    FIELD(double, pillarTransformSpeed, 1);

    FIELD(std::string, lastCollider);  ///< The viewpoint from which it is dragged.
    FIELD(double, minPos);
    FIELD(double, maxPos);
    FIELD(double, sensitivity, 0.2);

    FIELD(Ref<Animator>, waterImpactAnims);
    FIELD(Ref<AudioSource>, audio);
    FIELD(bool, soundTrigger);  ///< It has splashed since it was last under water.

    FIELD(Ref<AudioSource>, waterMovementAudio);
    FIELD(double, movementThreshold);
    FIELD(bool, pillarTransformHasChanged);
    FIELD(bool, firstAudio);  ///< The water has been faded out.

    /// Stands the handle and the pillar at a step at once. A number that is no step changes nothing.
    void showAtStep(int step);

    void onLoaded() override;
    void update() override;
    void onPointerEnter() override { move_ = true; }

private:
    void followFinger();
    void takeStep();
    void openOrCloseFord(int step) const;
    void splash();
    void soundWater();

    static constexpr int noStep = -1;

    int step_ = noStep;
    bool move_ = false;
    bool firstTime_ = true;
    double touchReference_ = 0;
};

}  // namespace quendral
