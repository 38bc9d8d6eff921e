#pragma once

#include "data/records/player_data.h"
#include "data/team_tactics.h"

/// What kind of ball the players take it for.
enum class LiveBallRead { Infield, ControlledOutfieldSingle, OutfieldGap, FenceBall, HomeRun };

/// A runner weighing one more base.
struct LiveRunnerDecision {
    PlayerRef runner;
    bool batterRunner = false;
    bool forced = false;
    int nextBase = 0;
    int outs = 0;
    float runnerSeconds = 0.0f;
    float defenseSeconds = 0.0f;
    LiveBallRead ballRead = LiveBallRead::Infield;
    RunningMentality mentality = RunningMentality::Normal;
    int inning = 1;
    int scoreDiff = 0;  ///< The batting club's lead.
};

/// A fielder weighing a throw at one runner.
struct LiveThrowDecision {
    int targetBase = 0;
    int outs = 0;
    bool forcePlay = false;
    bool batterRunner = false;
    float runnerSeconds = 0.0f;
    float throwSeconds = 0.0f;
    int inning = 1;
    int scoreDiff = 0;  ///< The fielding club's lead.
};

/// The batter's first look at his hit.
struct LiveBatterRunDecision {
    LiveBallRead ballRead = LiveBallRead::Infield;
    bool deepOutfield = false;
    bool tripleGap = false;
    float toSecondSeconds = 0.0f;
    float secondDefenseSeconds = 0.0f;
    float toThirdSeconds = 0.0f;
    float thirdDefenseSeconds = 0.0f;
};

/// What a runner on base sees at contact.
struct LiveContactRead {
    int currentBase = 0;
    int outs = 0;
    bool forced = false;
    bool homeRun = false;
    bool ordinaryFly = false;
    bool lineDrive = false;
    bool grounder = false;
    bool toRightSide = false;
    bool throughInfield = false;
};

/// The judgement of runners and fielders, as pure rules.
namespace LivePlayerAIService {

/// What it costs a runner who has pulled up to get going again.
inline constexpr float kRestartFromStopSeconds = 0.35f;

/// A lead runner this near his base has not given it up yet.
inline constexpr float kLeadRunnerCommitMeters = 3.0f;

/// A throw is relayed only from farther away than this.
inline constexpr float kRelayMeters = 45.0f;

/// How well a player runs the bases, on the rating scale.
float RunnerRead(const PlayerRef& player);

/// The depths are distances from home plate.
LiveBallRead ReadBall(bool clearsFence, bool hitFence, bool outfielderResponsible,
                      float landingDepth, float outfielderDepth);

int BatterTarget(const LiveBatterRunDecision& decision);
int InitialRunnerTarget(const LiveContactRead& read);

/// `depthRatio` is the `FieldDepth` of the catch.
int TagUpTarget(const PlayerRef& runner, int startBase, float depthRatio, float catcherArm);

/// The seconds of safety that a club's running style adds to every race.
float MentalityBuffer(RunningMentality mentality);

bool ShouldAdvance(const LiveRunnerDecision& decision);

/// First to third; `fieldSide` runs from -1 in left field to 1 in right field.
bool ShouldTakeThirdOnControlledSingle(const LiveRunnerDecision& decision, float fieldSide);

/// Roughly the seconds by which a throw would win; the higher, the better the throw.
float ThrowPriority(const LiveThrowDecision& decision);
bool ShouldAttemptOut(float priority);
bool ShouldUseRelay(float distanceMeters, float directSeconds, float relaySeconds, int targetBase);

/// The nearest base at which a runner may stop.
int SafeHoldBase(int startBase, int currentBase, bool forced);

/// Whether the runner ahead leaves `nextBase` free. Home plate has room for everybody.
bool BaseClearedByLeadRunner(int nextBase, int leadCurrentBase, int leadTargetBase,
                             bool leadStillNearBag);

int TrailingRunnerLimitBase(int leadTargetBase);
bool RunnerStaysOnBagAgainstThrow(bool forcePlay, bool stillOnBag);

}  // namespace LivePlayerAIService

/// Who wins the races between runner and ball.
namespace LiveBaserunningResolutionModel {

/// What a tag takes longer than a force.
inline constexpr float kTagAllowanceSeconds = 0.24f;

float PositiveTravelSeconds(float distance, float speed);
float DefenseArrivalSeconds(float exchangeSeconds, float throwSeconds, float coverSeconds,
                            bool forcePlay);
bool CanCompleteForcePlay(float fielderToBase, float runnerToBase, float reach);
bool DefenseWinsRace(float defenseSeconds, float runnerSeconds);
bool CanApplyTag(bool runnerReachedBase, float fielderToRunner, float tagRadius);
bool ShouldCreditTrailingSteal(int outsAfterPlay, bool reachedBase);

}  // namespace LiveBaserunningResolutionModel
