#include "core/routine.h"

#include <algorithm>

namespace routine_detail {

/// One started routine with the nest of routines that it is awaiting.
struct Run {
    Run(const Scheduler& scheduler, Routine routine)
        : clock(scheduler), resumeAt(routine.frame_), root(std::move(routine)) {
        root->frame_.promise().run = this;
    }

    double Now() const { return waitsInRealTime ? clock.RealTime() : clock.Time(); }

    bool IsDue() const {
        // Frame lengths are floats: six frames of 1/60 s must still add up to a wait of 0.1 s.
        constexpr double kSlack = 1e-6;
        return !stopped && !executing && clock.FrameCount() > pausedInFrame &&
               Now() + kSlack >= wakeTime;
    }

    void Resume() {
        executing = true;
        resumeAt.resume();
        executing = false;
        const std::exception_ptr error = root->frame_.promise().error;
        if (stopped || root->frame_.done()) Stop();
        if (error) std::rethrow_exception(error);
    }

    void Stop() {
        stopped = true;
        if (executing || !root) return;
        // The frames' destructors may stop this run again, so let go of them first.
        const Routine frames = std::move(*root);
        root.reset();
    }

    const Scheduler& clock;
    std::coroutine_handle<> resumeAt;
    std::optional<Routine> root;
    double wakeTime = 0.0;
    long pausedInFrame = 0;
    bool waitsInRealTime = true;
    bool executing = false;
    bool stopped = false;
};

void Pause::Begin(Run& run, std::coroutine_handle<> resumeAt) const {
    run.resumeAt = resumeAt;
    run.waitsInRealTime = realTime;
    run.wakeTime = run.Now() + static_cast<double>(seconds);
    run.pausedInFrame = run.clock.FrameCount();
}

}  // namespace routine_detail

bool RoutineHandle::IsRunning() const {
    const auto run = run_.lock();
    return run && !run->stopped;
}

void RoutineHandle::Stop() {
    if (const auto run = run_.lock()) run->Stop();
}

Scheduler& Scheduler::Main() {
    static Scheduler main;
    return main;
}

std::shared_ptr<routine_detail::Run> Scheduler::Add(Routine routine) {
    return runs_.emplace_back(std::make_shared<routine_detail::Run>(*this, std::move(routine)));
}

RoutineHandle Scheduler::Start(Routine routine) {
    const auto run = Add(std::move(routine));
    run->Resume();
    return RoutineHandle(run);
}

void Scheduler::Tick(float realSeconds) {
    ++frameCount_;
    realDeltaTime_ = realSeconds;
    deltaTime_ = realSeconds * timeScale_;
    realTime_ += static_cast<double>(realDeltaTime_);
    time_ += static_cast<double>(deltaTime_);

    // By index and by copy, because a routine may start others.
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        if (!runs_[i]->IsDue()) continue;
        const auto run = runs_[i];
        run->Resume();
    }
    std::erase_if(runs_, [](const auto& run) { return run->stopped; });
}

void Scheduler::StopAll() {
    for (const auto& run : std::vector(runs_)) run->Stop();
}

RoutineHandle RoutineOwner::Start(Routine routine) {
    std::erase_if(started_, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // Owned before it runs: its very first step may already stop or destroy the owner.
    const auto run = scheduler_.Add(std::move(routine));
    started_.push_back(RoutineHandle(run));
    run->Resume();
    return RoutineHandle(run);
}

void RoutineOwner::StopAll() {
    for (RoutineHandle& handle : std::exchange(started_, {})) handle.Stop();
}
