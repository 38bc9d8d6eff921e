#pragma once

#include "core/vec2.h"
#include "data/records/player_data.h"
#include "match/field/geometry.h"

#include <optional>
#include <vector>

/// A member of the batting club on the field, from the batter's box until he is out or home.
struct Runner {
    int markerId = 0;  ///< Stays the same all the way round, also when a substitute runs for him.
    PlayerRef player;
    Vec2 position;
    int responsiblePitcherId = 0;  ///< Who is charged if he scores.
    bool earnedRunEligible = true;
    bool reachedBase = false;  ///< Has been left safe on a base by some play.
};

enum class LiveRunnerIntent { Hold, Advance, ForcedAdvance, Return, TagUp, Scored, Out };

/// A runner's top speed in field units per second.
float RunnerTopSpeed(const PlayerRef& player);

/// A runner for the length of one play. He runs from base to base up to his target.
class RunnerAgent : public Runner {
public:
    RunnerAgent(const Runner& runner, int startBase);

    int StartBase() const { return startBase_; }
    int CurrentBase() const { return currentBase_; }  ///< The last one he touched.
    int TargetBase() const { return targetBase_; }
    LiveRunnerIntent Intent() const { return intent_; }

    bool IsBatter() const { return startBase_ == Base::kBattersBox; }
    bool IsOut() const { return intent_ == LiveRunnerIntent::Out; }
    bool IsHome() const { return currentBase_ == Base::kHome; }
    bool ForcedToAdvance() const { return forced_; }
    bool IsForcedTo(int base) const { return forced_ && base == startBase_ + 1; }
    bool OutWasForce() const { return outWasForce_; }
    bool ArrivedAtTarget() const { return !nextBase_; }
    bool IsAdvancing() const { return !IsOut() && currentBase_ < targetBase_; }

    /// Whether he stands, or is on the last leg of his run, and so may think of one more base.
    bool CanConsiderExtension() const;

    /// The base at which a throw can get him.
    int NextBaseForThrow() const;

    void MarkForcedAdvance() { forced_ = true; }
    void LiftForce() { forced_ = false; }
    void MarkUnearned() { earnedRunEligible = false; }
    void MarkOut(int base);

    /// Sends him to a base ahead; he holds when he has touched it already.
    void SetAdvanceRoute(int targetBase);
    void HoldAtCurrentBase();
    void ReturnToBase(int base);
    void ReturnToStartBase() { ReturnToBase(startBase_); }

    /// Lets him break from a moving lead instead of from a standstill.
    void GiveRunningStart();

    /// Adds one base to the end of his run.
    void AppendBase();

    /// Slows him, if need be, so that he takes at least `seconds` to get to the base.
    void PaceToBase(int base, float seconds);

    void Step(float dt);

    /// How long he needs for a distance, from his present speed.
    float EstimateSeconds(float distance) const;

    /// How long he needs to a base, going no farther than his target.
    float SecondsToBase(int base) const;

    /// How long he would need to a base, whatever his target.
    float SecondsForRoute(int base) const;

private:
    float DistanceAlongBases(int base) const;

    int startBase_;
    int currentBase_;
    int targetBase_;
    std::optional<int> nextBase_;
    float topSpeed_;
    float speed_ = 0.0f;
    LiveRunnerIntent intent_ = LiveRunnerIntent::Hold;
    bool forced_ = false;
    bool outWasForce_ = false;
};

/// The runners of a play, always with the lead runner first and the batter last.
using RunnerList = std::vector<RunnerAgent>;

bool IsRunnerOnBag(const RunnerAgent& runner, int base);
bool HasRunnerReachedBase(const RunnerAgent& runner, int base);

/// Moves everybody on, except a runner who is on the heels of the one ahead.
void StepRunners(RunnerList& runners, float dt);
