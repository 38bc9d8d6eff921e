#include "engine/game/bullpen.h"

#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>

#include "core/date_time.h"
#include "core/lists.h"
#include "data/front_office_data_access.h"
#include "data/records/positions.h"
#include "data/records/roster_levels.h"
#include "engine/ratings/player_scores.h"
#include "season/clock.h"
#include "season/health/availability.h"
#include "season/health/condition.h"
#include "season/health/pitcher_workload.h"
#include "season/stable_roll.h"

namespace SeasonSimulationStore {
namespace {

bool IsClosersMoment(int inning, int lead) {
    return inning >= 9 && lead >= 1 && lead <= 3;
}

struct RoleBonuses {
    float closer;
    float reliever;
    float other;
};

RoleBonuses RoleBonusesFor(int inning, int lead) {
    if (IsClosersMoment(inning, lead)) return {15.0f, 7.0f, -4.0f};
    if (inning <= 6 || std::abs(lead) > 3) return {-12.0f, 6.0f, 0.0f};
    return {inning == 7 ? -5.0f : 6.0f, 9.0f, 0.0f};
}

/// The manager's hunch. It is not drawn, so that a replayed day chooses alike, and it is too small
/// to keep the closer from a save.
float Variation(const PlayerData& pitcher, DateTime today, int inning, int lead) {
    const int salt = inning * 17 + today.DayOfYear() * 97 + lead * 31 + pitcher.team_id + 372;
    const float spread = IsClosersMoment(inning, lead) ? 1.5f : 9.0f;
    return StableRoll(pitcher.id, today.Year(), salt) * spread - spread / 2.0f;
}

/// How well his role, and early on his stamina, suit this inning and lead.
float RoleScore(const PlayerData& pitcher, int inning, int lead) {
    const RoleBonuses bonuses = RoleBonusesFor(inning, lead);
    float score = bonuses.other;
    if (pitcher.position == Positions::kCloser) score = bonuses.closer;
    if (pitcher.position == Positions::kReliever) score = bonuses.reliever;
    if (inning <= 6) score += 0.18f * pitcher.stats.stamina;
    // The best arms are spared once the game is as good as decided.
    if (std::abs(lead) > 4) score -= 0.12f * PitcherScore(pitcher);
    return score;
}

const PlayerRef& PitcherOf(const PlayerRef& pitcher) {
    return pitcher;
}
const PlayerRef& PitcherOf(const Reliever& reliever) {
    return reliever.pitcher;
}

/// The first of the rested with the best score, else the least worked of all. `readiness` gives
/// a reliever's `PitcherReliefReadinessScore` if he is rested enough to relieve today. A manager
/// asks before many a batter, so the rested are weighed where they stand rather than gathered
/// first.
template <typename Relievers, typename Readiness>
PlayerRef Choose(Relievers& bullpen, int inning, int lead, Readiness readiness) {
    const DateTime today = Today();
    const PlayerRef* best = nullptr;
    std::optional<std::pair<Descending<float>, int>> bestKey;
    for (auto& reliever : bullpen) {
        const std::optional<float> ready = readiness(reliever);
        if (!ready) continue;
        const PlayerRef& pitcher = PitcherOf(reliever);
        const float selection = RoleScore(*pitcher, inning, lead) + *ready;
        const float score = selection + Variation(*pitcher, today, inning, lead);
        std::pair key(Descending(score), pitcher->id);
        if (best && !(key < *bestKey)) continue;
        best = &pitcher;
        bestKey.emplace(std::move(key));
    }
    if (best) return *best;
    return PitcherOf(MinBy(bullpen, [](const auto& reliever) {
        const PlayerRef& pitcher = PitcherOf(reliever);
        return std::pair(PitcherWorkloadPenalty(*pitcher), pitcher->id);
    }));
}

}  // namespace

RefList<PlayerData> BullpenForGame(int teamId, const PlayerRef& starter) {
    const auto relievers =
        Filter(FrontOfficeDataAccess::ViewTeamPlayers(teamId), [&](const PlayerRef& player) {
            const bool starting = starter && player->id == starter->id;
            return Positions::IsBullpen(player->position) && !starting &&
                   IsFirstTeamPlayer(player) && !IsPlayerLockedForCurrentGame(player->id);
        });
    return SortedByDescending(relievers, [](const PlayerRef& pitcher) {
        return std::pair(PitcherHealthPercent(*pitcher), PitcherScore(*pitcher));
    });
}

float PitcherReliefReadinessScore(const PlayerData& pitcher) {
    if (!pitcher.IsPitcher()) return std::numeric_limits<float>::lowest();
    return 0.05f * EffectiveCondition(pitcher) + 100.0f * PitcherHealthPercent(pitcher) * 0.52f +
           0.24f * PitcherRecentFormScore(pitcher) + 0.19f * PitcherScore(pitcher) -
           PitcherWorkloadPenalty(pitcher);
}

float PitcherReliefSelectionScore(const PlayerData& pitcher, int inning, int lead) {
    return RoleScore(pitcher, inning, lead) + PitcherReliefReadinessScore(pitcher);
}

PlayerRef ChooseReliever(const RefList<PlayerData>& bullpen, int inning, int lead) {
    return Choose(bullpen, inning, lead, [](const PlayerRef& pitcher) -> std::optional<float> {
        if (!PitcherAvailableForRelief(*pitcher)) return std::nullopt;
        return PitcherReliefReadinessScore(*pitcher);
    });
}

PlayerRef ChooseReliever(std::vector<Reliever>& bullpen, int inning, int lead) {
    return Choose(bullpen, inning, lead, [](Reliever& reliever) {
        if (!std::exchange(reliever.read, true) && PitcherAvailableForRelief(*reliever.pitcher))
            reliever.readiness = PitcherReliefReadinessScore(*reliever.pitcher);
        return reliever.readiness;
    });
}

}  // namespace SeasonSimulationStore
