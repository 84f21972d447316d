// What the game does must not hang on the order in which files enter their rows.
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "dispatcher/area.hpp"
#include "game_fixture.hpp"
#include "platform/animation/state_hook.hpp"
#include "puzzles/on_mouse_check.hpp"
#include "restore/restore.hpp"

namespace quendral {
namespace {

class EachScene : public RealGame, public testing::WithParamInterface<int> {
protected:
    EachScene() { game.loadSceneNow(GetParam()); }
};

// Were two areas to answer one name, the one met first would change what the other sees.
TEST_P(EachScene, HasOneAreaForEachTappedName) {
    std::map<std::string, int> areasNaming;
    for (const Area* area : areasHere()) {
        std::set<std::string> names;
        for (const TapWalk& row : area->walks) names.emplace(row.tap);
        for (const TapRule& rule : area->taps) names.insert(rule.tap.begin(), rule.tap.end());
        for (const std::string& name : names) ++areasNaming[name];
    }
    for (const auto& [name, areas] : areasNaming) EXPECT_EQ(areas, 1) << name;
}

INSTANTIATE_TEST_SUITE_P(World, EachScene, testing::Range(0, sceneCount));

std::string& hooksRun() {
    static std::string log;
    return log;
}

constexpr auto above = std::source_location::current();
constexpr auto below = std::source_location::current();

// Two areas of one zone, entered in the opposite order of their lines.
const AreaEntry enteredFirst(
    [] { return Area{.scenes = "Base", .zone = "Start", .onCreate = [] { hooksRun() += "below "; }}; }, below);
const AreaEntry enteredSecond(
    [] { return Area{.scenes = "Base", .zone = "Start", .onCreate = [] { hooksRun() += "above "; }}; }, above);

TEST_F(RealGame, MeetsTheAreasOfAZoneAsWrittenWhateverTheOrderOfEntry) {
    hooksRun().clear();
    game.loadSceneNow(1);
    EXPECT_EQ(hooksRun(), "above below ");
}

TEST_F(RealGame, RunsTiedRestoreStepsAsWrittenWhateverTheOrderOfEntry) {
    static std::string ran;
    const auto above = std::source_location::current();
    const auto below = std::source_location::current();
    static const RestoreEntry entered1st(
        RestorePhase::Beams, "Base", [] { ran += "below "; }, 0, below);
    static const RestoreEntry entered2nd(
        RestorePhase::Beams, "Base", [] { ran += "above "; }, 0, above);
    static const RestoreEntry entered3rd(
        RestorePhase::Notes, "Base", [] { ran += "earlier phase "; }, 0, below);
    static const RestoreEntry entered4th(
        RestorePhase::Beams, "Base", [] { ran += "lower order "; }, -1, below);
    ran.clear();
    game.loadSceneNow(1);
    game.step();
    EXPECT_EQ(ran, "earlier phase lower order above below ");
}

// Were a name entered twice, the order of linking would choose between its entries.
TEST(Tables, RefuseANameEnteredTwice) {
    const std::pair<std::string_view, std::function<void()>> twice[] = {
        {"PanningMaze", [] { QuickSolutionEntry("PanningMaze", [] {}); }},
        {"Bridge", [] { StateHook::define("Bridge", nullptr); }},
        {"LaserRightMove", [] { HeldButtonEntry({.name = "LaserRightMove"}); }},
    };
    for (const auto& [name, enter] : twice) {
        EXPECT_THAT(enter, testing::ThrowsMessage<std::logic_error>(testing::HasSubstr(std::string(name)))) << name;
    }
}

}  // namespace
}  // namespace quendral
