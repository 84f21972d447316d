// The game's side of the games service.
#pragma once

#include <string_view>

namespace quendral {

/// Takes a name such as "achievement_blue_diamond".
void unlockAchievement(std::string_view name);
void showAchievements();

}  // namespace quendral
