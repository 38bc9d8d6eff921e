/*
 * Finds which game a date holds for a club and plays today's games without opening a match.
 * SimulateTodaysGames runs the whole day: it archives the news, plays either the regular season
 * day or the postseason game, then queues tomorrow's reports. Both kinds go through SimulateGame,
 * which tries a second time with the head coach's lineup, and then set the clock, add the news and
 * feed the progress log. The pending checks read stored results, so they must be asked before the
 * day is played.
 */
#include "office/day/todays_games.h"

#include <fmt/format.h>

#include <utility>

#include "career/games/unwatched_games.h"
#include "core/numbers.h"
#include "data/localization.h"
#include "engine/lineup/lineup_state.h"
#include "office/day/progress_log.h"
#include "office/news/home_news.h"
#include "office/news/producers/daily_reports.h"
#include "office/news/producers/game_results.h"
#include "season/calendar/pairings.h"
#include "season/calendar/postseason_calendar.h"
#include "season/calendar/season_calendar.h"
#include "season/clock.h"
#include "season/competition/game_results.h"
#include "season/competition/postseason.h"
#include "season/league.h"
#include "season/lookups/club_lookups.h"

namespace FreshLobbyRuntime {
namespace {

Ref<GameResultRecord> SimulateGame(GamePairing game) {
    // The result is fetched back by pairing and date; null means that the game left none.
    const auto play = [&] {
        SeasonSimulationStore::SimulateAndRecordGame(game.homeTeamId, game.awayTeamId);
        return SeasonSimulationStore::GetGameResult(game.homeTeamId, game.awayTeamId,
                                                    SeasonSimulationStore::Today());
    };
    if (auto result = play()) return result;

    // A game left out is never made up and the season could not end, so when the lineup that the
    // manager left behind cannot play, the head coach picks one.
    const VacationLineupState left = std::exchange(VacationLineup(), {.vacationInProgress = true});
    auto result = play();
    // Put back even when the second try fails too, so the head coach's choice lasts for this game
    // alone.
    VacationLineup() = left;
    return result;
}

Ref<GameResultRecord> SimulateRegularSeasonDay(int teamId) {
    const GamePairing game = ScheduledPairingOnDate(teamId, SeasonSimulationStore::Today());
    auto result = SimulateGame(game);
    SeasonSimulationStore::SetCurrentTime(SeasonSimulationStore::kAfterGameHour, 0);
    // A null result skips the news here and is dropped by TrackVacationResult, but the other clubs
    // still play their day.
    if (result) AddGameResultNews(*result, T(kRegularSeasonCategory));
    SeasonSimulationStore::SimulateOtherTeamsForCurrentDate(teamId, game.OpponentOf(teamId));

    // Index 0 gives round 1; in a season of 144 games, an index of 144 still gives 144.
    const int round = Clamp(SeasonSimulationStore::CurrentGameIndex() + 1, 1,
                            SeasonSimulationStore::RegularSeasonGames());
    TrackVacationResult(result, fmt::format("{}{}", round, T("라운드")), false);
    return result;
}

}  // namespace

std::optional<LivePostseasonGame> PostseasonGameOn(DateTime date) {
    const std::optional<PostseasonGame> game = VisiblePostseasonGame(date);
    // A date without a visible game and a series without its seeds both end in nullopt, so callers
    // cannot tell them apart.
    const std::optional<PostseasonSeeds> seeds =
        game ? PostseasonMatchup(game->seriesKey) : std::nullopt;
    if (!seeds) return std::nullopt;
    const auto [high, low] = *seeds;
    // With club 3 as the higher seed and 7 as the lower, a game that the higher seed does not host
    // has 7 at home and 3 away.
    const bool highHosts = PostseasonHighSeedHome(game->seriesKey, game->gameNumber);
    return LivePostseasonGame{.seriesKey = game->seriesKey,
                              .label = PostseasonSeriesDisplayName(game->seriesKey),
                              .gameNumber = game->gameNumber,
                              .homeTeamId = highHosts ? high : low,
                              .awayTeamId = highHosts ? low : high,
                              .higherSeedTeamId = high,
                              .lowerSeedTeamId = low};
}

std::optional<GamePairing> UnplayedGameOn(int teamId, DateTime date) {
    GamePairing game;
    if (SeasonSimulationStore::IsRegularSeasonGameDate(date)) {
        game = ScheduledPairingOnDate(teamId, date);
    } else if (const auto postseason = PostseasonGameOn(date)) {
        game = {postseason->homeTeamId, postseason->awayTeamId};
    }
    // On a date without a game the pairing is still the default one, so Includes is asked before
    // HasPlayedGame gets its ids.
    if (!game.Includes(teamId) ||
        SeasonSimulationStore::HasPlayedGame(game.homeTeamId, game.awayTeamId, date))
        return std::nullopt;
    return game;
}

std::optional<UpcomingGame> NextUnplayedGame(int teamId) {
    // Day 0 is today, so a game already played today is passed over and the search goes on to
    // tomorrow.
    for (int days = 0; days <= kLongestSearchDays; ++days) {
        const DateTime date = SeasonSimulationStore::Today().AddDays(days);
        if (const auto game = UnplayedGameOn(teamId, date))
            return UpcomingGame{date, game->OpponentOf(teamId), game->homeTeamId == teamId};
        // A club that waits for its opponent has no next game to show, and next season's
        // opener is not it.
        const std::optional<PostseasonGame> postseason = VisiblePostseasonGame(date);
        if (postseason && AwaitsPostseasonOpponent(teamId, postseason->seriesKey))
            return std::nullopt;
    }
    return std::nullopt;
}

bool HasPendingRegularGameToday(int teamId) {
    const DateTime today = SeasonSimulationStore::Today();
    return SeasonSimulationStore::IsRegularSeasonGameDate(today) && UnplayedGameOn(teamId, today);
}

bool HasPendingPostseasonGameToday() {
    const DateTime today = SeasonSimulationStore::Today();
    // Any result counts: a draw just played can move another game onto today's place.
    return PostseasonGameOn(today) && SeasonSimulationStore::GameResultsForDate(today).empty();
}

bool HasPendingSelectedTeamGameToday() {
    // The postseason goes by ManagedPostseasonTeamId instead, and a pending game between two other
    // clubs does not count.
    return HasPendingRegularGameToday(SelectedTeamId()) ||
           (HasPendingPostseasonGameToday() &&
            UnplayedGameOn(ManagedPostseasonTeamId(), SeasonSimulationStore::Today()));
}

Ref<GameResultRecord> SimulateCurrentPostseasonGame() {
    if (!HasPendingPostseasonGameToday()) return nullptr;
    // The check above proves that there is a value. It is held from before play, as afterwards
    // today's place may have another game.
    const LivePostseasonGame game = *PostseasonGameOn(SeasonSimulationStore::Today());
    SeasonSimulationStore::AdvanceClockTo(SeasonSimulationStore::kGameHour);
    auto result = SimulateGame({game.homeTeamId, game.awayTeamId});
    // Without a result no score goes to RecordPostseasonScore, though the clock has been sent to
    // the game hour already.
    if (!result) return nullptr;

    SeasonSimulationStore::SetCurrentTime(SeasonSimulationStore::kAfterGameHour, 0);
    SeasonSimulationStore::RecordPostseasonScore(game, result->homeScore, result->awayScore);
    AddGameResultNews(*result, game.label);
    TrackVacationResult(result, game.label, true);
    return result;
}

Ref<GameResultRecord> SimulateTodaysGames() {
    const bool regular = HasPendingRegularGameToday(SelectedTeamId());
    if (!regular && !HasPendingPostseasonGameToday()) return nullptr;
    // The clock is moved in two steps so that the news is archived after the pre-game step and
    // before the game.
    SeasonSimulationStore::AdvanceClockTo(SeasonSimulationStore::kPreGameHour);
    ArchiveCurrentDateNews();
    SeasonSimulationStore::AdvanceClockTo(SeasonSimulationStore::kGameHour);
    auto result =
        regular ? SimulateRegularSeasonDay(SelectedTeamId()) : SimulateCurrentPostseasonGame();
    // The day's outings have tired some arms, and a tired one is passed over tomorrow.
    QueueTomorrowsGameReports();
    return result;
}

}  // namespace FreshLobbyRuntime
