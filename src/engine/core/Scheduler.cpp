/*
 * Runs started routines: Start takes one to its first wait, Step resumes those whose alarm has
 * rung, and the end of one resumes its waiters within the same call. Stop only marks the state,
 * since a routine may be stopped while its own code is running. The coroutine frame is freed
 * later, at the end of Step.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {
namespace {

using Status = RoutineState::Status;

// The frame test makes even a wait of zero last a frame: set in frame 10, it rings in frame 11 at
// the earliest, though its moment has already come.
bool HasRung(const RoutineState::Alarm& alarm, const Clock& clock) {
    return clock.Frame() > alarm.setInFrame &&
           (alarm.realTime ? clock.ReachedReal(alarm.moment) : clock.Reached(alarm.moment));
}

} // namespace

void RoutineState::Stop() {
    if (status != Status::Running)
        return;
    // The mark comes before the calls below, which may lead back here: a callee has its caller
    // among its waiters. The second visit then returns at the top.
    status = Status::Stopped;
    if (const auto inner = callee.lock())
        inner->Stop();
    for (const auto& waiter : std::exchange(waiters, {}))
        waiter->Stop();
}

std::shared_ptr<RoutineState> Scheduler::Start(Component& owner, Routine routine, RoutineState* caller) {
    auto state = std::make_shared<RoutineState>();
    if (!owner.Object().IsActiveInWorld()) {
        LogWarning("{}: a routine cannot start on an inactive object", owner.Object().name);
        state->status = Status::Stopped;
        return state;
    }
    // Must precede Resume, as every awaiter reads the state from the promise.
    routine.frame.promise().state = state.get();
    state->body.emplace(std::move(routine));
    state->owner = owner;
    // Linked before the first run, so that stopping the caller during it reaches this routine too.
    if (caller)
        caller->callee = state;
    routines.push_back(state);
    Resume(*state);
    return state;
}

void Scheduler::Resume(RoutineState& routine) {
    if (routine.status != Status::Running)
        return;
    // A routine that goes on to wait for another thus has no alarm, and Step passes it over.
    routine.alarm.reset();
    const Routine::Frame frame = routine.body->frame;
    frame.resume();
    // Either it is suspended in its next wait, or it was stopped during this run and Stop has
    // already dealt with its waiters.
    if (!frame.done() || routine.status != Status::Running)
        return;
    routine.status = Status::Ended;
    for (const auto& waiter : std::exchange(routine.waiters, {}))
        Resume(*waiter);
}

void Scheduler::Step() {
    const Clock& clock = Clock::Get();
    // NOLINTNEXTLINE(modernize-loop-convert): resuming one may start others, which moves the vector.
    for (std::size_t i = 0; i < routines.size(); ++i) {
        // The reference outlasts a move of the vector, as the state itself is held by a shared
        // pointer.
        RoutineState& routine = *routines[i];
        if (routine.alarm && HasRung(*routine.alarm, clock))
            Resume(routine);
    }
    // Only here is it certain that no routine is in the middle of running, so only here are their frames freed.
    for (const auto& routine : routines)
        if (routine->status != Status::Running)
            routine->body.reset();
    std::erase_if(routines, [](const auto& routine) { return !routine->body; });
}

void Scheduler::StopInactive() {
    for (const auto& routine : routines)
        if (!routine->owner || !routine->owner->Object().IsActiveInWorld())
            routine->Stop();
}

bool Scheduler::IsBusy() const {
    return std::ranges::any_of(routines, [](const auto& routine) {
        // A routine that waits for another has no alarm and counts only through the one it waits
        // for.
        return routine->status == Status::Running && routine->alarm && !routine->alarm->idle;
    });
}

} // namespace engine
