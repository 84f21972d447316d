/*
 * Gives both button operations empty bodies: a press does nothing here.
 */
#include "puzzles/animation_manager.hpp"

namespace quendral {

void AnimationManager::HintButton() {}
void AnimationManager::PauseButton() {}

}  // namespace quendral
