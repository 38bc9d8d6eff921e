#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

// Timed play as straight-line code. A routine runs until it awaits `Wait`, `WaitReal` or
// `NextFrame`; awaiting another routine runs that one at once, within the same frame.
//
// A routine outlives the call that made it, so it takes its arguments by value and is never a
// capturing lambda.

class Scheduler;

namespace routine_detail {

struct Run;

/// What every routine of one nest knows.
struct Link {
    Run* run = nullptr;
    std::coroutine_handle<> caller;
    std::exception_ptr error;

    struct ReturnToCaller : std::suspend_always {
        template <typename Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept {
            return self.promise().caller ? self.promise().caller : std::noop_coroutine();
        }
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }
};

template <typename T>
struct Returning : Link {
    std::optional<T> value;
    void return_value(T result) { value = std::move(result); }
};

template <>
struct Returning<void> : Link {
    void return_void() {}
};

struct Pause : std::suspend_always {
    float seconds = 0.0f;
    bool realTime = true;

    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> self) const {
        Begin(*self.promise().run, self);
    }
    void Begin(Run& run, std::coroutine_handle<> resumeAt) const;
};

}  // namespace routine_detail

/// A routine that ends with a value: `const bool safe = co_await RunToBase(runner);`.
template <typename T>
class [[nodiscard]] RoutineOf {
public:
    struct promise_type : routine_detail::Returning<T> {
        RoutineOf get_return_object() { return RoutineOf(Frame::from_promise(*this)); }
    };

    RoutineOf(RoutineOf&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    RoutineOf& operator=(RoutineOf&&) = delete;
    ~RoutineOf() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const { return false; }

    template <typename Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
        frame_.promise().run = caller.promise().run;
        frame_.promise().caller = caller;
        return frame_;
    }

    T await_resume() {
        if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
        if constexpr (!std::is_void_v<T>) return std::move(*frame_.promise().value);
    }

private:
    friend struct routine_detail::Run;
    using Frame = std::coroutine_handle<promise_type>;

    explicit RoutineOf(Frame frame) : frame_(frame) {}

    Frame frame_;
};

using Routine = RoutineOf<void>;

/// Waits in game time, which the time scale speeds up or freezes. Always at least one frame.
[[nodiscard]] inline routine_detail::Pause Wait(float seconds) {
    return {.seconds = seconds, .realTime = false};
}

/// Waits in real time, whatever the time scale. Always at least one frame.
[[nodiscard]] inline routine_detail::Pause WaitReal(float seconds) {
    return {.seconds = seconds, .realTime = true};
}

/// Waits for the next frame, even while the time scale is 0.
[[nodiscard]] inline routine_detail::Pause NextFrame() {
    return {};
}

/// Names a started routine without keeping it alive.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// Ends the routine and all that it is awaiting. From inside, it ends at its next wait.
    void Stop();

private:
    friend class Scheduler;
    friend class RoutineOwner;
    explicit RoutineHandle(std::weak_ptr<routine_detail::Run> run) : run_(std::move(run)) {}

    std::weak_ptr<routine_detail::Run> run_;
};

/// A clock and the routines that wait on it. Time moves only in `Tick`, so a test turns it by hand.
class Scheduler {
public:
    /// The one that the main loop ticks. Its time scale is the global time scale.
    static Scheduler& Main();

    Scheduler() = default;
    ~Scheduler() { StopAll(); }
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Runs the routine at once, up to its first wait.
    RoutineHandle Start(Routine routine);
    /// One frame: moves the clock, then resumes what is due in the order of starting.
    void Tick(float realSeconds);
    void StopAll();

    void SetTimeScale(float scale) { timeScale_ = scale; }

    /// The length of the current frame, in game time and in real time.
    float DeltaTime() const { return deltaTime_; }
    float RealDeltaTime() const { return realDeltaTime_; }
    /// Seconds since the first frame, in game time and in real time.
    double Time() const { return time_; }
    double RealTime() const { return realTime_; }
    long FrameCount() const { return frameCount_; }

private:
    friend class RoutineOwner;

    std::shared_ptr<routine_detail::Run> Add(Routine routine);

    std::vector<std::shared_ptr<routine_detail::Run>> runs_;
    float timeScale_ = 1.0f;
    float deltaTime_ = 0.0f;
    float realDeltaTime_ = 0.0f;
    double time_ = 0.0;
    double realTime_ = 0.0;
    long frameCount_ = 0;
};

/// Starts routines that die with it. Make it the last member of the object that they use.
class RoutineOwner {
public:
    explicit RoutineOwner(Scheduler& scheduler = Scheduler::Main()) : scheduler_(scheduler) {}
    ~RoutineOwner() { StopAll(); }
    RoutineOwner(const RoutineOwner&) = delete;
    RoutineOwner& operator=(const RoutineOwner&) = delete;

    RoutineHandle Start(Routine routine);
    void StopAll();

private:
    Scheduler& scheduler_;
    std::vector<RoutineHandle> started_;
};
