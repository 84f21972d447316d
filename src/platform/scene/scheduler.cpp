/*
 * Advances a game clock in whole ticks and runs delayed calls and routines once they are due.
 * beginFrame() moves the clock, and runDue() then runs the calls before the routines. Both queues
 * are sorted by due tick and then by request number, so entries due at the same tick run in the
 * order they were asked for.
 */
#include "platform/scene/scheduler.hpp"

#include <cmath>

#include "platform/scene/classes.hpp"

namespace quendral {
namespace {

constexpr double ticksPerSecond = 600'000;
constexpr double longestDelay = 1e9;

long long toTicks(double duration) {
    // Two seconds give 1,200,000 ticks. Negative and NaN durations give 0, and the cap keeps an
    // infinite one within long long.
    return duration > 0 ? std::llround(std::fmin(duration, longestDelay) * ticksPerSecond) : 0;
}

}  // namespace

void Scheduler::beginFrame(double timeScale) {
    ++frame_;
    frameLength_ = frameSeconds * timeScale;
    now_ += toTicks(frameLength_);
}

double Scheduler::time() const { return static_cast<double>(now_) / ticksPerSecond; }

Scheduler::Turn Scheduler::turnAfter(double delay) { return {now_ + toTicks(delay), ++requests_}; }

void Scheduler::callLater(Component& owner, const Operation& operation, double delay) {
    calls_.emplace(turnAfter(delay), TimedCall{owner, &operation});
}

void Scheduler::cancelCalls(const Component& owner, const Operation& operation) {
    std::erase_if(calls_, [&](const auto& entry) {
        // Operations are matched by address, so an equal copy does not cancel the call.
        return entry.second.operation == &operation && entry.second.owner.get() == &owner;
    });
}

void Scheduler::start(Component& owner, Routine routine) {
    owner.life_.startedRoutines = true;
    resume(owner, std::move(routine));
}

void Scheduler::stopRoutines(Component& owner) {
    owner.life_.startedRoutines = false;
    ++owner.life_.routineStops;
    std::erase_if(routines_, [&](const auto& entry) { return entry.second.owner == &owner; });
}

/// A routine is out of the queue while it runs, so one that is stopped from inside finishes its step.
void Scheduler::resume(Component& owner, Routine routine) {
    const unsigned stopsBefore = owner.life_.routineStops;
    const Routine::Handle handle = routine.handle();
    handle.resume();
    // A changed count means that the owner's routines were stopped during this step; returning
    // then destroys the routine instead of queuing it.
    if (handle.done() || owner.life_.routineStops != stopsBefore) return;
    routines_.emplace(turnAfter(handle.promise().pause), Waiting{&owner, frame_, std::move(routine)});
}

void Scheduler::runDue() {
    runDueCalls();
    resumeDueRoutines();
}

/// What these calls ask for in their turn waits for the next frame, even without a delay.
void Scheduler::runDueCalls() {
    const Turn last{now_, requests_};
    while (!calls_.empty() && calls_.begin()->first <= last) {
        // Taken out before it runs, so the operation may add or cancel calls freely.
        const TimedCall call = calls_.extract(calls_.begin()).mapped();
        if (call.owner) call.operation->run(*call.owner, {});
    }
}

void Scheduler::resumeDueRoutines() {
    while (!routines_.empty()) {
        const auto next = routines_.begin();
        // Whatever stands behind an entry queued in this frame was queued later still or is due
        // later, so the loop can end here. Counting frames makes a pause of 0 wait even when the
        // clock stands still.
        if (next->first.first > now_ || next->second.sinceFrame == frame_) return;
        Waiting waiting = std::move(routines_.extract(next).mapped());
        resume(*waiting.owner, std::move(waiting.routine));
    }
}

double deltaTime() { return scheduler().frameLength(); }

double gameTime() { return scheduler().time(); }

}  // namespace quendral
