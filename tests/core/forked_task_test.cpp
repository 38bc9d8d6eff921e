#include "core/forked_task.h"

#include <gmock/gmock.h>
#include <limits.h>

#include <csignal>
#include <stdexcept>
#include <string>

#include "core/text.h"

namespace {

using testing::HasSubstr;

// A copy that throws must end there with the reason, not unwind into the game it was copied from.
TEST(ForkedTask, AThrowingTaskEndsInItsReason) {
    ForkedTask task([]() -> Result<> { throw std::runtime_error("out of room for the copy"); });
    const Result<> outcome = task.Wait();
    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.Error(), "out of room for the copy");

    // Whatever else is thrown ends the copy too. Were it to unwind, the copy would go on running
    // the rest of this program, and the wait would outlast it.
    ForkedTask other([]() -> Result<> { throw 42; });
    EXPECT_THAT(other.Wait().Error(), HasSubstr("unknown"));
}

/// Some launchers start a program with SIGCHLD ignored, which would have its copies reaped unseen.
class SigchldIgnored : public testing::Test {
protected:
    void SetUp() override { launched_ = std::signal(SIGCHLD, SIG_IGN); }
    void TearDown() override { std::signal(SIGCHLD, launched_); }

private:
    void (*launched_)(int) = SIG_DFL;
};

TEST_F(SigchldIgnored, OutcomesStillComeBack) {
    ForkedTask good([] { return Result<>{}; });
    EXPECT_TRUE(good.Wait());
    ForkedTask bad([]() -> Result<> { return Failure{"the disk is full"}; });
    EXPECT_EQ(bad.Wait().Error(), "the disk is full");

    ForkedTask polled([] { return Result<>{}; });
    std::optional<Result<>> outcome;
    while (!(outcome = polled.Poll())) {
    }
    EXPECT_TRUE(*outcome);
}

// A long failure comes back whole up to its last character that fits in one write to the pipe.
TEST(ForkedTask, ALongMessageIsCutBetweenCharacters) {
    constexpr std::size_t kPiece = PIPE_BUF;
    for (const std::size_t ascii : {kPiece - 3, kPiece - 2, kPiece - 1, kPiece}) {
        const std::string message = std::string(ascii, 'x') + "저장 실패";
        ForkedTask task([&message]() -> Result<> { return Failure{message}; });
        const std::string received = task.Wait().Error();
        EXPECT_LE(received.size(), kPiece) << ascii;
        EXPECT_GE(received.size(), kPiece - 2) << ascii;
        EXPECT_TRUE(message.starts_with(received)) << ascii;
        EXPECT_TRUE(EncodeUtf8(DecodeUtf8(received)) == received) << "ends in half a character";
    }
}

}  // namespace
