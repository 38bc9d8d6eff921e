#include "engine/lineup/game_lineup.h"

#include <string_view>
#include <tuple>

#include "core/lists.h"
#include "core/log.h"
#include "core/numbers.h"
#include "core/text.h"
#include "data/front_office_data_access.h"
#include "data/records/positions.h"
#include "data/records/roster_levels.h"
#include "engine/lineup/auto_lineup.h"
#include "engine/lineup/head_coach.h"
#include "engine/lineup/lineup_state.h"
#include "engine/lineup/picking.h"
#include "engine/ratings/player_scores.h"
#include "engine/ratings/position_ratings.h"
#include "season/calendar/season_calendar.h"
#include "season/health/availability.h"
#include "season/health/pitcher_workload.h"
#include "season/lookups/club_lookups.h"

namespace FreshLobbyRuntime {
namespace {

bool CanPlayToday(const PlayerData& player) {
    return !SeasonSimulationStore::IsPlayerLockedForCurrentGame(player.id);
}

bool IsFit(const PlayerRef& player) {
    return CanPlayToday(*player);
}

/// The club's first-team players who pass the test, in one walk over its squad. Asked twice a
/// game: room for the whole squad is made at once.
RefList<PlayerData> FirstTeam(int teamId, PlayTest test) {
    const RefList<PlayerData>& squad = FrontOfficeDataAccess::ViewTeamPlayers(teamId);
    RefList<PlayerData> players;
    players.reserve(squad.size());
    for (const PlayerRef& player : squad) {
        if (IsFirstTeamPlayer(*player) && test(*player)) players.push_back(player);
    }
    return players;
}

bool IsPitcher(const PlayerData& player) {
    return player.IsPitcher();
}

bool IsFull(const RefList<PlayerData>& lineup) {
    return Count(lineup) >= kLineupSlots;
}

void FillFrom(RefList<PlayerData>& lineup, const RefList<PlayerData>& batters) {
    for (const PlayerRef& batter : batters) {
        if (IsFull(lineup)) return;
        if (!batter->IsPitcher() && !ContainsPlayer(lineup, batter->id)) lineup.push_back(batter);
    }
}

bool IsOpen(const RefList<PlayerData>& lineup, std::string_view place) {
    return !Any(lineup, [&](const PlayerRef& player) { return player->position == place; });
}

std::string_view FirstUncoveredPosition(const RefList<PlayerData>& lineup) {
    return FirstWhere(Positions::kLineup,
                      [&](std::string_view position) { return IsOpen(lineup, position); });
}

/// Where a batter who tops the lineup up plays: at the place the automatic nine gave him while
/// nobody holds it, else at his own position or an alternate that is open, else at the designated
/// hitter's, else at the first place open. Only a lineup that holds a place twice has none open.
std::string_view OpenPlaceFor(const RefList<PlayerData>& lineup, const PlayerData& batter,
                              std::string_view given) {
    if (IsOpen(lineup, given)) return given;
    if (IsOpen(lineup, batter.position) && Positions::LineupPlace(batter.position) >= 0)
        return Positions::kLineup[Positions::LineupPlace(batter.position)];
    for (const std::string& alternate : batter.alt_positions) {
        if (const int place = Positions::LineupPlace(alternate);
            place >= 0 && IsOpen(lineup, alternate))
            return Positions::kLineup[place];
    }
    if (IsOpen(lineup, Positions::kDesignatedHitter)) return Positions::kDesignatedHitter;
    const std::string_view open = FirstUncoveredPosition(lineup);
    return open.empty() ? given : open;
}

/// Tops the lineup up with the automatic nine of those of these players who pass the test, each
/// newcomer at a place still open. That nine is made of their batters only, so it is not made at
/// all when the lineup holds each of them already (the club's whole fit first team, say, when it
/// is short of batters: then this would be done for every game). Only its batters who are taken
/// are copied.
void FillFromAutoLineup(RefList<PlayerData>& lineup, const RefList<PlayerData>& players,
                        PlayTest canPlay = nullptr) {
    if (IsFull(lineup) || !Any(players, [&](const PlayerRef& player) {
            return !player->IsPitcher() && !ContainsPlayer(lineup, player->id);
        }))
        return;
    for (const auto& [batter, position] : PickAutoGameLineup(players, canPlay)) {
        if (IsFull(lineup)) return;
        if (!ContainsPlayer(lineup, batter->id))
            lineup.push_back(CloneForGameLineup(*batter, OpenPlaceFor(lineup, *batter, position)));
    }
}

/// A game that is not played is never made up, and the season could not end. So the club sends out
/// its hurt batters and then its pitchers, those who are not needed on the mound first.
void FillWithAnybody(int teamId, RefList<PlayerData>& lineup) {
    const PlayerRef starter = GetGameStartingPitcher(teamId);
    const auto reluctance = [&](const PlayerRef& player) {
        const bool mayPitch = player->IsPitcher() && IsFirstTeamPlayer(player);
        return std::tuple(player->IsPitcher(), player == starter, mayPitch,
                          Descending(SeasonSimulationStore::HitterScore(*player)));
    };
    for (const PlayerRef& player :
         SortedBy(FrontOfficeDataAccess::ViewTeamPlayers(teamId), reluctance)) {
        if (IsFull(lineup)) return;
        if (!ContainsPlayer(lineup, player->id))
            lineup.push_back(CloneForGameLineup(*player, FirstUncoveredPosition(lineup)));
    }
}

/// Those of the user's nine who can play, followed by any fielder he left out of the order.
RefList<PlayerData> UsersChoice(const RefList<PlayerData>& pool) {
    EnsureLineupState();
    const UserLineupState& state = UserLineup();
    RefList<PlayerData> lineup;
    const auto add = [&](int playerId, std::string_view position) {
        const int index = IndexOfPlayer(pool, playerId);
        if (index < 0 || IsFull(lineup) || ContainsPlayer(lineup, playerId)) return;
        const PlayerData& player = *pool[index];
        if (!IsPitcherPosition(player.position))
            lineup.push_back(CloneForGameLineup(player, TextOr(position, player.position)));
    };
    for (const int id : Take(state.battingOrder, kLineupSlots)) add(id, state.PositionOf(id));
    for (const std::string_view position : Positions::kLineup)
        add(state.HolderOf(position), position);
    return lineup;
}

}  // namespace

bool ShouldUseHeadCoachAiLineup(int teamId) {
    const VacationLineupState& vacation = VacationLineup();
    return teamId != SelectedTeamId() ||
           (vacation.vacationInProgress && vacation.vacationUseAutoLineup);
}

RefList<PlayerData> GetGameLineup(int teamId) {
    const RefList<PlayerData> pool = FirstTeam(teamId, CanPlayToday);
    return CompleteGameLineup(teamId, pool,
                              ShouldUseHeadCoachAiLineup(teamId)
                                  ? HeadCoachAIService::BuildGameLineup(teamId, pool)
                                  : UsersChoice(pool));
}

RefList<PlayerData> CompleteGameLineup(int teamId, const RefList<PlayerData>& teamPlayers,
                                       const RefList<PlayerData>& proposed) {
    RefList<PlayerData> lineup;
    lineup.reserve(kLineupSlots);
    FillFrom(lineup, proposed);
    FillFromAutoLineup(lineup, teamPlayers);
    // Then the automatic nine of all the club's fit batters, second team too.
    FillFromAutoLineup(lineup, FrontOfficeDataAccess::ViewTeamPlayers(teamId), CanPlayToday);
    if (!IsFull(lineup) && ShouldUseHeadCoachAiLineup(teamId)) FillWithAnybody(teamId, lineup);
    if (!IsFull(lineup))
        Log::Error(
            "[FreshLobby] 출전 가능한 타자가 9명보다 적어 경기를 시작할 수 없습니다. 현재 {}명",
            lineup.size());
    return lineup;
}

PlayerRef GetGameStartingPitcher(int teamId) {
    const RefList<PlayerData> pitchers = FirstTeam(teamId, IsPitcher);
    std::vector<int> rotation;
    if (teamId == SelectedTeamId()) {
        EnsurePitcherState();
        rotation = UserLineup().starterPitchers;
    }
    const bool userDecides = !rotation.empty() && !ShouldUseHeadCoachAiLineup(teamId);
    if (rotation.empty()) rotation = Map(BuildAutoPitcherRotation(pitchers), &PlayerData::id);
    if (rotation.empty()) return nullptr;

    const int scheduledId = rotation[PositiveModulo(
        SeasonSimulationStore::RotationIndexForTeam(teamId), Count(rotation))];
    if (const int index = IndexOfPlayer(pitchers, scheduledId);
        index >= 0 && IsFit(pitchers[index]))
        return pitchers[index];
    return userDecides ? nullptr
                       : PickReplacementStarter(Filter(pitchers, IsFit), rotation, scheduledId);
}

PlayerRef PickReplacementStarter(const RefList<PlayerData>& availablePitchers,
                                 const std::vector<int>& rotationIds, int unavailablePlayerId) {
    const auto candidates = Filter(availablePitchers, [&](const PlayerRef& pitcher) {
        return pitcher->id != unavailablePlayerId;
    });
    return MaxBy(candidates, [&](const PlayerRef& pitcher) {
        const bool spare = !Contains(rotationIds, pitcher->id);
        const bool spareStarter = spare && pitcher->position == Positions::kStarter;
        return std::tuple(spare, spareStarter,
                          SeasonSimulationStore::PitcherHealthPercent(*pitcher),
                          StarterStanding(*pitcher));
    });
}

}  // namespace FreshLobbyRuntime
