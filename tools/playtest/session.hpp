// The game as a script drives it: launches, frames and waiting.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "collisions.hpp"
#include "options.hpp"
#include "platform/scene/engine.hpp"
#include "platform/storage/store.hpp"
#include "senses.hpp"
#include "shots.hpp"
#include "timing.hpp"
#include "view_check.hpp"

namespace quendral {

class Session {
public:
    explicit Session(PlaytestOptions options);

    const PlaytestOptions& options() const { return options_; }

    void launch(const std::string& language = "English");
    /// Drops a running game unsaved.
    void quit() { engine_.reset(); }
    void loadScene(const std::string& name);
    bool launched() const { return engine_ != nullptr; }
    bool running() const { return engine_ && engine_->running(); }
    void requireLaunch() const;

    /// One frame; none once the game has quit.
    void step();
    int frames() const { return frames_; }
    void wait(double seconds);
    /// False when the time runs out, or the game quits, first.
    bool waitUntil(const std::function<bool()>& done, double seconds);
    void settle();

    /// The game's store, or while there is no game the one that the next launch will find.
    Store& progress();
    std::vector<std::string> takeCollisions();
    std::vector<std::string> takeViewFaults();
    Hearing& hearing() { return hearing_; }

    /// Fails with the faults that the game has reported since the last check.
    void checkFaults();
    /// Remains even if the script caught the error.
    const std::string& firstFault() const { return firstFault_; }

    void printTiming() const;

private:
    void enter(const std::string& sceneName);
    void stepEngine();
    void finishLoad(const Stopwatch& sinceItBegan);
    void afterFrame();

    PlaytestOptions options_;
    std::vector<std::string> faults_;
    Hearing hearing_;
    std::string firstFault_;
    std::optional<Store> storeBeforeLaunch_;
    std::unique_ptr<Engine> engine_;
    std::optional<ArrivalShots> shots_;
    std::optional<CollisionWatch> collisions_;
    std::optional<ViewCheck> views_;
    int frames_ = 0;
    Stopwatch wallClock_;
    Durations steps_;
    Longest slowestLoad_;
};

}  // namespace quendral
