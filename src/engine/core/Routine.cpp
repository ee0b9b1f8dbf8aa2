/*
 * Ties co_await to the Scheduler. A timed wait sets an alarm on the waiting routine's state, and a
 * wait for another routine joins that one's waiters; the Scheduler resumes from either. Awaiters
 * reach the state through the promise, which Scheduler::Start fills in before the first resume.
 */
#include "engine/core/Routine.h"

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

namespace engine {

using Status = RoutineState::Status;

// The bare throw raises the current exception again inside RunGuarded. Once this returns, the
// coroutine reaches its final suspend, so a routine that failed counts as ended and its waiters go
// on.
void Routine::promise_type::unhandled_exception() const {
    RunGuarded(state->owner->Object().name, [] { throw; });
}

bool Routine::await_suspend(Frame caller) {
    RoutineState& outer = *caller.promise().state;
    // A caller stopped during its own run stays suspended here for good, and the inner routine
    // never starts.
    if (outer.status != Status::Running)
        return true;
    const RoutineHandle inner(Scheduler::Get().Start(*outer.owner, std::move(*this), &outer));
    // Start has already run the inner routine to its first wait. If it ended there, false lets the
    // caller go on at once, in the same frame.
    if (inner.await_ready())
        return false;
    inner.await_suspend(caller);
    return true;
}

bool RoutineHandle::IsRunning() const {
    return state && state->status == Status::Running;
}

void RoutineHandle::Stop() const {
    if (state)
        state->Stop();
}

bool RoutineHandle::await_ready() const noexcept {
    return !state || state->status == Status::Ended;
}

void RoutineHandle::await_suspend(Routine::Frame waiter) const {
    RoutineState& waiting = *waiter.promise().state;
    // A stopped routine never resumes its waiters, so whoever waits for one is stopped too.
    if (IsRunning())
        state->waiters.push_back(waiting.shared_from_this());
    else
        waiting.Stop();
}

void Seconds::await_suspend(Routine::Frame waiter) const {
    const Clock& clock = Clock::Get();
    const double now = realTime ? clock.RealNow() : clock.Now();
    waiter.promise().state->alarm = {clock.Frame(), now + duration, realTime, idle};
}

} // namespace engine
