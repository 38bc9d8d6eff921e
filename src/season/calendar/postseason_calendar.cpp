/*
 * Maps dates to postseason games and works out which clubs meet in them. A date becomes a day
 * offset, PostseasonSeriesForDate walks the ladder of series to find the game on that day, and the
 * other date functions filter or label its answer. Matchups come from the regular-season seeds and
 * from the winner of the series one rung below. The extra games played, the skipped games and the
 * winners are read from the season state, so the answers change as the postseason is played.
 */
#include "season/calendar/postseason_calendar.h"

#include <fmt/format.h>

#include <span>
#include <vector>

#include "core/lists.h"
#include "data/localization.h"
#include "season/calendar/season_calendar.h"
#include "season/clock.h"
#include "season/competition/postseason.h"
#include "season/competition/team_records.h"
#include "season/competition/titles.h"
#include "season/league.h"
#include "season/lookups/club_lookups.h"
#include "season/staff/manager_profile.h"

namespace FreshLobbyRuntime {
namespace {

namespace Season = SeasonSimulationStore;

constexpr int kQualifiers = 5;

constexpr int kWildCardDays[] = {0, 1};
constexpr int kFiveGameDays[] = {0, 1, 3, 4, 6};
constexpr int kSevenGameDays[] = {0, 1, 3, 4, 5, 7, 8};

/// A rung of the ladder: its seed waits for the winner of the rung below.
struct SeriesPlan {
    std::string_view key;
    int highSeed;
    int firstDay;  ///< From the start of the postseason, when no extra game has been played.
    std::span<const int> gameDays;  ///< From the first day.
};

// The order matters: a rung's feeder is the entry before it, and extra games are carried forward
// from entry to entry. The last scheduled game falls on day 19 + 8 = 27, the same offset that
// KoreanSeriesEndDate uses, so the two must change together.
constexpr SeriesPlan kLadder[] = {
    {series_key::kWildCard, 4, 0, kWildCardDays},
    {series_key::kSemiPlayoff, 3, 3, kFiveGameDays},
    {series_key::kPlayoff, 2, 11, kFiveGameDays},
    {series_key::kKoreanSeries, 1, 19, kSevenGameDays},
};

/// The number of the game on that day of the series, or 0. Extra games follow one a day: those
/// already played keep their days, and the next is due on the day after them.
int GameNumberOn(const SeriesPlan& series, int day) {
    if (const int place = IndexOf(series.gameDays, day); place >= 0) return place + 1;
    // Days before the series or between its games give a value below 1 here and so end as 0. In a
    // five-game series the last planned day is 6, so day 7 is extra game 1. It is numbered 5 + 1 =
    // 6 if it has been played or is due now.
    const int extraGame = day - series.gameDays.back();
    const int played = Season::PostseasonExtraGamesPlayed(series.key);
    const bool due = extraGame == played + 1 && Season::PostseasonSeriesNeedsExtraGame(series.key);
    return extraGame >= 1 && (extraGame <= played || due) ? Count(series.gameDays) + extraGame : 0;
}

bool IsSkipped(const PostseasonGame& game) {
    return Season::IsPostseasonGameSkipped(game.seriesKey, game.gameNumber);
}

std::string GameLabel(const PostseasonGame& game) {
    const std::string word = game.seriesKey == series_key::kWildCard
                                 ? T("와일드카드")
                                 : PostseasonSeriesDisplayName(game.seriesKey);
    return fmt::format("{} {}{}", word, game.gameNumber, T("차전"));
}

}  // namespace

int PostseasonOffset(DateTime date) {
    // The offset counts from the postseason of the date's own season, not of the current one.
    return DaysBetween(Season::PostseasonStartDate(Season::SeasonYear(date)), date);
}

bool IsPostseasonCalendarPreviewDate(DateTime date) {
    return PostseasonOffset(date) >= 0 &&
           date.Date() <= Season::KoreanSeriesEndDate(Season::SeasonYear(date));
}

bool IsPostseasonDate(DateTime date) {
    return IsPostseasonCalendarPreviewDate(date) && Season::AllTeamsRegularSeasonComplete();
}

std::optional<PostseasonGame> PostseasonSeriesForDate(DateTime date) {
    // The day is shifted instead of the ladder. After one extra game in the semi-playoff, day 12
    // is read as day 11 by the time the playoff is tried, which makes it that series' first game.
    int day = PostseasonOffset(date);
    for (const SeriesPlan& series : kLadder) {
        if (const int gameNumber = GameNumberOn(series, day - series.firstDay); gameNumber > 0) {
            return PostseasonGame{std::string(series.key), gameNumber};
        }
        // Each extra game pushes every later series back a day.
        if (series.key != series_key::kWildCard)
            day -= Season::PostseasonExtraGamesPlayed(series.key);
    }
    return std::nullopt;
}

std::optional<PostseasonGame> VisiblePostseasonGame(DateTime date) {
    if (!IsPostseasonDate(date)) return std::nullopt;
    std::optional<PostseasonGame> game = PostseasonSeriesForDate(date);
    // A game that the series no longer needs is dropped here, although PostseasonSeriesForDate
    // still reports it.
    return game && !IsSkipped(*game) ? game : std::nullopt;
}

bool IsVisiblePostseasonGameDate(DateTime date) {
    return VisiblePostseasonGame(date).has_value();
}

bool IsVisiblePostseasonCalendarDate(DateTime date) {
    return PostseasonSlot(date).has_value();
}

bool IsPostseasonScheduleReleased(int year) {
    // This holds from the last day itself once its games are done, whereas PostseasonMatchupText
    // waits until the day after.
    return Season::Today() >= Season::RegularSeasonEndDate(year) &&
           Season::AllTeamsRegularSeasonComplete();
}

std::optional<PostseasonGameSlot> PostseasonSlot(DateTime date) {
    // The window has to be tested first, because a date outside it has no game either and would be
    // taken for a rest day. A skipped game gives nothing at all, not a rest day. The label can be
    // shown while the regular season is still running.
    if (!IsPostseasonCalendarPreviewDate(date)) return std::nullopt;
    const std::optional<PostseasonGame> game = PostseasonSeriesForDate(date);
    if (!game) return PostseasonGameSlot{.label = T("휴식일"), .rest = true};
    if (IsSkipped(*game)) return std::nullopt;
    return PostseasonGameSlot{
        .seriesKey = game->seriesKey, .label = GameLabel(*game), .gameNumber = game->gameNumber};
}

std::optional<PostseasonSeeds> PostseasonMatchup(std::string_view seriesKey) {
    const int rung =
        IndexWhere(kLadder, [&](const SeriesPlan& series) { return series.key == seriesKey; });
    const std::vector<int> seeds = Season::RegularSeasonSeedTeamIds(Season::CurrentSeasonYear());
    // An unknown key gives rung -1, and too few seeds would put the lookups below out of range.
    if (rung < 0 || Count(seeds) < kQualifiers) return std::nullopt;

    // Seeds count from 1 and the list from 0. The lowest rung pairs the fourth seed with the
    // fifth; a higher one, such as the playoff, pairs its own seed with the winner of the rung
    // before it.
    const int highSeedTeamId = seeds[kLadder[rung].highSeed - 1];
    if (rung == 0) return PostseasonSeeds{highSeedTeamId, seeds[kQualifiers - 1]};
    const Ref<PostseasonSeriesState> feeder =
        Season::GetPostseasonSeriesState(kLadder[rung - 1].key);
    if (!feeder || !feeder->winnerDecided) return std::nullopt;
    return PostseasonSeeds{highSeedTeamId, feeder->winnerTeamId};
}

bool AwaitsPostseasonOpponent(int teamId, std::string_view seriesKey) {
    const int rung =
        IndexWhere(kLadder, [&](const SeriesPlan& series) { return series.key == seriesKey; });
    const std::vector<int> seeds = Season::RegularSeasonSeedTeamIds(Season::CurrentSeasonYear());
    // The lowest rung is left out because both its clubs come straight from the seeds. Past these
    // checks, an undecided series below is the one reason left for PostseasonMatchup to be empty.
    if (rung <= 0 || Count(seeds) < kQualifiers || seeds[kLadder[rung].highSeed - 1] != teamId)
        return false;
    return !PostseasonMatchup(seriesKey);
}

bool PostseasonHighSeedHome(std::string_view seriesKey, int gameNumber) {
    if (seriesKey == series_key::kWildCard || gameNumber <= 2) return true;
    // The lower seed hosts games 3 and 4 of a five-game series and games 3 to 5 of the Korean
    // Series, whose extra games stay with the higher seed.
    return seriesKey == series_key::kKoreanSeries ? gameNumber >= 6 : gameNumber == 5;
}

int ManagedPostseasonTeamId() {
    const int employer = ManagerProfile::Career().currentTeamId;
    // The club that employs the manager comes first; the selected club stands in when the employer
    // is not a club of this league.
    return Season::IsLeagueTeamId(employer) ? employer : SelectedTeamId();
}

std::string PostseasonSeriesDisplayName(std::string_view seriesKey) {
    return T(Season::SeriesDisplayName(seriesKey));
}

std::string PostseasonCalendarLabel(DateTime date) {
    const std::optional<PostseasonGameSlot> slot = PostseasonSlot(date);
    return slot ? slot->label : "";
}

std::string PostseasonMatchupText(DateTime date) {
    const std::optional<PostseasonGame> game = PostseasonSeriesForDate(date);
    const bool regularSeasonOver =
        Season::Today() > Season::RegularSeasonEndDate(Season::SeasonYear(date)) &&
        Season::AllTeamsRegularSeasonComplete();
    if (!game || !regularSeasonOver) return "";
    const std::optional<PostseasonSeeds> clubs = PostseasonMatchup(game->seriesKey);
    if (!clubs) return "";

    const std::string high = GetTeamName(clubs->highSeedTeamId);
    const std::string low = GetTeamName(clubs->lowSeedTeamId);
    const bool highHosts = PostseasonHighSeedHome(game->seriesKey, game->gameNumber);
    // The visitors are named first, so the higher seed moves to the right when it hosts.
    return fmt::format("{} vs {}", highHosts ? low : high, highHosts ? high : low);
}

}  // namespace FreshLobbyRuntime
