// The broken scanner's engine puffs smoke of one of three colours, and the player presses the button of that colour.
// A colour changes only between two puffs, and until it has, no press counts.
#pragma once

#include "controller/stage.hpp"
#include "platform/drawing/particles.hpp"

namespace quendral {

class ScannerMachineMaze : public Component {
public:
    FIELD(Ref<Particles>, particles);
    FIELD(Ref<Object>, particlesEnable);
    FIELD(Gradient, redGradient);
    FIELD(Gradient, greenGradient);
    FIELD(Gradient, yellowGradient);
    FIELD(Ref<Animator>, lightAnim);
    FIELD(Ref<Object>, progressLamps);
    FIELD(int, progress);
    FIELD(int, targetProgress);
    FIELD(std::string, correctColor);
    FIELD(bool, playing);
    FIELD(bool, completed);
    FIELD(bool, changeColor);  ///< Once the smoke has cleared.
    FIELD(bool, disable);      ///< Likewise.

    void pressWarning(std::string_view colour, Animator& button);
    /// Repaired, with the way on open.
    void showSolved();

    void RealRandomColor();
    void RandomColor() { changeColor = true; }
    void Completed();

    void update() override;
};

}  // namespace quendral
