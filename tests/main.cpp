/*
 * Gives each test its own Sandbox, made before its fixture is constructed and destroyed after the
 * fixture is gone.
 */
#include <gmock/gmock.h>

#include <optional>

#include "tests/core/support/sandbox.h"

namespace {

class SandboxEachTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { sandbox_.emplace(); }
    void OnTestEnd(const testing::TestInfo&) override { sandbox_.reset(); }

    std::optional<Sandbox> sandbox_;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // The listener list owns what is appended.
    testing::UnitTest::GetInstance()->listeners().Append(new SandboxEachTest);
    return RUN_ALL_TESTS();
}
