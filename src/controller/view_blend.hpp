// The two ways in which the game, not the finger, turns the view.
#pragma once

namespace quendral {

class RotateCam;

/// After each frame: toward the walk's look target, by the share of the way that has been walked.
void blendView(RotateCam& player);

/// During each frame: between a save machine and its diamond holder.
void turnViewAtSaveMachine(RotateCam& player);

}  // namespace quendral
