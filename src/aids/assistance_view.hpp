// The inset that shows what a control is doing somewhere else.
#pragma once

#include <string_view>

namespace quendral {

/// Points the inset's camera through one of the views "Crystals", "Lasers", "Lab", "Bridges", "Red", "Green" and
/// "Yellow". Without a field of view it keeps the one it has.
void chooseAssistanceView(std::string_view view, double fieldOfView = 0);
void showAssistance(bool shown);
/// Chooses the view and brings the inset up.
void showAssistanceView(std::string_view view, double fieldOfView = 0);

}  // namespace quendral
