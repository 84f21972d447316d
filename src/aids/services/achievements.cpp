#include "aids/services/achievements.hpp"

#include "controller/lasting.hpp"
#include "platform/scene/classes.hpp"
#include "platform/services/games_service.hpp"
#include "platform/services/settings.hpp"

namespace quendral {

void unlockAchievement(std::string_view name) { gamesService().reportProgress(name, 100); }

void showAchievements() { gamesService().showAchievements(); }

/// Signs in once; the first of its kind lasts for the whole run.
class PlayGamesScript : public Component {
public:
    STATIC_FIELD(PlayGamesScript, bool, spawned);

    // A bad setting is refused with the first scene, not at the first diamond.
    void onLoaded() override { settings(); }

    void onCreate() override { keepFirstCopy(*this); }

    void onFirstFrame() override {
        if (findInstance<PlayGamesScript>() == this) SignIn();
    }

    void SignIn() { gamesService().signIn(); }
    void UnlockAchievement(const std::string& name) { unlockAchievement(name); }
    void IncrementAchievement(const std::string& name, int steps) { gamesService().increment(name, steps); }
    void ShowAchievementsUI() { showAchievements(); }
};

REGISTER(PlayGamesScript) {
    type.singleton();
    OPERATION(SignIn);
    OPERATION(UnlockAchievement);
    OPERATION(IncrementAchievement);
    OPERATION(ShowAchievementsUI);
}

}  // namespace quendral
