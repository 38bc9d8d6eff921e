#pragma once

#include "core/vec2.h"
#include "match/field/defense/field_position.h"

#include <optional>

/// A fielder this close to the ball, or to a runner, can reach it.
inline constexpr float kFielderCatchRadius = 19.0f;

enum class LiveDefenseRole { Read, BallChaser, Backup, Cutoff, BaseCover, BallHolder };

/// One fielder. The assignment rules give him a target; stepping him takes him there.
struct FielderAgent {
    FielderAgent() = default;
    FielderAgent(FieldPosition key, PlayerRef player, Vec2 home);

    FieldPosition key = FieldPosition::Pitcher;
    PlayerRef player;  ///< Null when the club has nobody for the place.
    Vec2 position;
    Vec2 home;  ///< His spot when no play is on.
    Vec2 target;
    float reactionLeft = 0.0f;  ///< Until this has run out he only creeps.
    float speedUnitsPerSecond = 1.0f;
    LiveDefenseRole role = LiveDefenseRole::Read;

    bool IsOutfielder() const { return IsOutfield(key); }
    bool IsInfielder() const { return IsInfield(key); }

    /// Drops his assignment.
    void ResetPlay();

    /// Puts him on a new spot at once.
    void SetHome(Vec2 spot);

    void Step(float dt);
};

/// The running time from where a fielder stands to a point.
float FielderSeconds(const FielderAgent& fielder, Vec2 point);

/// The nine fielders and the jobs that they have on the present play.
struct Defense {
    ByFieldPosition<FielderAgent> fielders;
    FielderAgent* activeBallChaser = nullptr;
    std::optional<FieldPosition> currentCutoffKey;
    std::optional<FieldPosition> currentSecondBaseCoverKey;

    FielderAgent& operator[](FieldPosition key) { return fielders[key]; }
    const FielderAgent& operator[](FieldPosition key) const { return fielders[key]; }

    void SpawnFielders(const DefensivePositions& players, const TeamTacticsData& tactics);
    void ApplyCurrentDefensiveAlignment(const TeamTacticsData& tactics);
    void ReturnFieldersImmediate();
    void StepFielders(float dt);

    /// Sends a fielder to take the throws at a base.
    void SetCover(FieldPosition key, int base);

    /// The eligible fielder with the lowest cost. At least one must be eligible.
    template <typename Eligible, typename Cost>
    FielderAgent& Best(Eligible eligible, Cost cost) {
        FielderAgent* best = nullptr;
        float bestCost = 0.0f;
        for (FielderAgent& fielder : fielders) {
            if (!eligible(fielder)) {
                continue;
            }
            const float fielderCost = cost(fielder);
            if (!best || fielderCost < bestCost) {
                best = &fielder;
                bestCost = fielderCost;
            }
        }
        return *best;
    }
};

/// Who can get to a point soonest. Never the catcher, and the pitcher only if he is included or
/// the point is near the mound.
FielderAgent& NearestFielderToBall(Defense& defense, Vec2 point, bool includePitcher);
