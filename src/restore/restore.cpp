#include "restore/restore.hpp"

#include "aids/menu/language_change.hpp"
#include "controller/rotate_cam.hpp"
#include "platform/storage/store.hpp"
#include "restore/routing.hpp"

namespace quendral {
namespace {

struct Step {
    RestorePhase phase;
    Names scenes;
    Action restore;
};

/// By phase, then by order.
WrittenTable<Step, std::pair<RestorePhase, int>>& steps() {
    static WrittenTable<Step, std::pair<RestorePhase, int>> all;
    return all;
}

bool runsHere(RestorePhase phase) {
    using enum RestorePhase;
    switch (phase) {
        case StartValues:
        case Routing:
        case Slots:
        case Notes: return true;
        case CurrentPuzzle:
        case Hints: return !rig().inMenu() && rig().sceneName != "EndScene";
        default: return !rig().inMenu();
    }
}

}  // namespace

RestoreEntry::RestoreEntry(RestorePhase phase, Names scenes, Action restore, int order, std::source_location where) {
    steps().enter({phase, std::move(scenes), std::move(restore)}, where, {phase, order});
}

bool stored(std::string_view boolKey) { return store().getBool(boolKey); }

void restoreScene() {
    startValue("ResearcherProgress", 0);
    startValue("LanguageChanged", false);
    startValue("Language", "English");
    if (rig().sceneName == "Main Menu") instance<LanguageChange>().select(store().getString("Language"));
    startValue("FTHints", true);
    startValue("FirstTime", true);
    store().setBool("RateApp", false);
    routeFirstAndLastRun();
    for (const Step& step : steps()) {
        if (runsHere(step.phase) && step.scenes.anyOr(rig().sceneName)) step.restore();
    }
}

}  // namespace quendral
