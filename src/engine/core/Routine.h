#pragma once

#include <coroutine>
#include <memory>
#include <utility>

namespace engine {

struct RoutineState;

/// Timed behaviour, written as a coroutine. It does nothing until a component starts it, and may then wait for:
///
///     co_await Seconds(1);       // game time
///     co_await RealSeconds(1);   // whatever the time scale
///     co_await NextFrame();
///     co_await OtherRoutine();   // runs it as a part of this one
///     co_await handle;           // a routine that was started elsewhere
///
/// A routine takes its parameters by value, as it outlives the call.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() const;
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame)
            frame.destroy();
    }

    bool await_ready() const noexcept { return false; }
    bool await_suspend(Frame caller);
    void await_resume() const noexcept {}

private:
    friend class Scheduler;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// A started routine, to stop or to wait for. Whoever waits resumes in the frame in which it ends, and never if it is
/// stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state(std::move(state)) {}

    bool IsRunning() const;
    /// Ends it for good. Does nothing if it is not running.
    void Stop() const;

    bool await_ready() const noexcept;
    void await_suspend(Routine::Frame waiter) const;
    void await_resume() const noexcept {}

private:
    std::shared_ptr<RoutineState> state;
};

/// A wait in game time. One of zero or less ends on the next frame.
class Seconds {
public:
    explicit Seconds(double duration) : duration(duration) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Frame waiter) const;
    void await_resume() const noexcept {}

protected:
    double duration;
    bool realTime = false;
    bool idle = false;
};

class RealSeconds : public Seconds {
public:
    explicit RealSeconds(double duration) : Seconds(duration) { realTime = true; }
};

class NextFrame : public Seconds {
public:
    NextFrame() : Seconds(0) {}
};

/// The wait of a loop that goes on until the player acts, or for ever: the world does not count as busy for it.
class Idle : public Seconds {
public:
    explicit Idle(double duration = 0) : Seconds(duration) { idle = true; }
};

} // namespace engine
