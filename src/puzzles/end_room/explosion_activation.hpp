// The diamond machine on its way to the explosion: the sixth diamond begins the last phase, the seventh the end.
#pragma once

#include "controller/stage.hpp"

namespace quendral {

class Renderer;
struct Item;

/// A restore must not save: that would put the machine's checkpoint over the one that is being resumed.
enum class Occasion { Play, Restore };

class ExplosionActivation : public Component {
public:
    static constexpr int allButOne = 6;

    FIELD(int, progress);  ///< Diamonds in the machine.
    FIELD(Ref<Object>, rotator);
    FIELD(double, speed);  ///< Degrees a frame.
    FIELD(double, plusFactor);
    FIELD(Ref<AudioSource>, pitchAs);
    FIELD(double, pitch, 1);
    FIELD(double, pitchFactor);
    FIELD(Ref<AudioSource>, laserActivationAS);
    FIELD(Ref<AudioSource>, laserDeactivationAS);

    FIELD(bool, lastPhase);  ///< One diamond is missing, and the hint drone has turned against the player.
    FIELD(bool, blocked);    ///< It stands in the way until the hint button is pressed.
    FIELD(Ref<Object>, fakeHintyTransform);
    FIELD(Ref<Animator>, fakeHinty);
    FIELD(Ref<Renderer>, screen1);
    FIELD(Ref<Renderer>, screen2);

    FIELD(bool, gameCompleted);
    FIELD(Ref<Animator>, explosionAnim);  ///< Carries the view.
    FIELD(Ref<Object>, explosionTransform);
    FIELD(Ref<Animator>, lastAnim);
    FIELD(Ref<AudioSource>, explosionAmbience);
    FIELD(Ref<AudioSource>, riser);

    bool admitsDiamond() const;
    /// Switches the diamond's laser, and counts it in or out.
    void setSocket(const Item& diamond, bool filled);
    void ProgressCheck(Occasion occasion);
    void block();
    void Completed();

    void onFirstFrame() override;
    void update() override;

private:
    void EXPLOSION();
};

}  // namespace quendral
