/*
 * Launches the game engine, moves it on frame by frame and measures it for a script. Waiting goes
 * through step, which runs the engine and then lets the shots and watches look at the frame; a
 * scene load adds one more engine step before they look. Faults that the engine reports are
 * gathered in a list, which checkFaults turns into a failure after each engine step.
 */
#include "session.hpp"

#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>

#include "failure.hpp"
#include "platform/scene/scene.hpp"
#include "rig.hpp"

namespace quendral {

namespace {

constexpr double longestSettling = 600;

}  // namespace

Session::Session(PlaytestOptions options) : options_(std::move(options)) {
    if (!options_.shotsFolder.empty()) shots_.emplace(options_.shotsFolder, options_.timing);
}

// The early store and the old engine go before the new engine is made. Frame counts, timings and
// the first fault carry over from one launch to the next.
void Session::launch(const std::string& language) {
    storeBeforeLaunch_.reset();
    engine_.reset();
    hearing_ = {};
    // Holds this session's address, so the session must stay in place while the engine lives. A
    // repeated fault is listed once until the list is emptied.
    const auto onFault = [this](const std::string& fault) {
        if (firstFault_.empty()) firstFault_ = fault;
        if (std::ranges::find(faults_, fault) == faults_.end()) faults_.push_back(fault);
    };
    engine_ = std::make_unique<Engine>(
        EngineOptions{options_.worldFolder, options_.dataFolder, language, options_.seed, onFault});
    enter("Main Menu");
}

void Session::loadScene(const std::string& name) {
    if (!launched()) launch();
    enter(name);
}

void Session::enter(const std::string& sceneName) {
    const std::vector<std::string>& names = engine_->sceneNames();
    const auto found = std::ranges::find(names, sceneName);
    if (found == names.end()) fail("there is no scene \"{}\", only {}", excerpt(sceneName), fmt::join(names, ", "));
    const Stopwatch watch;
    engine_->loadSceneNow(static_cast<int>(found - names.begin()));
    finishLoad(watch);
    afterFrame();
}

void Session::requireLaunch() const {
    if (!launched()) fail("the game has not been launched");
}

// A step in which a load ends runs two engine frames, and both count in frames_.
void Session::step() {
    if (!running()) return;
    const bool wasLoading = engine_->loading();
    const Stopwatch watch;
    stepEngine();
    if (wasLoading && !engine_->loading()) finishLoad(watch);
    afterFrame();
}

/// Like the player, a script never sees a scene before its first frame has set it up.
void Session::finishLoad(const Stopwatch& sinceItBegan) {
    stepEngine();
    slowestLoad_.offer(sinceItBegan.seconds(), scene().name());
    surveyScene();
}

void Session::stepEngine() {
    if (!running()) return;
    const Stopwatch watch;
    engine_->step();
    if (options_.timing) steps_.add(watch.seconds());
    ++frames_;
    checkFaults();
}

void Session::afterFrame() {
    if (shots_) shots_->afterFrame();
    if (collisions_) collisions_->afterFrame();
    if (views_) views_->afterFrame();
}

void Session::wait(double seconds) {
    waitUntil([] { return false; }, seconds);
}

// The condition is tested before each frame and once after the last, so a wait of three frames
// tests it up to four times, and one of zero seconds tests it once without a step.
bool Session::waitUntil(const std::function<bool()>& done, double seconds) {
    // The margin keeps a whole number of frames from being rounded up.
    for (double frames = std::ceil(seconds / frameSeconds - 1e-6); frames > 0 && running(); --frames) {
        if (done()) return true;
        step();
    }
    return done();
}

void Session::settle() {
    int quietFrames = 0;
    // Each test counts one quiet frame, and any activity starts the count again at 0. With
    // settledFrames at 5, say, the sixth quiet test in a row would end the wait.
    const auto isQuiet = [&] {
        quietFrames = whatIsGoingOn().empty() ? quietFrames + 1 : 0;
        return quietFrames > settledFrames;
    };
    if (!waitUntil(isQuiet, longestSettling) && running()) {
        fail("not settled after {} s: {}", longestSettling, whatIsGoingOn());
    }
}

// A reference got before a launch dies with that launch, so ask again afterwards.
Store& Session::progress() {
    if (launched()) return store();
    if (!storeBeforeLaunch_) storeBeforeLaunch_.emplace(options_.dataFolder);
    return *storeBeforeLaunch_;
}

std::vector<std::string> Session::takeCollisions() {
    if (!collisions_) collisions_.emplace();
    if (launched()) collisions_->afterFrame();
    return collisions_->take();
}

std::vector<std::string> Session::takeViewFaults() {
    if (views_) return views_->take();
    // The view in which the watch starts is its first, and its faults come with the next call.
    views_.emplace();
    if (launched()) views_->start();
    return {};
}

void Session::checkFaults() {
    // The list is emptied as the failure is raised, so a script that catches it does not meet the
    // same report at its next command.
    if (!faults_.empty()) fail("fault in the game: {}", fmt::join(std::exchange(faults_, {}), "; "));
}

void Session::printTiming() const {
    fmt::print("game_seconds: {:.2f}\nwall_seconds: {:.2f}\n", frames_ * frameSeconds, wallClock_.seconds());
    const auto print = [](const char* name, const Durations& durations) {
        fmt::print("{0}_median_ms: {1:.4f}\n{0}_p99_ms: {2:.4f}\n", name, durations.percentile(50) * 1000,
                   durations.percentile(99) * 1000);
    };
    print("step", steps_);
    fmt::print("slowest_load_ms: {:.1f}\nslowest_load: {}\n", slowestLoad_.seconds * 1000, slowestLoad_.place);
    if (!shots_) return;
    print("draw", shots_->drawing());
    const Longest& view = shots_->heaviestView();
    fmt::print("heaviest_view_ms: {:.1f}\nheaviest_view: {}\n", view.seconds * 1000, view.place);
}

}  // namespace quendral
