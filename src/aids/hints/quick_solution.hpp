// The drone flies to the current puzzle and, behind a flash, leaves it solved.
#pragma once

namespace quendral {

/// The current puzzle has a quick solution and stands in this scene; a save may name one of another.
bool quickSolutionAtHand();
void droneArrived();

}  // namespace quendral
