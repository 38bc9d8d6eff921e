#include "office/news/producers/league_journalism.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <span>
#include <tuple>

#include "career/awards/award_scores.h"
#include "core/hash.h"
#include "core/korean_particles.h"
#include "core/lists.h"
#include "core/number_text.h"
#include "core/numbers.h"
#include "data/front_office_data_access.h"
#include "office/news/bylines.h"
#include "office/news/news_archive.h"
#include "office/news/news_time.h"
#include "office/news/producers/game_results.h"
#include "office/offers/staff/front_office_scores.h"
#include "office/statistics/rate_statistics.h"
#include "office/statistics/standings.h"
#include "season/calendar/season_calendar.h"
#include "season/competition/game_results.h"
#include "season/league.h"
#include "season/lookups/club_lookups.h"

namespace FreshLobbyRuntime {
namespace {

/// A count that makes the papers as it passes each of its marks.
struct SeasonMark {
    std::string_view key;
    std::string_view label;
    int PlayerSeasonRecord::*count;
    std::vector<int> marks;
};

const SeasonMark kPitcherMarks[] = {
    {"wins", "승", &PlayerSeasonRecord::wins, {10, 15, 20}},
    {"saves", "세이브", &PlayerSeasonRecord::saves, {20, 30, 40}},
    {"strikeouts", "탈삼진", &PlayerSeasonRecord::strikeouts, {100, 150, 200}},
    {"holds", "홀드", &PlayerSeasonRecord::holds, {20, 30, 40}},
};
const SeasonMark kHitterMarks[] = {
    {"hits", "안타", &PlayerSeasonRecord::hits, {100, 150, 200}},
    {"home-runs", "홈런", &PlayerSeasonRecord::homeRuns, {20, 30, 40, 50}},
    {"rbi", "타점", &PlayerSeasonRecord::rbi, {80, 100, 120}},
    {"steals", "도루", &PlayerSeasonRecord::steals, {30, 40, 50}},
};

bool IsCompetitionNewsDate(DateTime day) {
    const int year = SeasonSimulationStore::SeasonYear(day);
    return day >= SeasonSimulationStore::RegularSeasonOpeningDay(year).Date() &&
           day <= SeasonSimulationStore::KoreanSeriesEndDate(year);
}

RefList<PlayerData> ClubPlayers() {
    return FrontOfficeDataAccess::AllPlayersSnapshot().OfTeams(
        1, SeasonSimulationStore::LeagueTeamCount());
}

std::string SeasonLineText(const PlayerData& player) {
    const PlayerSeasonRecord& line = SeasonLine(player);
    if (player.IsPitcher()) {
        return fmt::format("시즌 성적은 {}경기 {}승 {}패, {}세이브, 평균자책점 {}, {}탈삼진이다.",
                           line.pitcherGames, line.wins, line.losses, line.saves,
                           FormatNumber(SeasonSimulationStore::AwardEarnedRunAverage(line), "0.00"),
                           line.strikeouts);
    }
    return fmt::format("시즌 성적은 {}경기 타율 {}, {}홈런, {}타점, {}도루다.", line.games,
                       FormatNumber(HitterAverageValue(player), "0.000"), line.homeRuns, line.rbi,
                       line.steals);
}

bool IsNotable(const GameResultRecord& game) {
    const auto [low, high] = std::minmax(game.homeScore, game.awayScore);
    return high - low >= 8 || high + low >= 18 || (low == 0 && high >= 4);
}

void QueueNotableLeagueGameNews(const GameResultRecord& game) {
    if (!IsNotable(game) || game.Involves(SelectedTeamId())) return;
    const std::string id =
        "journal-league-game-" +
        SeasonSimulationStore::GameKey(game.dateKey, game.homeTeamId, game.awayTeamId);
    if (IsArchived(id)) return;
    PublishNews(
        WrittenBy(news_beat::kField, {.id = id,
                                      .title = BuildGameResultNewsTitle(game),
                                      .category = "리그",
                                      .body = BuildGameResultNewsBody(game),
                                      .playerId = game.mvpPlayerId,
                                      .sentAt = NaturalNewsTime(ParseDateKey(game.dateKey), id, 22),
                                      .newsKind = "league-result"}));
}

void QueueStreakNews(int teamId, const GameResultRecord& game, bool winning, int length) {
    const std::string id = fmt::format("journal-streak-{}-{}-{}-{}", game.dateKey, teamId,
                                       winning ? "win" : "loss", length);
    if (IsArchived(id)) return;
    const std::string club = GetTeamName(teamId);
    const std::string body = FormatWithParticles(
        "{}이(가) {}전에서 {}-{}{}{}{}\n\n이 경기까지 시즌 성적은 {}(이)다. {}", club,
        GetTeamName(game.OpponentOf(teamId)), game.ScoreOf(teamId), game.ScoreAgainst(teamId),
        winning ? " 승리를 거두며 " : " 패배를 당하며 ", length,
        winning ? "연승을 기록했다." : "연패에 빠졌다.", TeamNewsRecordText(teamId, game.dateKey),
        winning ? "최근 이어진 연승으로 순위 경쟁의 흐름도 달라졌다."
                : "연패 기간 동안 득점과 실점의 균형을 되찾는 것이 과제로 남았다.");
    PublishNews(WrittenBy(news_beat::kRecord,
                          {.id = id,
                           .title = fmt::format("{}, {}{}", club, length,
                                                winning ? "연승... 상승세 이어갔다" : "연패 수렁"),
                           .category = "리그",
                           .body = body,
                           .playerId = game.mvpPlayerId,
                           .sentAt = NaturalNewsTime(ParseDateKey(game.dateKey), id, 22),
                           .newsKind = winning ? "winning-streak" : "losing-streak"}));
}

/// Walks the club's whole season, so an article that is missing gets written on the next run.
void QueueClubGameNews(int teamId) {
    GameOutcome previous = GameOutcome::Draw;
    int length = 0;
    for (const auto& game : SeasonSimulationStore::TeamGameResultsForSeason(
             teamId, SeasonSimulationStore::CurrentSeasonYear())) {
        if (game->homeTeamId == teamId) QueueNotableLeagueGameNews(*game);
        const GameOutcome outcome = TeamGameOutcome(*game, teamId);
        length = std::exchange(previous, outcome) == outcome ? length + 1 : 1;
        if (outcome != GameOutcome::Draw && (length == 5 || length == 7 || length % 10 == 0)) {
            QueueStreakNews(teamId, *game, outcome == GameOutcome::Win, length);
        }
    }
}

void QueuePlayerMilestones(const PlayerData& player) {
    const PlayerSeasonRecord& line = SeasonLine(player);
    for (const SeasonMark& stat : player.IsPitcher() ? kPitcherMarks : kHitterMarks) {
        const int value = line.*stat.count;
        const auto nextMark = std::ranges::upper_bound(stat.marks, value);
        if (nextMark == stat.marks.begin()) continue;
        const int mark = *std::prev(nextMark);

        const std::string id =
            fmt::format("journal-player-milestone-{}-{}-{}-{}",
                        SeasonSimulationStore::CurrentSeasonYear(), player.id, stat.key, mark);
        if (IsArchived(id)) continue;
        const std::string body = FormatWithParticles(
            "{}의 {}이(가) 시즌 {}{}을(를) 넘어섰다.\n\n현재 기록은 {}{}(이)다. {}",
            GetTeamName(player.team_id), player.name, mark, stat.label, value, stat.label,
            SeasonLineText(player));
        PublishNews(
            WrittenBy(news_beat::kRecord,
                      {.id = id,
                       .title = fmt::format("{}, 시즌 {}{} 고지", player.name, mark, stat.label),
                       .category = "기록",
                       .body = body,
                       .playerId = player.id,
                       .sentAt = NaturalNewsTime(SeasonSimulationStore::Today(), id, 21),
                       .newsKind = "player-milestone"}));
    }
}

float TradeInterestScore(const PositionNeeds& needs, const PlayerData& player) {
    const PlayerSeasonRecord& line = SeasonLine(player);
    float form = 0.0f;
    if (player.IsPitcher() && line.outsPitched >= 30) {
        form = Clamp((4.5f - PitcherEraValue(player)) * 2.0f, -4.0f, 7.0f);
    } else if (line.atBats >= 40) {
        form = Clamp(line.homeRuns * 0.25f, 0.0f, 6.0f) +
               Clamp((HitterAverageValue(player) - 0.26f) * 30.0f, -4.0f, 6.0f);
    }
    return player.GetOverallRating() + form + 0.8f * needs.For(player) -
           0.7f * std::max(0, player.age - 30);
}

std::string_view PositionGroupText(const PlayerData& player) {
    if (player.IsPitcher()) return player.position == Positions::kStarter ? "선발진" : "불펜";
    if (player.position == Positions::kCatcher) return "포수진";
    return Positions::IsOutfield(player.position) ? "외야진" : "내야진";
}

PlayerRef RumouredTarget(int suitorId, const std::string& period) {
    const PositionNeeds needs(suitorId);
    const auto pool = Filter(ClubPlayers(), [=](const PlayerRef& player) {
        return player->team_id != suitorId && player->age < 35;
    });
    const auto shortlist = Take(
        SortedBy(pool,
                 [&](const PlayerRef& player) {
                     return std::tuple(Descending(TradeInterestScore(needs, *player)), player->id);
                 }),
        8);
    if (shortlist.empty()) return nullptr;
    const PlayerRef target =
        shortlist[HashIndex(StableHash("trade-interest-player-" + period), Count(shortlist))];
    return target->GetOverallRating() >= 66.0f ? target : nullptr;
}

void QueueTradeMarketInterestNews(DateTime today) {
    // The rumour changes every six days.
    const std::string period = fmt::format("{}-{}", today.Year(), today.DayOfYear() / 6);
    const int suitorId = 1 + HashIndex(StableHash("trade-interest-team-" + period),
                                       SeasonSimulationStore::LeagueTeamCount());
    const PlayerRef target = RumouredTarget(suitorId, period);
    if (!target) return;
    const std::string id =
        fmt::format("journal-trade-interest-{}-{}-{}", period, suitorId, target->id);
    if (IsArchived(id)) return;

    constexpr std::string_view kTitles[] = {"{0}, {1} 주시", "{1} 향한 {0}의 관심",
                                            "{0}, 트레이드 후보로 {1} 검토",
                                            "이적시장에 떠오른 {1}... {0} 움직임"};
    const std::string suitor = GetTeamName(suitorId);
    const std::string title =
        fmt::format(fmt::runtime(kTitles[HashIndex(StableHash(id + "-title"), Count(kTitles))]),
                    suitor, target->name);
    const std::string body = FormatWithParticles(
        "{0}이(가) {1}의 {2}을(를) 트레이드 후보군에 올려놓고 관찰 중인 것으로 알려졌다.\n\n{3}\n\n"
        "{0}은(는) {4} 전력 보강을 검토하고 있다. 아직 구단 간 공식 제안이 오간 단계는 아닌 것으로 "
        "전해졌다.",
        suitor, GetTeamName(target->team_id), target->name, SeasonLineText(*target),
        PositionGroupText(*target));
    PublishNews(WrittenBy(news_beat::kMarket, {.id = id,
                                               .title = title,
                                               .category = "이적시장",
                                               .body = body,
                                               .playerId = target->id,
                                               .sentAt = NaturalNewsTime(today, id, 14),
                                               .newsKind = "trade-interest"}));
}

}  // namespace

void QueueLeagueJournalismNews() {
    const DateTime today = SeasonSimulationStore::Today();
    const bool inCompetition = IsCompetitionNewsDate(today);
    if (inCompetition) {
        for (int teamId = 1; teamId <= SeasonSimulationStore::LeagueTeamCount(); ++teamId)
            QueueClubGameNews(teamId);
        for (const PlayerRef& player : ClubPlayers()) QueuePlayerMilestones(*player);
    }
    if (!inCompetition || (today.Month() >= 4 && today.Month() <= 7))
        QueueTradeMarketInterestNews(today);
}

}  // namespace FreshLobbyRuntime
