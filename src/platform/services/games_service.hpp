// A local games service. Achievements have a file of their own, so they outlive a new game.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/engine.hpp"

namespace quendral {

class Store;

/// Achievements are called by their names and kept under their ids. Failures go no further than the log.
class GamesService : public System {
public:
    GamesService();
    ~GamesService() override;

    /// Until this has succeeded nothing is kept.
    void signIn();

    /// Progress is in percent and never falls; 100 unlocks.
    void reportProgress(std::string_view name, int percent);
    /// A step is one percent.
    void increment(std::string_view name, int steps);
    bool unlocked(std::string_view name) const;

    /// Opens the scene's AchievementsScreen.
    void showAchievements();

    /// What the player has not been told yet of the file that keeps the achievements.
    std::vector<std::string> takeMessages();

private:
    int progress(std::string_view name) const;

    std::unique_ptr<Store> kept_;
};

GamesService& gamesService();

}  // namespace quendral
