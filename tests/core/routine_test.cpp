/*
 * Runs coroutines on a Scheduler that is ticked by hand at 60 frames a second, so that a test can
 * name the exact frame in which something resumes. The routines write to a shared trace, which
 * shows what ran and in which order.
 */
#include "core/routine.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace {

class Routines : public testing::Test {
protected:
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) clock.Tick(1.0f / 60.0f);
    }

    RoutineOf<int> Pitch(float seconds) {
        trace += "windup ";
        co_await Wait(seconds);
        co_return 150;
    }

    Routine AtBat() {
        const int speed = co_await Pitch(0.1f);
        trace += std::to_string(speed);
    }

    Routine CountFrames(std::function<void()> eachFrame) {
        for (;; co_await NextFrame()) {
            trace += '.';
            eachFrame();
        }
    }

    Routine Break() {
        co_await WaitReal(0.05f);
        throw std::runtime_error("rain");
    }

    Routine AwaitBreak() { co_await Break(); }

    // Declared before the clock and so destroyed after it, because routines still held there write
    // to it.
    std::string trace;
    Scheduler clock;
};

TEST_F(Routines, NestWithinAFrameAndWaitInScaledTime) {
    const RoutineHandle atBat = clock.Start(AtBat());
    EXPECT_EQ(trace, "windup ");
    clock.SetTimeScale(0.0f);
    RunFrames(60);
    // At double speed a frame counts 2/60 s, so the 0.1 s wait ends on the third frame, not the
    // second. The 60 frames at scale zero added nothing.
    clock.SetTimeScale(2.0f);
    RunFrames(2);
    EXPECT_TRUE(atBat.IsRunning());
    RunFrames(1);
    EXPECT_EQ(trace, "windup 150");
    EXPECT_FALSE(atBat.IsRunning());
}

TEST_F(Routines, StopByHandleFromInsideAndWithTheirOwner) {
    RoutineHandle self;
    // The first dot is written inside Start, before self is assigned, so that Stop does not reach
    // this routine. The call in the first tick does, hence two dots.
    self = clock.Start(CountFrames([&] { self.Stop(); }));
    RunFrames(5);
    EXPECT_EQ(std::exchange(trace, ""), "..");

    std::optional<RoutineOwner> owner(clock);
    owner->Start(AtBat());
    // The owner goes away during its own Start, which also ends the waiting AtBat: no 150 follows.
    owner->Start(CountFrames([&] { owner.reset(); }));
    RunFrames(60);
    EXPECT_EQ(trace, "windup .");
}

TEST_F(Routines, PassAnErrorUpToTheFrame) {
    const RoutineHandle routine = clock.Start(AwaitBreak());
    // WaitReal ignores the time scale, so 0.05 s still pass in three frames and the nested error
    // leaves through Tick.
    clock.SetTimeScale(0.0f);
    EXPECT_THROW(RunFrames(3), std::runtime_error);
    EXPECT_FALSE(routine.IsRunning());
}

}  // namespace
