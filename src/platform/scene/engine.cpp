/*
 * Runs the game one frame at a time and owns what lives as long as a run: the options, the scene,
 * a pending load and the systems. A step starts the clock, hands out input and pointer events,
 * then runs the hook phases with physics and animation between them; clean-up, the store and a due
 * scene swap follow at its end. Free functions such as scene() and reportFault() reach the state
 * through `current`, so they throw unless an Engine exists.
 */
#include "platform/scene/engine.hpp"

#include <cstdio>
#include <optional>
#include <set>

#include "platform/animation/animator.hpp"
#include "platform/loading/world.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/pointer_events.hpp"
#include "platform/scene/lifecycle.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/scheduler.hpp"
#include "platform/scene/visibility.hpp"
#include "platform/storage/store.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/input.hpp"

namespace quendral {
namespace {

/// How long the old scene goes on after a load was asked for.
constexpr int loadFrames = 3;

struct LoadRequest {
    int buildIndex;
    long dueFrame;
};

Engine* current = nullptr;

std::string noSuchScene(int buildIndex) { return "there is no scene " + std::to_string(buildIndex); }

}  // namespace

struct Engine::State {
    EngineOptions options;
    Scene scene;
    std::vector<std::string> sceneNames;
    std::optional<LoadRequest> load;
    bool running = true;
    std::set<std::string> loggedFaults;
    // Borrowed pointers for quick access, null where a system is not made yet; `systems` owns the
    // objects.
    std::vector<System*> systemsBySlot;
    std::vector<std::pair<std::size_t, std::unique_ptr<System>>> systems;  ///< With their slots, oldest first.
};

Engine::Engine(EngineOptions options) : state_(std::make_unique<State>()) {
    if (current) throw std::logic_error("only one Engine can exist at a time");
    state_->options = std::move(options);
    StaticField::resetAll();
    current = this;
}

Engine::~Engine() {
    // A listener may throw, which a destructor must not.
    state_->options.onFault = nullptr;
    // The scene goes first, while `current` and the systems still stand for whatever its clearing
    // calls.
    state_->scene.clear();
    // Newest first: a system that asked for another in its constructor was stored after it, and so
    // goes before it. Its slot is emptied only after its destructor has run.
    while (!state_->systems.empty()) {
        auto [slot, system] = std::move(state_->systems.back());
        state_->systems.pop_back();
        system.reset();
        state_->systemsBySlot[slot] = nullptr;
    }
    current = nullptr;
}

void Engine::step() {
    Lifecycle& hooks = lifecycle();
    scheduler().beginFrame(timeScale);
    hooks.runFirstFrames();
    input().beginFrame();
    sendInterfaceEvents();
    sendPointerEvents();

    // At a time scale of 0 the fixed step is left out, but the later phases still run.
    if (timeScale > 0) {
        hooks.run(Lifecycle::FixedUpdate);
        stepPhysics();
    }

    hooks.run(Lifecycle::Update);
    scheduler().runDue();
    hooks.run(Lifecycle::Animate);
    stepAnimators();
    hooks.run(Lifecycle::LateUpdate);
    tellVisibility();

    state_->scene.removeDestroyed();
    commitStore();
    // Last, so that a load asked for in a hook cannot change the scene between two phases of one
    // frame.
    swapSceneIfDue();
}

const EngineOptions& Engine::options() const { return state_->options; }

long Engine::frame() const { return scheduler().frame(); }

void Engine::loadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= std::ssize(sceneNames())) return reportFault(noSuchScene(buildIndex));
    // The first request wins and later ones are dropped while it waits. Asked for in frame 10, a
    // load is due in frame 13 and happens at the end of that step.
    if (!loading()) state_->load = {buildIndex, frame() + loadFrames};
}

bool Engine::loading() const { return state_->load.has_value(); }

void Engine::swapSceneIfDue() {
    if (loading() && frame() >= state_->load->dueFrame) loadSceneNow(state_->load->buildIndex);
}

void Engine::loadSceneNow(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= std::ssize(sceneNames())) throw BadValue({}, noSuchScene(buildIndex));
    state_->scene.beginLoad(sceneNames()[buildIndex]);
    // Cleared between the two calls: during beginLoad() a pending request still makes loadScene()
    // ignore new ones, while one made during buildScene() is kept for a later frame.
    state_->load.reset();
    buildScene(buildIndex);
    state_->scene.endLoad();
}

const std::vector<std::string>& Engine::sceneNames() const {
    if (state_->sceneNames.empty()) state_->sceneNames = readSceneNames(options().worldFolder);
    return state_->sceneNames;
}

void Engine::quit() { state_->running = false; }

bool Engine::running() const { return state_->running; }

// The counter belongs to the process, not to an Engine, so a type keeps its slot when a new Engine
// is made.
std::size_t Engine::newSystemSlot() {
    static std::size_t slots = 0;
    return slots++;
}

System* Engine::systemAt(std::size_t slot) const {
    return slot < state_->systemsBySlot.size() ? state_->systemsBySlot[slot] : nullptr;
}

void Engine::setSystem(std::size_t slot, std::unique_ptr<System> system) {
    if (slot >= state_->systemsBySlot.size()) state_->systemsBySlot.resize(slot + 1);
    // Taken before the move below, which leaves `system` null.
    state_->systemsBySlot[slot] = system.get();
    state_->systems.emplace_back(slot, std::move(system));
}

Engine& engine() {
    if (!current) throw std::logic_error("no Engine is running");
    return *current;
}

Scene& scene() { return engine().state_->scene; }

void reportFault(const std::string& what) {
    Engine::State& state = *engine().state_;
    // A listener hears every repeat; without one, each distinct text is logged once per Engine.
    if (state.options.onFault) {
        state.options.onFault(what);
    } else if (state.loggedFaults.insert(what).second) {
        logLine(what);
    }
}

void logLine(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

}  // namespace quendral
