// A local games service. Achievements have a file of their own, so they outlive a new game.
#include "platform/services/games_service.hpp"

#include <algorithm>

#include "platform/scene/scene.hpp"
#include "platform/services/reported.hpp"
#include "platform/services/settings.hpp"
#include "platform/storage/store.hpp"

namespace quendral {
namespace {

constexpr int complete = 100;

const std::string* findId(std::string_view name) {
    const auto& ids = settings().achievementIds;
    const auto found = ids.find(name);
    return found == ids.end() ? nullptr : &found->second;
}

}  // namespace

// Defined here because the header only declares Store, and unique_ptr needs the complete type to
// destroy it.
GamesService::GamesService() = default;
GamesService::~GamesService() = default;

// A failure is logged and leaves kept_ null, so a later call tries again; after a success, further
// calls do nothing.
void GamesService::signIn() {
    if (kept_) return;
    try {
        kept_ = std::make_unique<Store>(engine().options().dataFolder, "achievements");
    } catch (const StoreError& error) {
        logLine(error.what());
    }
}

void GamesService::reportProgress(std::string_view name, int percent) {
    const std::string* id = findId(name);
    if (!id) return reportFault("unknown achievement " + std::string(name));
    reported().emplace_back(name);
    if (!kept_) return;
    // With 40 kept, a report of 30 leaves 40 and one of 130 stores 100.
    kept_->setInt(*id, std::min(std::max(percent, progress(name)), complete));
    kept_->commit();
}

void GamesService::increment(std::string_view name, int steps) {
    // Negative steps count as 0. Capping them at 100 also keeps the sum from overflowing; 95 plus
    // 10 makes 105, which reportProgress() cuts to 100.
    reportProgress(name, progress(name) + std::clamp(steps, 0, complete));
}

// An unknown name, or no open store, reads as 0, so unlocked() is then false.
int GamesService::progress(std::string_view name) const {
    const std::string* id = findId(name);
    return kept_ && id ? kept_->getInt(*id) : 0;
}

bool GamesService::unlocked(std::string_view name) const { return progress(name) >= complete; }

std::vector<std::string> GamesService::takeMessages() {
    return kept_ ? kept_->takeMessages() : std::vector<std::string>{};
}

void GamesService::showAchievements() { requireInstance("AchievementsScreen").call("Open"); }

GamesService& gamesService() { return engine().system<GamesService>(); }

}  // namespace quendral
