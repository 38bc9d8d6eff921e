#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>

#include "core/result.h"

/// Work done by a copy of this process. The copy sees memory exactly as it was when the task was
/// started, while this process goes on changing its own: a long job over a large state needs
/// neither a lock nor a copy made beforehand, and cannot see half of a change.
///
/// Only the starting thread is copied, so the work must take no lock that another thread may hold
/// (the log's, for one) and must leave the window alone. It changes nothing in this process; what
/// it did shows only in the files it wrote and in its outcome.
///
/// Copies are collected by waiting for them, so a SIGCHLD that the program was started with ignored
/// is set back to its default when a task starts.
class ForkedTask {
public:
    /// Starts the work in a copy, or does it here and now when no copy can be made. What the work
    /// throws is its failure.
    explicit ForkedTask(const std::function<Result<>()>& work);
    /// Waits for the work to end.
    ~ForkedTask();
    ForkedTask(const ForkedTask&) = delete;
    ForkedTask& operator=(const ForkedTask&) = delete;

    /// The outcome once the work has ended; nothing while it runs.
    std::optional<Result<>> Poll();
    /// Waits for the work to end.
    Result<> Wait();

private:
    std::optional<Result<>> Collect(bool wait);

    pid_t copy_ = -1;
    int messages_ = -1;  ///< Where the copy's failure comes back.
    std::optional<Result<>> outcome_;
};
