#include "engine/game/substitutions.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>
#include <string_view>
#include <tuple>
#include <utility>

#include "core/lists.h"
#include "core/random.h"
#include "data/front_office_data_access.h"
#include "data/records/positions.h"
#include "data/records/roster_levels.h"
#include "engine/game/base_running.h"
#include "engine/game/pitching_changes.h"
#include "engine/lineup/auto_lineup.h"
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

/// The newcomer takes over the outgoing player's slot, the place in the field given and, if he is
/// on one, his base. A player who has left does not come back: he is no longer on the bench.
void Substitute(GameBoxScore& box, GameSide& side, Bases* bases, const PlayerRef& outgoing,
                const PlayerRef& newcomer, std::string_view place) {
    const PlayerRef entering = FreshLobbyRuntime::CloneForGameLineup(*newcomer, place);
    if (const int slot = IndexOfPlayer(side.lineup, outgoing->id); slot >= 0)
        side.lineup[slot] = entering;
    if (PlayerRef* base = bases ? bases->Find(outgoing->id) : nullptr) {
        *base = entering;
        TransferRunnerResponsibility(box, outgoing->id, entering->id);
    }
    side.bench.Remove(newcomer);
    side.newcomers = true;
    AddUnique(box.appearedBatters, entering->id);
    AddUnique(box.substituteBatters, entering->id);
    box.lineupPositions.NoteMove(entering->id, place);
}

/// The newcomer at the outgoing player's place.
void Substitute(GameBoxScore& box, GameSide& side, Bases* bases, const PlayerRef& outgoing,
                const PlayerRef& newcomer) {
    Substitute(box, side, bases, outgoing, newcomer, outgoing->position);
}

void Substitute(HalfInning& half, const PlayerRef& outgoing, const PlayerRef& newcomer) {
    Substitute(half.box, half.batting, &half.bases, outgoing, newcomer);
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

void ReplaceInjuredBatter(HalfInning& half, const PlayerRef& batter) {
    // A batter whom a pinch runner has just relieved has no place left to fill.
    if (!ContainsPlayer(half.batting.lineup, batter->id)) return;
    if (const PlayerRef replacement = half.batting.bench.BestStandIn(batter->position))
        Substitute(half, batter, replacement);
}

/// Whether the lineup's player can field the place, as his own record lists his positions: a copy
/// carries his alternates but holds his place in the lineup where his own position was.
bool FieldsHisPlace(const PlayerData& player, std::string_view place) {
    const PlayerRef record = FrontOfficeDataAccess::GetPlayer(player.id);
    return CanField(record ? *record : player, place);
}

/// The player at a new place: a fresh copy, since the lineup's copies may be shared.
void MovePlayer(GameBoxScore& box, PlayerRef& entry, std::string_view place) {
    box.lineupPositions.NoteMove(entry->id, place);
    entry = FreshLobbyRuntime::CloneForGameLineup(*entry, place);
}

/// Puts somebody who can field it at the substitute's place; false when nobody can be found. One
/// of the nine changes places with him only where the substitute can field the other's place,
/// except behind the plate, where a catcher is worth a fielder out of his place elsewhere: there a
/// bench player of the other's place comes in for the substitute if there is one, and the one of
/// the nine whom the bench can relieve so is preferred.
bool SettlePlace(GameBoxScore& box, GameSide& side, int slot) {
    const PlayerRef holder = side.lineup[slot];
    const std::string place = holder->position;
    if (const PlayerRef glove = side.bench.BestGlove(place)) {
        Substitute(box, side, nullptr, holder, glove);
        return true;
    }
    int best = -1;
    std::tuple<bool, bool, bool, int> bestKey;
    for (int other = 0; other < Count(side.lineup); ++other) {
        const PlayerData& player = *side.lineup[other];
        if (other == slot || !FieldsHisPlace(player, place)) continue;
        const bool swapFits = FieldsHisPlace(*holder, player.position);
        if (!swapFits && place != Positions::kCatcher) continue;
        const bool benchRelieves = !swapFits && side.bench.BestGlove(player.position);
        const std::tuple key(swapFits, benchRelieves,
                             player.position == Positions::kDesignatedHitter, player.stats.defense);
        if (best < 0 || bestKey < key) std::tie(best, bestKey) = std::pair(other, key);
    }
    if (best < 0) return false;
    const std::string otherPlace = side.lineup[best]->position;
    MovePlayer(box, side.lineup[best], place);
    const PlayerRef glove =
        std::get<1>(bestKey) ? side.bench.BestGlove(otherPlace) : PlayerRef(nullptr);
    if (glove)
        Substitute(box, side, nullptr, holder, glove, otherPlace);
    else
        MovePlayer(box, side.lineup[slot], otherPlace);
    return true;
}

}  // namespace

Bench GameBench(int teamId, const RefList<PlayerData>& lineup) {
    const RefList<PlayerData>& players = FrontOfficeDataAccess::ViewTeamPlayers(teamId);
    RefList<PlayerData> batters;
    batters.reserve(players.size());
    for (const PlayerRef& player : players) {
        if (IsFirstTeamPlayer(*player) && !player->IsPitcher() &&
            !ContainsPlayer(lineup, player->id))
            batters.push_back(player);
    }
    return Bench(std::move(batters),
                 [](const PlayerData& player) { return !IsPlayerLockedForCurrentGame(player.id); });
}

PlayerRef MaybeUsePinchHitter(HalfInning& half, int slot) {
    PlayerRef current = half.batting.lineup[slot];
    if (!IsLateAndClose(half, 3)) return current;
    PlayerRef best = half.batting.bench.BestBat();
    if (!best || HitterScore(*best) < HitterScore(*current) + 6.0f || !Random::Chance(0.62f))
        return current;
    Substitute(half, current, best);
    return half.batting.lineup[slot];
}

void MaybeUsePinchRunner(HalfInning& half, const PlayerData& recentBatter) {
    if (!IsLateAndClose(half, 2)) return;
    const PlayerRef* runner = half.bases.Find(recentBatter.id);
    if (!runner) return;
    const PlayerRef fastest = half.batting.bench.Fastest();
    if (fastest && fastest->stats.speed >= recentBatter.stats.speed + 10)
        Substitute(half, PlayerRef(*runner), fastest);
}

void MaybeApplyDefensiveSubstitutions(HalfInning& half) {
    if (half.inning < 8 || half.BattingTeamScoreDiff() <= 0) return;
    const PlayerRef weakest =
        MinBy(half.batting.lineup, [](const PlayerRef& player) { return player->stats.defense; });
    const PlayerRef glove = half.batting.bench.BestGlove(weakest->position);
    if (glove && glove->stats.defense >= weakest->stats.defense + 12)
        Substitute(half, weakest, glove);
}

void MaybeHandleBackgroundInjuries(HalfInning& half, const PlayerRef& batter) {
    const float batterFatigue = 1.0f - EffectiveCondition(*batter) / 100.0f;
    if (GetsHurt(half.batting.teamId, batter, batterFatigue, 0.14f))
        ReplaceInjuredBatter(half, batter);

    const PitcherRuntime& mound = half.fielding.mound;
    const float pitcherFatigue = static_cast<float>(mound.outs) / std::max(mound.targetOuts, 1);
    if (mound.pitcher && GetsHurt(half.fielding.teamId, mound.pitcher, pitcherFatigue, 0.08f))
        BringInReliever(half);
}

void SettleTheField(GameBoxScore& box, GameSide& side) {
    if (!std::exchange(side.newcomers, false)) return;
    // The substitutes at places that they cannot field, behind the plate first. A place settled
    // stays so, and a change of places settles both unless it found a catcher whose place nobody
    // on the bench could take.
    std::array<int, kLineupSlots> slots{};
    int count = 0;
    for (int slot = 0; slot < Count(side.lineup) && count < kLineupSlots; ++slot) {
        const PlayerData& player = *side.lineup[slot];
        if (!Contains(box.substituteBatters, player.id) || FieldsHisPlace(player, player.position))
            continue;
        slots[count++] = slot;
        if (player.position == Positions::kCatcher) std::swap(slots[0], slots[count - 1]);
    }
    for (const int slot : std::span(slots).first(count)) {
        const PlayerData& player = *side.lineup[slot];
        if (!FieldsHisPlace(player, player.position)) SettlePlace(box, side, slot);
    }
    // Whoever came in to settle a place can field it.
    side.newcomers = false;
}

}  // namespace SeasonSimulationStore
