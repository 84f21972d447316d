// The drone flies to the current puzzle and, behind a flash, leaves it solved.
#pragma once

#include <string_view>

namespace quendral {

/// The puzzle has a quick solution and stands in this scene; a save may name one of another.
bool hasQuickSolutionHere(std::string_view key);
/// The current puzzle has one, and it can be used now.
bool quickSolutionAtHand();
void droneArrived();

}  // namespace quendral
