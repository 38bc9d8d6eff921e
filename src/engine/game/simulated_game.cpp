#include "engine/game/simulated_game.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "core/lists.h"
#include "core/log.h"
#include "core/numbers.h"
#include "data/front_office_data_access.h"
#include "data/records/positions.h"
#include "engine/game/bullpen.h"
#include "engine/game/game_state.h"
#include "engine/game/half_inning.h"
#include "engine/game/pitching_changes.h"
#include "engine/game/substitutions.h"
#include "engine/lineup/auto_lineup.h"
#include "engine/lineup/game_lineup.h"
#include "engine/lineup/picking.h"
#include "engine/manager/game_management.h"
#include "engine/ratings/player_scores.h"
#include "engine/verdict/pitcher_decisions.h"
#include "season/health/availability.h"
#include "season/league.h"
#include "season/records/lineup_positions.h"

namespace SeasonSimulationStore {
namespace {

/// The order with each man at the place where the box has him now. In a game resumed from the
/// watched one a man may have changed places since the lineup was made.
RefList<PlayerData> AtTheirPlaces(const RefList<PlayerData>& lineup,
                                  const LineupPositions& places) {
    return places.AtCurrentPlaces(lineup, [](const PlayerData& batter, std::string_view place) {
        // One who has only batted or run stands where the watched game had him.
        const bool fielded = Positions::LineupPlace(place) >= 0;
        return FreshLobbyRuntime::CloneForGameLineup(batter, fielded ? place : batter.position);
    });
}

/// A game resumed from the watched one has a box with its players so far; any other begins with
/// its lineups at their places and nobody on the bench who has played.
GameSide TakeTheField(const GameEntry& entry, const GameBoxScore& box, int starterId,
                      bool resumed) {
    GameSide side{
        .teamId = entry.teamId,
        .dugout = GameManagementAIService::ReadDugout(entry.teamId),
        .lineup = resumed ? AtTheirPlaces(entry.lineup, box.lineupPositions) : entry.lineup,
        .batterIndex = std::max(entry.batterStart, 0),
        .bench = GameBench(entry.teamId, entry.lineup),
        // A game resumed from the watched one may have them.
        .newcomers = !box.substituteBatters.empty(),
        .pinchMen = !box.substituteBatters.empty(),
        .bullpen = Map(BullpenForGame(entry.teamId, entry.pitcher),
                       [](const PlayerRef& pitcher) { return Reliever{.pitcher = pitcher}; }),
        .mound = NewPitcherRuntime(entry.pitcher, PlayerIdOf(entry.pitcher) == starterId),
    };
    // Nobody who has been in the game comes back. The box places each of them, a starter whom a
    // substitute replaced before he batted too.
    if (resumed) {
        side.bench.RemoveIf(
            [&](const PlayerRef& batter) { return !box.lineupPositions.Of(batter->id).empty(); });
    }
    std::erase_if(side.bullpen, [&](const Reliever& reliever) {
        const int id = reliever.pitcher->id;
        return box.pitching.contains(id) || ContainsPlayer(entry.lineup, id);
    });
    RestorePitcherRuntime(box, side.mound);
    return side;
}

/// The defence is rated afresh for each half, since substitutions change it.
HalfInning BeginHalf(GameBoxScore& box, GameSide& batting, GameSide& fielding, int inning,
                     bool bottom) {
    return {
        .box = box,
        .batting = batting,
        .fielding = fielding,
        .inning = inning,
        .bottom = bottom,
        .allowWalkOff = bottom && inning >= kRegulationInnings,
        .defenseScore = TeamDefenseScore(fielding.lineup),
        .catcherDefense = CatcherDefenseScore(fielding.lineup),
        .catcher = CatcherForLineup(fielding.lineup),
    };
}

/// Whether there is any reason left to play this half.
bool IsHalfNeeded(const GameBoxScore& box, int inning, bool bottom) {
    if (inning > kLastExtraInning) return false;
    if (bottom) return inning < kRegulationInnings || box.homeScore <= box.awayScore;
    return inning <= kRegulationInnings || box.homeScore == box.awayScore;
}

void PlayInnings(GameBoxScore& box, GameSide& home, GameSide& away, GameStartPoint start) {
    int inning = std::max(start.inning, 1);
    bool bottom = !start.top;
    int outs = Clamp(start.outs, 0, kOutsPerInning);
    Bases bases{FindPlayerById(box.firstBaseRunnerId), FindPlayerById(box.secondBaseRunnerId),
                FindPlayerById(box.thirdBaseRunnerId)};
    if (inning > kLastExtraInning) return;
    // The first half is always begun: visitors who have gone ahead in extra innings bat on.
    do {
        GameSide& fielding = bottom ? away : home;
        SettleTheField(box, fielding);
        HalfInning half = BeginHalf(box, bottom ? home : away, fielding, inning, bottom);
        half.outs = std::exchange(outs, 0);
        half.bases = std::exchange(bases, {});
        SimulateHalfInning(half);
        (bottom ? box.awayLastPitcherId : box.homeLastPitcherId) =
            PlayerIdOf(fielding.mound.pitcher);
        if (bottom) ++inning;
        bottom = !bottom;
    } while (IsHalfNeeded(box, inning, bottom));
}

}  // namespace

GameEntry ChooseGameEntry(int teamId) {
    return {.teamId = teamId,
            .lineup = FreshLobbyRuntime::GetGameLineup(teamId),
            .pitcher = FreshLobbyRuntime::GetGameStartingPitcher(teamId)};
}

std::optional<GameBoxScore> SimulateStatBasedBox(const GameEntry& home, const GameEntry& away) {
    GameBoxScore box{.homeTeamId = home.teamId,
                     .awayTeamId = away.teamId,
                     .homeStarterId = PlayerIdOf(home.pitcher),
                     .awayStarterId = PlayerIdOf(away.pitcher)};
    return SimulateStatBasedBox(home, away, std::move(box), {});
}

std::optional<GameBoxScore> SimulateStatBasedBox(const GameEntry& home, const GameEntry& away,
                                                 GameBoxScore seed, GameStartPoint start) {
    if (!HasValidSimulationLineup(home.teamId, home.lineup) ||
        !HasValidSimulationLineup(away.teamId, away.lineup))
        return std::nullopt;
    const bool resumed = !seed.lineupPositions.byPlayer.empty();
    seed.lineupPositions.NoteLineup(home.lineup);
    seed.lineupPositions.NoteLineup(away.lineup);
    GameSide homeSide = TakeTheField(home, seed, seed.homeStarterId, resumed);
    GameSide awaySide = TakeTheField(away, seed, seed.awayStarterId, resumed);
    PlayInnings(seed, homeSide, awaySide, start);
    AssignPitcherDecisions(seed);
    return seed;
}

bool HasValidSimulationLineup(int teamId, const RefList<PlayerData>& lineup) {
    const int batters = CountBatters(lineup);
    if (batters >= kLineupSlots) return true;
    Log::Error(
        "[SeasonSimulation] 팀 {}의 출전 가능한 타자가 9명보다 적어 경기 시뮬레이션을 중단합니다. "
        "현재 {}명",
        teamId, batters);
    return false;
}

PlayerRef CatcherForLineup(const RefList<PlayerData>& lineup) {
    return MaxBy(lineup, [](const PlayerRef& player) {
        return std::pair(player->position == Positions::kCatcher, player->stats.catching);
    });
}

RefList<PlayerData> FallbackLineup(int teamId) {
    const auto fit =
        Filter(FrontOfficeDataAccess::ViewTeamPlayers(teamId), [](const PlayerRef& player) {
            return !player->IsPitcher() && !IsPlayerLockedForCurrentGame(player->id);
        });
    return Take(
        SortedByDescending(fit, [](const PlayerRef& player) { return HitterScore(*player); }),
        kLineupSlots);
}

}  // namespace SeasonSimulationStore
