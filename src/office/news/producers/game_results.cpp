/*
 * Turns a finished game into one article, and hands the score of a postseason game to its series.
 * AddCurrentGameResultNews looks up today's result, records the series score and picks the
 * category; AddGameResultNews then builds the title and body and publishes them, unless the
 * archive has the article. Wording from the winner's side goes through VerdictOf, which means
 * nothing for a draw, so its callers settle draws first. Records and recent form are counted from
 * the season's games up to the article's date, not read from the current standings.
 */
#include "office/news/producers/game_results.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/korean_particles.h"
#include "core/lists.h"
#include "core/text.h"
#include "office/day/progress_log.h"
#include "office/day/todays_games.h"
#include "office/news/bylines.h"
#include "office/news/news_archive.h"
#include "office/news/news_time.h"
#include "office/statistics/club_seasons.h"
#include "office/statistics/standings.h"
#include "season/calendar/season_calendar.h"
#include "season/competition/game_results.h"
#include "season/competition/postseason.h"
#include "season/competition/titles.h"
#include "season/lookups/club_lookups.h"
#include "season/lookups/player_lookups.h"

namespace FreshLobbyRuntime {
namespace {

/// A game that was not drawn, from the winner's side.
struct Verdict {
    std::string winner;
    std::string loser;
    // The winner's score; `low` is the loser's, so `high` is the greater of the two.
    int high = 0;
    int low = 0;
};

/// The home club when it scored more, else the visitors.
int WinnerIdOf(const GameResultRecord& result) {
    // A draw would come out as a win for the visitors, so callers rule it out beforehand.
    return result.homeScore > result.awayScore ? result.homeTeamId : result.awayTeamId;
}

// Callers unpack the result by position, as winner, loser, high, low. Reordering the fields of
// Verdict would swap the names without an error.
Verdict VerdictOf(const GameResultRecord& result) {
    const int winnerId = WinnerIdOf(result);
    return {GetTeamName(winnerId), GetTeamName(result.OpponentOf(winnerId)),
            result.ScoreOf(winnerId), result.ScoreAgainst(winnerId)};
}

/// The club that the player played for in the game: that of his line or, when the game kept no
/// line of his with a club, his club now.
int GameTeamIdOf(const GameResultRecord& result, const PlayerData& player) {
    const auto lineTeam = [&](const auto& lines) {
        const auto line = std::ranges::find_if(
            lines, [&](const auto& each) { return each.playerId == player.id && each.teamId > 0; });
        return line == lines.end() ? 0 : line->teamId;
    };
    // A batting line with a club settles it; a pitcher who did not bat is found through the
    // pitching lines.
    const int batting = lineTeam(result.battingLines);
    const int team = batting > 0 ? batting : lineTeam(result.pitchingLines);
    return team > 0 ? team : player.team_id.Value();
}

// The keys are compared as text, so they must sort in date order. The game of that very day is
// included, and the order of the season's list is kept, which RecentFormText relies on.
std::vector<GameOutcome> OutcomesThrough(int teamId, std::string_view dateKey) {
    std::vector<GameOutcome> outcomes;
    for (const auto& game : RunningSeasonGames(teamId)) {
        if (game->dateKey <= dateKey) outcomes.push_back(TeamGameOutcome(*game, teamId));
    }
    return outcomes;
}

std::string RecentFormText(int teamId, std::string_view dateKey) {
    std::vector<GameOutcome> outcomes = OutcomesThrough(teamId, dateKey);
    // Drops all but the last five: of 8 outcomes the first 3 go, and of 3 none do. Without the
    // minimum, a short list would put the end of the range before its beginning.
    outcomes.erase(outcomes.begin(), outcomes.end() - std::min(Count(outcomes), 5));
    return TextOr(Join(Map(outcomes, GameOutcomeText), "-"), "-");
}

std::string ScoreSentence(const GameResultRecord& result) {
    if (result.IsDraw()) {
        return FormatWithParticles("{}과(와) {}이(가) {}-{}(으)로 승부를 가리지 못했다.",
                                   GetTeamName(result.awayTeamId), GetTeamName(result.homeTeamId),
                                   result.awayScore, result.homeScore);
    }
    const auto [winner, loser, high, low] = VerdictOf(result);
    return FormatWithParticles("{}이(가) {}을(를) {}-{}(으)로 꺾었다.", winner, loser, high, low);
}

}  // namespace

void AddGameResultNews(const GameResultRecord& result, std::string_view category) {
    const std::string id = "game-" + SeasonSimulationStore::GameKey(
                                         result.dateKey, result.homeTeamId, result.awayTeamId);
    // Leaves before the vacation log is touched as well, so a second call for the same date and
    // clubs does not repeat the line there.
    if (IsArchived(id)) return;
    PublishNews(WrittenBy(news_beat::kField, {.id = id,
                                              .title = BuildGameResultNewsTitle(result),
                                              .category = std::string(category),
                                              .body = BuildGameResultNewsBody(result),
                                              .playerId = result.mvpPlayerId,
                                              .sentAt = ParseNewsDate(result.dateKey, 22, 0),
                                              .newsKind = news_kind::kGameResult}));
    AddVacationNewsLine(result.IsDraw() ? "무승부" : VerdictOf(result).winner + " 승리");
}

void AddCurrentGameResultNews(int homeTeamId, int awayTeamId) {
    // Searches under today's date, so this has to run before the calendar moves on from the game.
    const auto result = SeasonSimulationStore::GetGameResult(homeTeamId, awayTeamId,
                                                             SeasonSimulationStore::Today());
    if (!result) return;
    const std::optional<LivePostseasonGame> postseason =
        PostseasonGameOn(SeasonSimulationStore::Today());
    // Done before AddGameResultNews looks in the archive, so the score is passed on even when the
    // article already exists.
    if (postseason)
        SeasonSimulationStore::RecordPostseasonScore(*postseason, result->homeScore,
                                                     result->awayScore);
    AddGameResultNews(*result, postseason
                                   ? SeasonSimulationStore::SeriesDisplayName(postseason->seriesKey)
                                   : kRegularSeasonCategory);
}

std::string BuildGameResultNewsTitle(const GameResultRecord& result) {
    if (result.IsDraw())
        return fmt::format("{}-{}, 승부 가리지 못했다", GetTeamName(result.awayTeamId),
                           GetTeamName(result.homeTeamId));
    const auto [winner, loser, high, low] = VerdictOf(result);
    // The first test that fits wins, so their order matters. A 1-0 game is a shutout, not a
    // one-run game; 13-5 is a rout by 8, though its 18 runs would also make a slugfest; 10-9 is a
    // slugfest, and 5-4 a one-run win. A 7-3 game falls through to the plain title.
    if (low == 0) return fmt::format("{}, {} 타선 봉쇄... {}-0 승리", winner, loser, high);
    if (high - low >= 8) return fmt::format("{}, {}점 차 대승", winner, high - low);
    if (high + low >= 18) return fmt::format("{}, 난타전 끝에 {}-{} 승리", winner, high, low);
    if (high - low == 1) return winner + ", 한 점 차 승부 지켰다";
    // Only a player of the winner is what the winner was led by.
    const PlayerRef mvp = PlayerByAnyId(result.mvpPlayerId);
    // Goes by the club he played for in this game: a player who has since moved from club 3 to
    // club 7 still leads club 3's win.
    const bool ledByMvp = mvp && GameTeamIdOf(result, *mvp) == WinnerIdOf(result);
    return fmt::format("{}{}, {}-{} 승리", ledByMvp ? mvp->name + " 앞세운 " : "", winner, high,
                       low);
}

std::string BuildGameResultNewsBody(const GameResultRecord& result) {
    const std::string home = GetTeamName(result.homeTeamId);
    const std::string away = GetTeamName(result.awayTeamId);
    std::vector<std::string> paragraphs = {
        fmt::format("{} 열린 {}-{}전에서 {}", ParseDateKey(result.dateKey).Format("M월 d일"), away,
                    home, ScoreSentence(result))};
    if (const PlayerRef mvp = PlayerByAnyId(result.mvpPlayerId)) {
        // The outer Trim removes the space that is left at the end when the summary is empty.
        paragraphs.push_back(Trim(FormatWithParticles("{}이(가) 경기 MVP로 선정됐다. {}", mvp->name,
                                                      Trim(result.mvpSummary))));
    }
    paragraphs.push_back(
        FormatWithParticles("경기 종료 기준 {}은(는) {}, {}은(는) {}을(를) 기록했다.", home,
                            TeamNewsRecordText(result.homeTeamId, result.dateKey), away,
                            TeamNewsRecordText(result.awayTeamId, result.dateKey)));
    paragraphs.push_back(fmt::format("{} 최근 5경기 {} / {} 최근 5경기 {}", home,
                                     RecentFormText(result.homeTeamId, result.dateKey), away,
                                     RecentFormText(result.awayTeamId, result.dateKey)));
    return Join(paragraphs, "\n\n");
}

std::string TeamNewsRecordText(int teamId, std::string_view dateKey) {
    // Counting the games keeps the record true to its date: after 20 games, asking for the day of
    // the 17th still gives 17 results.
    const std::vector<GameOutcome> outcomes = OutcomesThrough(teamId, dateKey);
    const auto count = [&](GameOutcome outcome) { return std::ranges::count(outcomes, outcome); };
    return fmt::format("{}승 {}무 {}패", count(GameOutcome::Win), count(GameOutcome::Draw),
                       count(GameOutcome::Loss));
}

}  // namespace FreshLobbyRuntime
