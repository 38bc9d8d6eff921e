#include "core/forked_task.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <exception>
#include <string>

#include "core/text.h"

namespace {

/// A pipe takes this much in one piece, whoever reads it and when, so the copy never waits to end.
constexpr std::size_t kLongestMessage = PIPE_BUF;

/// The work's outcome, with what it threw as its failure.
Result<> Outcome(const std::function<Result<>()>& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        return Failure{error.what()};
    } catch (...) {
        return Failure{"the work ended in an unknown exception"};
    }
}

/// Ends the copy, whatever happens in it: were anything to unwind past this, the copy would go on
/// running the game that it was copied from. Neither the exit handlers nor the buffered output are
/// the copy's to run or to print.
[[noreturn]] void RunCopy(int messages, const std::function<Result<>()>& work) noexcept {
    try {
        const Result<> outcome = Outcome(work);
        // Cut between two characters, so that the message reads whole where it is shown.
        const std::string message = outcome.Error();
        const std::string_view piece = FirstCharactersWithin(message, kLongestMessage);
        if (!piece.empty()) [[maybe_unused]]
            const ssize_t ignored = write(messages, piece.data(), piece.size());
        _exit(outcome ? EXIT_SUCCESS : EXIT_FAILURE);
    } catch (...) {
        _exit(EXIT_FAILURE);
    }
}

/// The end of a copy is seen only while SIGCHLD has its default disposition. Some launchers start
/// a program with it ignored, and then the system reaps each copy unasked and its outcome is lost.
void KeepCopiesToCollect() {
    struct sigaction current {};
    if (sigaction(SIGCHLD, nullptr, &current) != 0) return;
    const bool ignored = (current.sa_flags & SA_SIGINFO) == 0 && current.sa_handler == SIG_IGN;
    if (!ignored && (current.sa_flags & SA_NOCLDWAIT) == 0) return;
    struct sigaction usual {};
    usual.sa_handler = SIG_DFL;
    sigemptyset(&usual.sa_mask);
    sigaction(SIGCHLD, &usual, nullptr);
}

std::string ReadMessage(int messages) {
    std::string message;
    char piece[256];
    for (ssize_t count; (count = read(messages, piece, sizeof piece)) != 0;) {
        if (count > 0)
            message.append(piece, static_cast<std::size_t>(count));
        else if (errno != EINTR)
            break;
    }
    return message;
}

}  // namespace

ForkedTask::ForkedTask(const std::function<Result<>()>& work) {
    int ends[2];
    KeepCopiesToCollect();
    if (pipe2(ends, O_CLOEXEC) == 0) {
        copy_ = fork();
        if (copy_ == 0) {
            close(ends[0]);
            RunCopy(ends[1], work);
        }
        close(ends[1]);
        messages_ = ends[0];
        if (copy_ > 0) return;
        close(messages_);
        messages_ = -1;
    }
    outcome_ = Outcome(work);
}

ForkedTask::~ForkedTask() {
    Collect(true);
}

std::optional<Result<>> ForkedTask::Poll() {
    return Collect(false);
}

Result<> ForkedTask::Wait() {
    return *Collect(true);
}

std::optional<Result<>> ForkedTask::Collect(bool wait) {
    if (outcome_) return outcome_;
    int status = 0;
    pid_t ended;
    do {
        ended = waitpid(copy_, &status, wait ? 0 : WNOHANG);
    } while (ended < 0 && errno == EINTR);
    if (ended == 0) return std::nullopt;

    const std::string message = ReadMessage(messages_);
    close(messages_);
    if (ended < 0) {
        outcome_ = Failure{"the copy of the process was lost"};
    } else if (WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) {
        outcome_ = Result<>{};
    } else if (WIFEXITED(status)) {
        outcome_ = Failure{message.empty() ? "the copy of the process failed" : message};
    } else {
        outcome_ = Failure{
            fmt::format("the copy of the process was ended by signal {}", WTERMSIG(status))};
    }
    return outcome_;
}
