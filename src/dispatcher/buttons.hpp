// A world button is pressed while a bool of its animator is set; an event of its clip clears the bool.
#pragma once

#include "dispatcher/area.hpp"

namespace quendral {

/// Sets the bool and says whether it was clear, that is, whether this press counts.
bool press(Animator& button, std::string_view parameter = "pressed");

/// A force field flashes when it is tapped.
TapRule forceFieldRule(Names tap, Names at, std::string_view fieldAnimator, Test when = {});

/// Takes a force field down, from that normalised time of its clip.
void lowerForceField(std::string_view fieldAnimator, double normalizedTime = 0);

}  // namespace quendral
