// The platform that carries the player over the lava, to the end room and, after the explosion, away from it.
#pragma once

#include <string_view>

namespace quendral {

/// Takes the player aboard and plays "TheLastPlatform" or "TheLastPlatformBack".
void ridePlatform(std::string_view state);

}  // namespace quendral
