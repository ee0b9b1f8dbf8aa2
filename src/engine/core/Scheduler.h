#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Service.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class Component;

/// A started routine and what it waits for.
struct RoutineState : std::enable_shared_from_this<RoutineState> {
    enum class Status { Running, Ended, Stopped };

    struct Alarm {
        std::uint64_t setInFrame;
        double moment;
        bool realTime;
        bool idle;
    };

    std::optional<Routine> body; ///< Dropped once it can never run again.
    Ref<Component> owner;
    Status status = Status::Running;
    std::optional<Alarm> alarm;
    std::weak_ptr<RoutineState> callee; ///< The routine that runs as a part of this one.
    std::vector<std::shared_ptr<RoutineState>> waiters;

    /// Also stops its callee and whoever waits for it, as they could never go on.
    void Stop();
};

/// Steps every routine of the world, in the order in which they were started.
class Scheduler : public Service<Scheduler> {
public:
    /// Runs `routine` up to its first wait. Nothing starts on an inactive object: the result is then stopped.
    /// With a `caller`, the routine runs as a part of that one.
    std::shared_ptr<RoutineState> Start(Component& owner, Routine routine, RoutineState* caller = nullptr);

    /// Resumes the routines whose waits are over. Called once a frame, from outside any routine.
    void Step();

    /// Stops the routines of objects that are no longer active.
    void StopInactive();

    /// Whether any routine is still to be resumed, idle ones and those that wait for them aside.
    bool IsBusy() const;

private:
    static void Resume(RoutineState& routine);

    std::vector<std::shared_ptr<RoutineState>> routines;
};

} // namespace engine
