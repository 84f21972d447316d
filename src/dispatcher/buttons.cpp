/*
 * Sets the animator bools and clips behind world buttons and force fields; a press counts only if
 * its bool was clear.
 */
#include "dispatcher/buttons.hpp"

namespace quendral {

bool press(Animator& button, std::string_view parameter) {
    if (button.getBool(parameter)) return false;
    button.setBool(parameter, true);
    return true;
}

TapRule forceFieldRule(Names tap, Names at, std::string_view fieldAnimator, Test when) {
    // The rule keeps only a view of the animator's name, so that text must outlive it.
    return {.tap = std::move(tap), .at = std::move(at), .when = std::move(when), .action = [fieldAnimator] {
                press(animator(fieldAnimator), "protect");
            }};
}

void lowerForceField(std::string_view fieldAnimator, double normalizedTime) {
    animator(fieldAnimator).setBool("deactivate", true);
    animator(fieldAnimator).play("ForceFieldDeactivation", 0, normalizedTime);
}

}  // namespace quendral
