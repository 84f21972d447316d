// The settings of this build of the game, from settings.yaml in the world folder.
#pragma once

#include <array>
#include <map>
#include <string>

namespace quendral {

inline constexpr std::array<std::string_view, 9> achievementNames{
    "achievement_blue_diamond",   "achievement_cyan_diamond",   "achievement_green_diamond",
    "achievement_yellow_diamond", "achievement_purple_diamond", "achievement_red_diamond",
    "achievement_orange_diamond", "achievement_researcher",     "achievement_the_end",
};

struct Settings {
    std::string applicationId;
    std::string socialPage;
    std::map<std::string, std::string, std::less<>> achievementIds;  ///< By name.
};

/// Read at its first use. Throws BadValue, naming the setting and what is allowed.
const Settings& settings();

}  // namespace quendral
