// The places at which a game can be resumed.
#pragma once

#include <string_view>

namespace quendral {

/// The scene that the main menu loads for a checkpoint.
std::string_view sceneOfCheckpoint(std::string_view checkpoint);

/// Puts the player there, if it lies in this scene.
void standAtCheckpoint(std::string_view name);

}  // namespace quendral
