// Every puzzle that a save keeps and the drone can solve from its scene's checkpoint, by its stored keys or otherwise:
// solved, saved and launched again, it is solved still.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>

#include "aids/hints/puzzle_table.hpp"
#include "aids/hints/quick_solution.hpp"
#include "game_fixture.hpp"
#include "platform/animation/animator.hpp"
#include "platform/drawing/renderer.hpp"
#include "platform/scene/classes.hpp"
#include "platform/scene/scene.hpp"
#include "platform/storage/store.hpp"

namespace quendral {
namespace {

/// A checkpoint of each game scene, where a launch puts the player.
const std::map<int, std::string_view> checkpoints = {
    {1, "CrossroadSave"}, {2, "NurserySave"}, {3, "ThreePortalsSave"}, {4, "NatureZoneSave"}, {5, "WinterZoneSave"},
};

// Unnamed siblings at one place share a path, as a lit and an unlit quad of one lamp do: each part's line carries
// its object's state as well, so that swapping which of the two shows changes the lines.
void addShown(const Object& object, const std::string& path, std::multiset<std::string>& shown) {
    const Vec3 at = object.localPosition();
    const char* const active = object.activeSelf() ? "on" : "off";
    shown.insert(fmt::format("{} {} at {:.2f} {:.2f} {:.2f}", path, active, at.x, at.y, at.z));
    for (const Component* part : object.components()) {
        std::string state = part->enabled() ? "on" : "off";
        if (const auto* shape = dynamic_cast<const Renderer*>(part); shape && shape->material) {
            state += " " + shape->material->name;
        }
        if (const auto* animator = dynamic_cast<const Animator*>(part)) state += " " + animator->state().name;
        shown.insert(fmt::format("{} {} {}: {}", path, active, part->type().name, state));
    }
    for (const Object* child : object.children()) addShown(*child, path + "/" + child->name, shown);
}

/// What the scene shows: each object's state and place, and each part's, its material and its animator's state.
std::multiset<std::string> shownInScene() {
    std::multiset<std::string> shown;
    for (const Object* root : scene().roots()) addShown(*root, root->name, shown);
    return shown;
}

/// What `after` shows that `before` does not.
std::set<std::string> changedFrom(const std::multiset<std::string>& before, const std::multiset<std::string>& after) {
    std::set<std::string> changed;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                        std::inserter(changed, changed.end()));
    return changed;
}

struct Launch {
    Engine game;

    Launch(const TemporaryFolder& data, int scene)
        : game({.worldFolder = defaultWorldFolder(),
                .dataFolder = data.path(),
                .onFault = [](const std::string& fault) { ADD_FAILURE() << fault; }}) {
        store().setBool("FirstTime", false);
        setCheckpoint(checkpoints.at(scene));
        game.loadSceneNow(scene);
        wait(2);
    }
    void wait(double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) game.step();
    }
};

TEST(PuzzleRows, AreKeptByASaveOnceSolved) {
    int checked = 0;
    for (const auto& [scene, checkpoint] : checkpoints) {
        std::vector<const Puzzle*> here;
        // A save and a launch change the scene by themselves, as a save machine comes back open: what they change
        // with nothing solved tells nothing of a puzzle.
        std::set<std::string> byTheSave;
        {
            const TemporaryFolder data;
            std::multiset<std::string> fresh;
            {
                Launch look(data, scene);
                fresh = shownInScene();
                for (const Puzzle& puzzle : allPuzzles()) {
                    const bool kept = !puzzle.saved.empty() || puzzle.kept != Kept::Nothing;
                    if (kept && hasQuickSolutionHere(puzzle.key)) here.push_back(&puzzle);
                }
                SaveManager::SaveAll(false);
                look.game.step();
            }
            const Launch again(data, scene);
            byTheSave = changedFrom(fresh, shownInScene());
        }
        for (const Puzzle* row : here) {
            const Puzzle& puzzle = *row;
            TemporaryFolder data;
            std::multiset<std::string> unsolved;
            std::set<std::string> bySolving;
            {
                Launch first(data, scene);
                unsolved = shownInScene();
                hints().currentMaze = std::string(puzzle.key);
                if (!quickSolutionAtHand()) continue;  // It waits for a place or an item that this launch lacks.
                ++checked;
                hints().HintyHelp();
                first.wait(10);
                bySolving = changedFrom(unsolved, shownInScene());
                for (std::size_t which = 0; which < puzzle.saved.size(); ++which) {
                    EXPECT_TRUE(savedFlag(puzzle.key, which))
                        << puzzle.key << ": solving it leaves " << puzzle.saved[which].field << " unset";
                }
                SaveManager::SaveAll(false);
                first.game.step();
            }
            Launch again(data, scene);
            for (std::size_t which = 0; which < puzzle.saved.size(); ++which) {
                EXPECT_TRUE(savedBefore(puzzle.key, which))
                    << puzzle.key << ": the save did not keep " << puzzle.saved[which].key;
            }
            if (puzzle.kept == Kept::Both && !puzzle.flag.empty()) {
                EXPECT_TRUE(hints().field<bool>(puzzle.flag))
                    << puzzle.key << ": the drone forgot " << puzzle.flag << " at the launch";
            }
            const std::set<std::string> kept = changedFrom(unsolved, shownInScene());
            EXPECT_TRUE(std::ranges::any_of(
                bySolving, [&](const std::string& line) { return kept.contains(line) && !byTheSave.contains(line); }))
                << puzzle.key << ": the launch shows it as it was unsolved";
        }
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace quendral
