#include "engine/game/substitutions.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "core/lists.h"
#include "core/random.h"
#include "data/front_office_data_access.h"
#include "engine/game/base_running.h"
#include "engine/game/pitching_changes.h"
#include "engine/lineup/picking.h"
#include "engine/ratings/player_scores.h"
#include "engine/rules/injuries.h"
#include "engine/rules/special_rules.h"
#include "season/health/availability.h"
#include "season/health/condition.h"
#include "season/records/game_box_score.h"

namespace SeasonSimulationStore {
namespace {

bool IsLateAndClose(const HalfInning& half, int margin) {
    return half.inning >= 7 && std::abs(half.BattingTeamScoreDiff()) <= margin;
}

/// The newcomer takes over the outgoing player's slot and, if he is on one, his base.
void Substitute(HalfInning& half, int outgoingId, const PlayerRef& newcomer) {
    GameSide& side = half.batting;
    if (const int slot = IndexOfPlayer(side.lineup, outgoingId); slot >= 0)
        side.lineup[slot] = newcomer;
    if (PlayerRef* base = half.bases.Find(outgoingId)) {
        *base = newcomer;
        TransferRunnerResponsibility(half.box, outgoingId, newcomer->id);
    }
    side.bench.Remove(newcomer);
    AddUnique(half.box.appearedBatters, newcomer->id);
    AddUnique(half.box.substituteBatters, newcomer->id);
    half.box.lineupPositions.NoteSubstitute(outgoingId, newcomer->id);
}

/// Rolls for an injury and, when it happens, registers it.
bool GetsHurt(int teamId, const PlayerRef& player, float fatigue, float highImpactChance) {
    const bool highImpact = Random::Chance(highImpactChance);
    if (!BaseballSpecialRules::RollGameInjury(player, fatigue, highImpact) ||
        GetActiveInjury(player->id))
        return false;
    CreateInjury(teamId, *player);
    return true;
}

/// In this emergency even a player who has already left the game may come back.
void ReplaceInjuredBatter(HalfInning& half, const PlayerData& batter) {
    const PlayerRef replacement = MaxBy(
        ReserveBatters(half.batting.teamId, half.batting.lineup), [&](const PlayerRef& reserve) {
            return std::pair(reserve->position == batter.position, reserve->GetOverallRating());
        });
    // A batter whom a pinch runner has just relieved has no place left to fill.
    if (replacement && ContainsPlayer(half.batting.lineup, batter.id))
        Substitute(half, batter.id, replacement);
}

bool IsUninjured(const PlayerData& player) {
    return !GetActiveInjury(player.id);
}

/// The club's batters, of any roster level, who are not in the lineup.
RefList<PlayerData> BattersOutside(int teamId, const RefList<PlayerData>& lineup) {
    const RefList<PlayerData>& players = FrontOfficeDataAccess::ViewTeamPlayers(teamId);
    RefList<PlayerData> batters;
    batters.reserve(players.size());
    for (const PlayerRef& player : players) {
        if (!player->IsPitcher() && !ContainsPlayer(lineup, player->id)) batters.push_back(player);
    }
    return batters;
}

}  // namespace

RefList<PlayerData> ReserveBatters(int teamId, const RefList<PlayerData>& lineup) {
    return Filter(BattersOutside(teamId, lineup),
                  [](const PlayerRef& player) { return IsUninjured(*player); });
}

Bench GameBench(int teamId, const RefList<PlayerData>& lineup) {
    return Bench(BattersOutside(teamId, lineup), IsUninjured);
}

PlayerRef MaybeUsePinchHitter(HalfInning& half, int slot) {
    PlayerRef current = half.batting.lineup[slot];
    if (!IsLateAndClose(half, 3)) return current;
    PlayerRef best = half.batting.bench.BestBat();
    if (!best || HitterScore(*best) < HitterScore(*current) + 6.0f || !Random::Chance(0.62f))
        return current;
    Substitute(half, current->id, best);
    return best;
}

void MaybeUsePinchRunner(HalfInning& half, const PlayerData& recentBatter) {
    if (!IsLateAndClose(half, 2) || !half.bases.Find(recentBatter.id)) return;
    const PlayerRef fastest = half.batting.bench.Fastest();
    if (fastest && fastest->stats.speed >= recentBatter.stats.speed + 10)
        Substitute(half, recentBatter.id, fastest);
}

void MaybeApplyDefensiveSubstitutions(HalfInning& half) {
    if (half.inning < 8 || half.BattingTeamScoreDiff() <= 0) return;
    const PlayerRef weakest =
        MinBy(half.batting.lineup, [](const PlayerRef& player) { return player->stats.defense; });
    const PlayerRef glove = half.batting.bench.BestGlove(weakest->position);
    if (glove && glove->stats.defense >= weakest->stats.defense + 12)
        Substitute(half, weakest->id, glove);
}

void MaybeHandleBackgroundInjuries(HalfInning& half, const PlayerRef& batter) {
    const float batterFatigue = 1.0f - EffectiveCondition(*batter) / 100.0f;
    if (GetsHurt(half.batting.teamId, batter, batterFatigue, 0.14f))
        ReplaceInjuredBatter(half, *batter);

    const PitcherRuntime& mound = half.fielding.mound;
    const float pitcherFatigue = static_cast<float>(mound.outs) / std::max(mound.targetOuts, 1);
    if (mound.pitcher && GetsHurt(half.fielding.teamId, mound.pitcher, pitcherFatigue, 0.08f))
        BringInReliever(half);
}

}  // namespace SeasonSimulationStore
