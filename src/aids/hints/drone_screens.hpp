// What the hint drone's face and two screens show, and which of its buttons answer.
#pragma once

#include <string_view>

namespace quendral {

void showOnDroneScreens(std::string_view left, std::string_view right);
void hideDroneButtons();

/// When the overlay opens: a signal, none, or the reason why the player is refused here.
void chooseDroneScreens();
/// Brings both screens and buttons in line with the help on offer. A refusal stays up.
void refreshDroneScreens();

}  // namespace quendral
