// The game clock and what waits on it: timed calls and routines.
#pragma once

#include <map>

#include "platform/scene/component.hpp"
#include "platform/scene/engine.hpp"

namespace quendral {

struct Operation;

class Scheduler : public System {
public:
    void beginFrame(double timeScale);
    long frame() const { return frame_; }
    double frameLength() const { return frameLength_; }
    double time() const;

    void callLater(Component& owner, const Operation& operation, double delay);
    void cancelCalls(const Component& owner, const Operation& operation);

    void start(Component& owner, Routine routine);
    void stopRoutines(Component& owner);

    /// The timed calls that are due, then the routines.
    void runDue();

private:
    /// Time is counted in whole ticks, so that 0.2 s is twelve frames however long the game has run.
    using Ticks = long long;
    /// When it is due, then the order of asking.
    using Turn = std::pair<Ticks, long>;

    struct TimedCall {
        Ref<Component> owner;
        const Operation* operation;
    };
    struct Waiting {
        Component* owner;
        long sinceFrame;
        Routine routine;
    };

    Turn turnAfter(double delay);
    void resume(Component& owner, Routine routine);
    void runDueCalls();
    void resumeDueRoutines();

    long frame_ = 0;
    double frameLength_ = frameSeconds;
    Ticks now_ = 0;
    long requests_ = 0;
    std::map<Turn, TimedCall> calls_;
    std::map<Turn, Waiting> routines_;
};

inline Scheduler& scheduler() { return engine().system<Scheduler>(); }

}  // namespace quendral
