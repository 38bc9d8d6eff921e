/*
 * Moves runners along the bases with limited acceleration and estimates how long a route will take
 * them. A route is a next bag and a target base: the route setters fill them in, Step works
 * through them bag by bag, and a runner without a next bag stands still. StepRunners drives the
 * whole list and holds up a runner too close behind another. The estimates use the same
 * acceleration and top speed as Step, so both must change together.
 */
#include "match/field/running/runner_agent.h"

#include "core/lists.h"
#include "match/field/metrics.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kRunnerSpeedMult = 1.5f;
constexpr float kRunnerAccelMult = 1.5f;
constexpr float kAcceleration =
    MetersToUnits(BaseballFieldMetrics::kRunnerAccelMetersPerSec2) * kRunnerAccelMult;
constexpr float kRunningStartShare = 0.6f;
constexpr float kFollowingDistance = 48.0f;

bool IsBlocked(const RunnerAgent& runner, const RunnerList& runners) {
    return Any(runners, [&](const RunnerAgent& lead) {
        // A runner who is out or home blocks nobody, nor does one whose base lies beyond the
        // follower's target.
        return lead.StartBase() > runner.StartBase() && !lead.IsOut() && !lead.IsHome() &&
               runner.TargetBase() >= lead.CurrentBase() &&
               Distance(runner.position, lead.position) < kFollowingDistance;
    });
}

}  // namespace

float RunnerTopSpeed(const PlayerRef& player) {
    return MetersToUnits(BaseballFieldMetrics::RunnerTopMetersPerSecond(player)) * kRunnerSpeedMult;
}

RunnerAgent::RunnerAgent(const Runner& runner, int startBase)
    : Runner(runner),
      startBase_(startBase),
      currentBase_(startBase),
      targetBase_(startBase),
      topSpeed_(RunnerTopSpeed(player)) {}

bool RunnerAgent::CanConsiderExtension() const {
    if (IsOut() || IsHome()) {
        return false;
    }
    // A runner on the move may be sent farther only on his last leg.
    return ArrivedAtTarget() || (currentBase_ < targetBase_ && nextBase_ == targetBase_);
}

int RunnerAgent::NextBaseForThrow() const {
    return std::max(std::min(currentBase_ + 1, targetBase_), Base::kFirst);
}

void RunnerAgent::MarkOut(int base) {
    intent_ = LiveRunnerIntent::Out;
    outWasForce_ = IsForcedTo(base);
    nextBase_.reset();
}

void RunnerAgent::SetAdvanceRoute(int targetBase) {
    if (targetBase <= currentBase_) {
        HoldAtCurrentBase();
        return;
    }
    nextBase_ = currentBase_ + 1;
    targetBase_ = targetBase;
    intent_ = IsForcedTo(targetBase) ? LiveRunnerIntent::ForcedAdvance : LiveRunnerIntent::Advance;
}

void RunnerAgent::HoldAtCurrentBase() {
    nextBase_.reset();
    targetBase_ = currentBase_;
    intent_ = IsHome() ? LiveRunnerIntent::Scored : LiveRunnerIntent::Hold;
}

void RunnerAgent::ReturnToBase(int base) {
    // He gives up the bases beyond it at once, however long the way back takes him.
    currentBase_ = base;
    targetBase_ = base;
    nextBase_ = base;
    intent_ = LiveRunnerIntent::Return;
}

void RunnerAgent::GiveRunningStart() {
    speed_ = kRunningStartShare * topSpeed_;
}

void RunnerAgent::AppendBase() {
    ++targetBase_;
    // A runner under way keeps the bag he is heading for, while one who has stopped sets off for
    // the new target. That is why the target is raised first.
    nextBase_ = nextBase_.value_or(targetBase_);
    intent_ = LiveRunnerIntent::Advance;
}

void RunnerAgent::PaceToBase(int base, float seconds) {
    const float distance = DistanceAlongBases(base);
    // Pacing only slows a runner down: one who can't arrive before `seconds` is left as he is.
    if (distance <= 0.0f || EstimateSeconds(distance) >= seconds) {
        return;
    }
    if (distance <= speed_ * seconds) {
        topSpeed_ = distance / seconds;
        speed_ = topSpeed_;
        return;
    }
    // `EstimateSeconds` solved for the top speed.
    const float flatOut = speed_ + kAcceleration * seconds;
    // The smaller root is the speed he can reach in the time. From a standstill with acceleration
    // 10, covering 80 units in 5 s gives 50 - sqrt(2500 - 1600) = 20.
    topSpeed_ =
        flatOut - std::sqrt(std::max(
                      flatOut * flatOut - speed_ * speed_ - 2.0f * kAcceleration * distance, 0.0f));
}

void RunnerAgent::Step(float dt) {
    if (!nextBase_) {
        return;
    }
    const Vec2 bag = GetBase(*nextBase_);
    speed_ = std::min(topSpeed_, speed_ + kAcceleration * dt);
    position = MoveTowards(position, bag, speed_ * dt);
    if (Distance(position, bag) > kBaseTouchRadius) {
        return;
    }
    // He is put on the bag exactly, and any distance left over in the frame is dropped. His speed
    // carries over when he rounds a base and falls to 0 at his target.
    position = bag;
    currentBase_ = *nextBase_;
    if (currentBase_ < targetBase_) {
        ++*nextBase_;
        return;
    }
    nextBase_.reset();
    speed_ = 0.0f;
    if (IsHome()) {
        intent_ = LiveRunnerIntent::Scored;
    }
}

float RunnerAgent::EstimateSeconds(float distance) const {
    if (distance <= 0.0f) {
        return 0.0f;
    }
    // `runUp` is the distance he needs to reach top speed. From a standstill, top speed 20 and
    // acceleration 10 take 2 s and 20 units, so 80 units take 2 + 60 / 20 = 5 s.
    const float runUp = (topSpeed_ * topSpeed_ - speed_ * speed_) / (2.0f * kAcceleration);
    if (distance <= runUp) {
        return (std::sqrt(speed_ * speed_ + 2.0f * kAcceleration * distance) - speed_) /
               kAcceleration;
    }
    return (topSpeed_ - speed_) / kAcceleration + (distance - runUp) / topSpeed_;
}

float RunnerAgent::SecondsToBase(int base) const {
    // A runner not going as far as `base` is timed to his own target; SecondsForRoute ignores the
    // target.
    return SecondsForRoute(std::min(base, targetBase_));
}

float RunnerAgent::SecondsForRoute(int base) const {
    return EstimateSeconds(DistanceAlongBases(base));
}

float RunnerAgent::DistanceAlongBases(int base) const {
    float distance = 0.0f;
    Vec2 from = position;
    // A base at or below his current one gives 0, even while he is off the bag.
    for (int next = currentBase_ + 1; next <= base; ++next) {
        distance += Distance(from, GetBase(next));
        from = GetBase(next);
    }
    return distance;
}

bool IsRunnerOnBag(const RunnerAgent& runner, int base) {
    return Distance(runner.position, GetBase(base)) <= kBaseTouchRadius;
}

bool HasRunnerReachedBase(const RunnerAgent& runner, int base) {
    return runner.CurrentBase() >= base || IsRunnerOnBag(runner, base);
}

void StepRunners(RunnerList& runners, float dt) {
    for (RunnerAgent& runner : runners) {
        if (!runner.ArrivedAtTarget() && !IsBlocked(runner, runners)) {
            runner.Step(dt);
        }
    }
}
