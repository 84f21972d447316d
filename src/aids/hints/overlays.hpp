// What comes over the view at the press of a corner button, and the drone's request for a rating.
// AnimationManager::HintButton and PauseButton open and close them.
#pragma once

#include "aids/hints/lerp_items_transforms.hpp"

namespace quendral {

LerpItemsTransforms& hintMover();
void closeHintOverlay();
/// The corner button of the open overlay shows a close mark; the other one, which does nothing meanwhile, fades.
void showOverlayToggles();

/// Switches the main canvas off for a cut-scene. An overlay could not be closed without it, so it goes too.
void takeInterfaceAway();

/// Asks once while the stored "RateApp" is false. The hint button dismisses the request.
void requestRating();

}  // namespace quendral
