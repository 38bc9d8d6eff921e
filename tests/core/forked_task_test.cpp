#include "core/forked_task.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A copy that throws must end there with the reason, not unwind into the game it was copied from.
TEST(ForkedTask, AThrowingTaskEndsInItsReason) {
    ForkedTask task([]() -> Result<> { throw std::runtime_error("out of room for the copy"); });
    const Result<> outcome = task.Wait();
    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.Error(), "out of room for the copy");
}

}  // namespace
