// The layers that the game moves objects between. world/common/rig.yaml says which camera draws which.
#pragma once

namespace quendral {

inline constexpr int worldLayer = 0;
inline constexpr int interfaceLayer = 5;
inline constexpr int inventoryLayer = 8;
inline constexpr int inHandLayer = 13;
inline constexpr int undrawnLayer = 19;

}  // namespace quendral
