#include "restore/restore.hpp"

#include <algorithm>
#include <tuple>

#include "aids/menu/language_change.hpp"
#include "controller/rotate_cam.hpp"
#include "platform/storage/store.hpp"
#include "restore/routing.hpp"

namespace quendral {
namespace {

struct Step {
    RestorePhase phase;
    int order;
    Written where;
    Names scenes;
    Action restore;
};

std::vector<Step>& steps() {
    static std::vector<Step> all;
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
    const auto place = [](const Step& step) { return std::tuple{step.phase, step.order, step.where}; };
    const Step step{phase, order, Written::at(where), std::move(scenes), std::move(restore)};
    steps().insert(std::ranges::upper_bound(steps(), place(step), {}, place), step);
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
