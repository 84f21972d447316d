/*
 * Checks the order of the buttons and turns the count of right presses into raised platforms and a
 * gate position. pressed() changes the count and starts the platform clips, while update() moves
 * the gate towards the weight that matches the count. A restore or a quick solution can set the
 * solved state at once, and completed then keeps later presses from sinking the platforms.
 */
#include "puzzles/crossroad/lab_enter_maze.hpp"

#include "aids/hints/hint_manager.hpp"
#include "controller/path_events.hpp"
#include "controller/save_manager.hpp"
#include "platform/animation/state_hook.hpp"
#include "platform/drawing/renderer.hpp"
#include "platform/scene/classes.hpp"
#include "platform/scene/engine.hpp"
#include "puzzles/animation_manager.hpp"
#include "restore/restore.hpp"

namespace quendral {
namespace {

constexpr int order[] = {3, 1, 2, 4};
constexpr int stages = std::size(order);

std::string rising(int stage) { return "LabEnter" + std::to_string(stage); }

void recordSolved() {
    progress().saveStartOrCrossroadObjects = savedFlag("CrossroadLabMaze") = true;
    completePuzzle("CrossroadLabMaze");
}

const RestoreEntry restored(RestorePhase::Doors, "Base", [] {
    if (savedBefore("CrossroadLabMaze")) instance<LabEnterMaze>().showSolved();
});

const QuickSolutionEntry quickly("CrossroadLabMaze", [] {
    auto& lock = instance<LabEnterMaze>();
    lock.progress = stages;
    lock.showSolved();
    recordSolved();
});

/// On the buttons' resting state: the next tap may start a press again.
class LabEnterMazeAnim : public StateHook {
public:
    void enter(Animator& buttons) override {
        buttons.setBool("AnimEnded", false);
        buttons.setInt("ButtonPressed", 0);
    }
};

REGISTER_STATE_HOOK(LabEnterMazeAnim);

EXTEND(AnimationManager) {
    type.operation("LabEnterMazeAnimEndedToTure", [] { animator("labEnterMazeButtons").setBool("AnimEnded", true); });
    type.operation("labEnterMazeSound", [](AnimationManager& self) {
        if (self.playsForward()) self.thisAudioSource().play();
    });
}

EXTEND(PathEvents) {
    type.operation("ToTheLabEnterMaze", [] { armLabButtons(true); });
}

}  // namespace

void armLabButtons(bool armed) {
    for (const std::string number : {"", "2", "3", "4"}) setCollider("labEnterMazeButton" + number, armed);
}

void LabEnterMaze::pressed(int button) {
    // The full count is tested first because order[4] would lie past the end. Presses 3, 1, 3 fail
    // at order[2], which is 2, and the second 3 does not count as the start of a new try.
    if (progress == stages || order[progress] != button) {
        progress = 0;
        if (!completed) sinkPlatforms();
        return;
    }
    ++progress;
    platform(progress).play(rising(progress));
    if (progress < stages) return;
    completed = true;
    recordSolved();
}

void LabEnterMaze::sinkPlatforms() {
    for (int stage = 1; stage <= stages; ++stage) {
        // Only platforms in their raised state get the sinking clip; the others are left as they
        // are.
        if (platform(stage).isIn(rising(stage))) platform(stage).play(rising(stage) + "Minus");
    }
}

void LabEnterMaze::showSolved() {
    for (int stage = 1; stage <= stages; ++stage) PlayAtEnd(platform(stage), rising(stage));
    completed = true;
    skinnedMeshRenderer->blendWeight = 100;
}

void LabEnterMaze::update() {
    // A restore sets completed but not progress, which may be 0. Without this return the blend
    // would then aim at 0 and pull the gate shut again.
    if (completed && progress < stages) return;
    double& weight = skinnedMeshRenderer->blendWeight;
    // One right press of four gives the target 25, and a count reset by a wrong press aims the
    // gate back at 0.
    weight = blend(weight, 100.0 * progress / stages, speed * deltaTime());
}

REGISTER(LabEnterMaze) {
    type.singleton();
    for (const int button : order) {
        type.operation("PressedButton" + std::to_string(button),
                       [button](LabEnterMaze& lock) { lock.pressed(button); });
    }
}

}  // namespace quendral
