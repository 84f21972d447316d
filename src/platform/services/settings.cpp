// The settings of this build of the game, from settings.yaml in the world folder.
#include "platform/services/settings.hpp"

#include <algorithm>
#include <cctype>
#include <set>

#include "platform/loading/world_files.hpp"
#include "platform/scene/engine.hpp"
#include "platform/services/address.hpp"

namespace quendral {
namespace {

bool isApplicationId(std::string_view id) {
    // The parameter is unsigned because std::isalnum is undefined for negative values, which a
    // plain char can hold.
    const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_'; };
    return !id.empty() && std::ranges::all_of(id, allowed);
}

template <class Test>
std::string readSetting(const Value& map, std::string_view name, const std::string& allowed, Test isValid) {
    const Value& value = map.at(name);
    // The kind is tested first, so a number gets this message and not the one from text(). A
    // missing key has already been refused by at().
    if (!value.is(Value::Kind::Text) || !isValid(value.text())) value.refuse(std::string(name) + " must be " + allowed);
    return value.text();
}

// All reading happens in the constructor, so a refused setting throws before any caller can see
// half-filled settings.
struct LoadedSettings : System, Settings {
    LoadedSettings() {
        const Value file = WorldFiles::current().file("settings.yaml");
        file.allowKeys({"application_id", "social_page", "achievements"});
        applicationId = readSetting(file, "application_id", "letters, digits, dots and underscores", isApplicationId);
        socialPage = readSetting(file, "social_page", "an http, https or market address", isOpenableAddress);
        readAchievements(file.at("achievements"));
    }

    void readAchievements(const Value& ids) {
        // Spreads the tuple-like list of names into the initializer list that allowKeys() takes.
        std::apply([&](auto... names) { ids.allowKeys({names...}); }, achievementNames);
        std::set<std::string> taken;
        // This test also records the id, so it must run just once for each achievement. Progress
        // is stored under the id, and two achievements with the same one would share it.
        const auto isNew = [&](const std::string& id) { return !id.empty() && taken.insert(id).second; };
        for (const std::string_view name : achievementNames) {
            achievementIds.emplace(name, readSetting(ids, name, "a text that no other achievement has", isNew));
        }
    }
};

}  // namespace

const Settings& settings() { return engine().system<LoadedSettings>(); }

}  // namespace quendral
