// The main menu's volume sliders. A knob travels along its local z, and each percent below 100 is a decibel less.
#pragma once

#include <string>

#include "platform/scene/scene.hpp"

namespace quendral {

class Material;
class Renderer;

/// Sits on the knob.
class MoveTouch : public Component {
public:
    FIELD(Ref<Object>, objectToMove);
    FIELD(std::string, setFloat);    ///< The mixer's parameter.
    FIELD(Ref<Renderer>, renderer);  ///< The switch beside the slider.
    FIELD(Ref<Object>, level);       ///< The lit part of the track, drawn at full length; it is scaled along x.
    FIELD(Ref<Material>, noMaterial);
    FIELD(Ref<Material>, yesMaterial);
    FIELD(bool, stateCheck);  ///< Follows `disabled` a moment later.
    FIELD(bool, disabled);    ///< Muted by its switch.
    FIELD(double, minPos);
    FIELD(double, maxPos);            ///< The silent end.
    FIELD(double, sensitivity, 0.2);  ///< Travel for each pixel.
    FIELD(int, randoNum, 30);         ///< The travel that makes 100 percent.
    FIELD(double, percent);
    FIELD(bool, move);

    double decibels() const { return percent - 100; }
    void setMuted(bool muted);
    void storePosition() const;

    void moveTrue() { move = true; }
    void moveFalse();

    void onFirstFrame() override;
    void update() override;

private:
    void takeLevelFromKnob();
    void showSwitch(bool sounding);
    void showLevel();

    bool firstTime_ = true;  ///< The next movement only takes hold of the knob.
};

/// Whether a level, in percent, shows the sounding picture rather than the muted one.
inline bool soundsAt(double percent) { return percent > 0.5; }

/// The rig's sliders; only the main menu has them.
struct VolumeSliders : Extension {
    FIELD(Ref<MoveTouch>, musicVolume);
    FIELD(Ref<MoveTouch>, SFXVolume);
};

/// Stores both knobs at full volume.
void resetStoredVolumes();

}  // namespace quendral
