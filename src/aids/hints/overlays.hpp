// What comes over the view at the press of a corner button, and the drone's request for a rating.
// AnimationManager::HintButton and PauseButton open and close them.
#pragma once

#include "aids/hints/lerp_items_transforms.hpp"

namespace quendral {

LerpItemsTransforms& hintMover();
void closeHintOverlay();
/// Whichever of the two is open, if any.
void closeOverlay();

/// Asks once while the stored "RateApp" is false. The hint button dismisses the request.
void requestRating();

}  // namespace quendral
