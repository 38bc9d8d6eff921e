#include "engine/game/substitutions.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "core/lists.h"
#include "core/random.h"
#include "data/front_office_data_access.h"
#include "data/records/positions.h"
#include "data/records/roster_levels.h"
#include "engine/game/base_running.h"
#include "engine/game/pitching_changes.h"
#include "engine/lineup/auto_lineup.h"
#include "engine/lineup/fielding_rules.h"
#include "engine/lineup/picking.h"
#include "engine/manager/lineup_changes.h"
#include "engine/ratings/player_scores.h"
#include "engine/rules/injuries.h"
#include "engine/rules/special_rules.h"
#include "season/health/availability.h"
#include "season/health/condition.h"
#include "season/records/game_box_score.h"

namespace SeasonSimulationStore {
namespace {

namespace Manager = GameManagementAIService;

/// A bit for each slot of the nine, as far as a word holds them.
constexpr int kMostSlots = 64;
std::uint64_t SlotBit(int slot) {
    return slot < kMostSlots ? std::uint64_t{1} << slot : 0;
}
std::uint64_t EverySlot(const GameSide& side) {
    return Count(side.lineup) >= kMostSlots ? ~std::uint64_t{0} : SlotBit(Count(side.lineup)) - 1;
}

/// The man in the slot, or where he stands, has changed.
void Changed(GameSide& side, int slot) {
    ++side.changes;
    side.fitRead &= ~SlotBit(slot);
}

/// The newcomer takes over the outgoing player's slot, the place in the field given and, if he is
/// on one, his base. A player who has left does not come back: he is no longer on the bench. The
/// box lists him at `boxed`: the place, or that he batted or ran for the other.
void Substitute(GameBoxScore& box, GameSide& side, Bases* bases, const PlayerRef& outgoing,
                const PlayerRef& newcomer, std::string_view place, std::string_view boxed) {
    const PlayerRef entering = FreshLobbyRuntime::CloneForGameLineup(*newcomer, place);
    if (const int slot = IndexOfPlayer(side.lineup, outgoing->id); slot >= 0) {
        side.lineup[slot] = entering;
        Changed(side, slot);
    } else {
        ++side.changes;
    }
    if (PlayerRef* base = bases ? bases->Find(outgoing->id) : nullptr) {
        *base = entering;
        TransferRunnerResponsibility(box, outgoing->id, entering->id);
    }
    side.bench.Remove(newcomer);
    side.newcomers = true;
    AddUnique(box.appearedBatters, entering->id);
    AddUnique(box.substituteBatters, entering->id);
    box.lineupPositions.NoteMove(entering->id, boxed);
    box.lineupPositions.NoteSlot(outgoing->id, entering->id);
}

/// The newcomer at the outgoing player's place, boxed there or as `boxed`.
void Substitute(HalfInning& half, const PlayerRef& outgoing, const PlayerRef& newcomer,
                std::string_view boxed = {}) {
    const std::string place = outgoing->position;
    Substitute(half.box, half.batting, &half.bases, outgoing, newcomer, place,
               boxed.empty() ? std::string_view(place) : boxed);
    half.batting.pinchMen = half.batting.pinchMen || !boxed.empty();
}

/// The player's own roster record, or the player himself for one without.
const PlayerData* FindRecord(const PlayerData& player) {
    const PlayerRef record = FrontOfficeDataAccess::GetPlayer(player.id);
    return record ? record.get() : &player;
}

/// The nine as the fielding rules see it: each copy stands at its `position`.
std::vector<FieldingRules::Stand> Stands(const RefList<PlayerData>& lineup) {
    return Map(lineup, [](const PlayerRef& player) {
        return FieldingRules::Stand{player, player->position};
    });
}

/// The places that the man in the slot can play, or that the newcomer could play there.
std::uint8_t PlacesFor(GameSide& side, int slot, const PlayerData* newcomer = nullptr) {
    if (newcomer) return FieldingRules::PlaceMask(*FindRecord(*newcomer));
    const PlayerData& man = *side.lineup[slot];
    if (slot >= kLineupSlots) return FieldingRules::PlaceMask(*FindRecord(man));
    if (side.playsOf[slot] != man.id) {
        side.plays[slot] = FieldingRules::PlaceMask(*FindRecord(man));
        side.playsOf[slot] = man.id;
    }
    return side.plays[slot];
}

/// Whether the man in the slot, or the newcomer there, can play where the slot's man stands.
bool PlaysThere(GameSide& side, int slot, const PlayerData* newcomer = nullptr) {
    const std::string_view place = side.lineup[slot]->position;
    const int index = Positions::LineupPlace(place);
    if (place == Positions::kDesignatedHitter) return true;
    if (index < 0) return FieldingRules::CanPlay(newcomer ? *newcomer : *side.lineup[slot], place);
    return (PlacesFor(side, slot, newcomer) >> index & 1) != 0;
}

/// Whether the side fills as many places of the field afterwards as before if the newcomer comes
/// in for the man in the slot: the men who may fill them are the same but the one who leaves, or
/// the newcomer himself for the designated hitter, who only bats.
bool CanSpare(GameSide& side, int slot, const PlayerRef& newcomer) {
    const int leavingId =
        (side.lineup[slot]->position == Positions::kDesignatedHitter ? newcomer : side.lineup[slot])
            ->id;
    std::vector<std::uint8_t> plays;
    plays.reserve(side.lineup.size() + kLineupSlots);
    int leaving = -1;
    const auto add = [&](const PlayerRef& man, std::uint8_t places) {
        if (leaving < 0 && man->id == leavingId) leaving = Count(plays);
        plays.push_back(places);
    };
    for (int other = 0; other < Count(side.lineup); ++other) {
        if (side.lineup[other]->position != Positions::kDesignatedHitter)
            add(side.lineup[other], PlacesFor(side, other));
    }
    side.bench.VisitFit(add);
    return FieldingRules::MaySpare(plays, leaving);
}

/// The slots whose men can play where they stand: a slot is read again only after a change to it.
std::uint64_t FitSlots(GameSide& side) {
    const std::uint64_t unread = EverySlot(side) & ~side.fitRead;
    for (std::uint64_t slots = unread; slots != 0; slots &= slots - 1) {
        const int slot = std::countr_zero(slots);
        side.fit = (side.fit & ~SlotBit(slot)) | (PlaysThere(side, slot) ? SlotBit(slot) : 0);
    }
    side.fitRead |= unread;
    return side.fit;
}

/// Whether every man of the nine can play where he stands.
bool EveryFielderCanPlay(GameSide& side) {
    return FitSlots(side) == EverySlot(side);
}

/// Whether the side can spare the man in the slot for the newcomer. Nearly always every man of the
/// nine can play where he stands, the newcomer too, and the bench need not be asked.
bool MaySendIn(GameSide& side, int slot, const PlayerRef& newcomer) {
    if (slot < 0 || side.refused == std::tuple(side.changes, slot, newcomer->id)) return false;
    const bool everyFielderCanPlay = (FitSlots(side) | SlotBit(slot)) == EverySlot(side) &&
                                     PlaysThere(side, slot, newcomer.get());
    if (everyFielderCanPlay || CanSpare(side, slot, newcomer)) return true;
    side.refused = {side.changes, slot, newcomer->id};
    return false;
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

/// The player in the slot at a new place: a fresh copy, since the lineup's copies may be shared.
void MovePlayer(GameSide& side, GameBoxScore& box, int slot, std::string_view place) {
    PlayerRef& entry = side.lineup[slot];
    Changed(side, slot);
    box.lineupPositions.NoteMove(entry->id, place);
    entry = FreshLobbyRuntime::CloneForGameLineup(*entry, place);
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
    const int scoreDiff = half.BattingTeamScoreDiff();
    if (!Manager::IsLateAndClose(half.inning, scoreDiff, 3)) return current;
    PlayerRef best = half.batting.bench.BestBat();
    if (!best || !Manager::ShouldPinchHit(half.inning, scoreDiff, *current, *best) ||
        !MaySendIn(half.batting, slot, best))
        return current;
    Substitute(half, current, best, Positions::kPinchHitter);
    return half.batting.lineup[slot];
}

void MaybeUsePinchRunner(HalfInning& half, const PlayerData& recentBatter) {
    if (!Manager::IsPinchRunTime(half.inning, half.BattingTeamScoreDiff())) return;
    const PlayerRef* runner = half.bases.Find(recentBatter.id);
    if (!runner) return;
    const PlayerRef fastest = half.batting.bench.Fastest();
    if (fastest && Manager::ShouldPinchRun(recentBatter, *fastest) &&
        MaySendIn(half.batting, IndexOfPlayer(half.batting.lineup, recentBatter.id), fastest))
        Substitute(half, PlayerRef(*runner), fastest, Positions::kPinchRunner);
}

void MaybeApplyDefensiveSubstitutions(HalfInning& half) {
    if (!Manager::IsDefensiveChangeTime(half.inning, half.BattingTeamScoreDiff())) return;
    // The designated hitter does not field, so he is never the glove to replace.
    const PlayerRef weakest = MinBy(half.batting.lineup, [](const PlayerRef& player) {
        return std::pair(player->position == Positions::kDesignatedHitter, player->stats.defense);
    });
    if (weakest->position == Positions::kDesignatedHitter) return;
    const PlayerRef glove = half.batting.bench.BestGlove(weakest->position);
    if (glove && Manager::ShouldChangeGlove(*weakest, *glove) &&
        MaySendIn(half.batting, IndexOfPlayer(half.batting.lineup, weakest->id), glove))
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
    if (!EveryFielderCanPlay(side)) {
        // The places of each man of the nine as the side keeps them.
        std::vector<std::uint8_t> plays(side.lineup.size());
        for (int slot = 0; slot < Count(side.lineup); ++slot) plays[slot] = PlacesFor(side, slot);
        const auto changes =
            FieldingRules::SettleField(Stands(side.lineup), plays, side.bench.Fit());
        for (const FieldingRules::FieldChange& change : changes) {
            if (change.newcomer) {
                const PlayerRef outgoing = side.lineup[change.slot];
                Substitute(box, side, nullptr, outgoing, change.newcomer, change.place,
                           change.place);
            } else {
                MovePlayer(side, box, change.slot, change.place);
            }
        }
    }
    // Who batted or ran for another and is still in the game takes the field at his place.
    for (const PlayerRef& player : side.lineup) {
        if (side.pinchMen && box.lineupPositions.BattedOrRanOnly(player->id))
            box.lineupPositions.NoteMove(player->id, player->position);
    }
    side.pinchMen = false;
    // Whoever came in to settle a place can play it.
    side.newcomers = false;
}

}  // namespace SeasonSimulationStore
