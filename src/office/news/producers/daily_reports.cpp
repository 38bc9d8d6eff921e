/*
 * Writes the day-before news on the user's club: a roster check signed by the coaches, and a short
 * preview and a full report signed by the analysts. QueueTomorrowsGameReports finds tomorrow's
 * unplayed game, asks once for both expected starters and passes the same answer into all three
 * texts. The article ids are built from the user's club and the date of the game and go through
 * PublishOrRewriteNews, so a later run on the same day meets the earlier articles. The full report
 * can also be built alone, for a given coming game, without being published.
 */
#include "office/news/producers/daily_reports.h"

#include <fmt/format.h>

#include <utility>

#include "core/korean_particles.h"
#include "core/lists.h"
#include "core/text.h"
#include "data/front_office_data_access.h"
#include "data/localization.h"
#include "data/records/roster_levels.h"
#include "engine/lineup/lineup_editing.h"
#include "office/day/blockers.h"
#include "office/day/starters_ahead.h"
#include "office/day/todays_games.h"
#include "office/news/bylines.h"
#include "office/news/news_archive.h"
#include "office/scouting/pregame_report.h"
#include "office/statistics/rate_statistics.h"
#include "season/calendar/pairings.h"
#include "season/calendar/postseason_calendar.h"
#include "season/calendar/season_calendar.h"
#include "season/competition/player_records.h"
#include "season/competition/team_records.h"
#include "season/health/availability.h"
#include "season/lookups/club_lookups.h"
#include "season/lookups/player_lookups.h"

namespace FreshLobbyRuntime {
namespace {

// Looks at the next calendar day alone, not for the next game: with the club's next game two days
// off it returns nothing, and no report is written today.
std::optional<UpcomingGame> TryGetTomorrowOpponent() {
    const DateTime tomorrow = SeasonSimulationStore::Today().AddDays(1);
    const std::optional<GamePairing> game = UnplayedGameOn(SelectedTeamId(), tomorrow);
    if (!game) return std::nullopt;
    return UpcomingGame{tomorrow, game->OpponentOf(SelectedTeamId()),
                        game->homeTeamId == SelectedTeamId()};
}

/// Who the staff expect to start the coming game, for the user's club and for its opponent.
struct ExpectedStarters {
    // Null while no starter is known, as is `theirs`; the texts then say so in a sentence of their
    // own.
    PlayerRef ours;
    PlayerRef theirs;
};

ExpectedStarters ExpectedStartersOf(const UpcomingGame& game) {
    return {StartingPitcherOn(SelectedTeamId(), game.date),
            StartingPitcherOn(game.opponentId, game.date)};
}

// A count of zero or less reads as a full roster, so the sentence cannot offer a negative number
// of places.
std::string FreePlacesSentence() {
    const int free = FreeFirstTeamPlaces();
    if (free <= 0) return fmt::format("1군 정원 {}명이 모두 찼습니다.", kFirstTeamEntryLimit);
    return fmt::format("1군 정원 {}명 중 {}자리가 비어 있어, 2군에서 선수를 올릴 수 있습니다.",
                       kFirstTeamEntryLimit, free);
}

/// "부산 웨이브스, 1군 엔트리 25명 운영 (빈자리 3)".
std::string RosterCheckTitle(const std::string& club, int firstTeam) {
    // The free places are counted apart from `firstTeam`, so the caller's number has to come from
    // the same, current roster or the two halves of the title disagree.
    const int free = FreeFirstTeamPlaces();
    const std::string title = fmt::format("{}, 1군 엔트리 {}명 운영", club, firstTeam);
    return free > 0 ? fmt::format("{} (빈자리 {})", title, free) : title;
}

/// Written on the day before the game, which is not the next one while today's is still to come:
/// so it says "내일", as the schedule card's next game may be today's.
std::string RosterCheckBody(const RefList<PlayerData>& firstTeam, const PlayerRef& starter) {
    // The fielders are whoever is left: 25 players with 12 pitchers among them give 13 fielders.
    const int pitchers = CountIf(firstTeam, &PlayerData::IsPitcher);
    const auto injured = Filter(firstTeam, [](const PlayerRef& player) {
        return SeasonSimulationStore::GetActiveInjury(player->id) != nullptr;
    });
    // The last three arguments are whole sentences, each opening a paragraph or closing one, so
    // every variant has to carry its own full stop. Two injured players read as both names, then
    // "등 2명".
    return fmt::format(
        "{} 코치진에서 내일 경기를 앞두고 1군 엔트리와 선발 운용 계획을 최종 점검했습니다. "
        "현재 엔트리는 투수 {}명과 야수 {}명, 총 {}명으로 구성되어 있습니다. {}\n\n"
        "{} 경기 당일에도 부상 상태와 컨디션을 다시 확인해 출전 가능한 선수 명단을 감독님께 "
        "보고드리겠습니다.\n\n"
        "{} 불펜진은 최근 등판일과 현재 회복 상태를 기준으로 준비시키겠습니다. "
        "경기 전 몸 상태를 확인한 뒤 우선 기용 가능한 투수도 함께 말씀드리겠습니다.\n\n"
        "최종 선발 라인업과 벤치 구성은 경기 시작 전에 다시 확인해드리겠습니다. "
        "엔트리 변동이나 새로운 부상 소식이 발생하면 즉시 전달해드리겠습니다.",
        GetTeamName(), pitchers, Count(firstTeam) - pitchers, Count(firstTeam),
        FreePlacesSentence(),
        injured.empty() ? "현재 1군 엔트리에 부상 선수는 없습니다."
                        : fmt::format("부상자 명단에는 {} 등 {}명이 올라 있습니다.",
                                      Join(Map(injured, &PlayerData::name), ", "), injured.size()),
        starter ? fmt::format("내일 경기 선발 투수는 {}입니다.", starter->name)
                : "내일 경기 선발 투수는 아직 확정되지 않았습니다.");
}

// Postseason dates are split off first, because the series brief is looked up by the index of a
// regular season game. The season year is taken from the date through SeasonYear, as a winter
// league's season lasts into the next calendar year.
std::string ScheduleText(const UpcomingGame& game) {
    if (!SeasonSimulationStore::IsRegularSeasonGameDate(game.date))
        return GetTeamName(game.opponentId) + "전 " + PostseasonCalendarLabel(game.date);
    return RegularSeasonSeriesBrief(SelectedTeamId(),
                                    SeasonSimulationStore::GameIndexForDate(game.date),
                                    SeasonSimulationStore::SeasonYear(game.date));
}

// Before the club's first game a record of "0승 0무 0패" would look like a result, so the text says
// instead that there is nothing to judge by.
std::string OpponentRecordText(int opponentId) {
    const auto record = SeasonSimulationStore::GetTeamRecord(opponentId);
    if (record->Games() < 1)
        return FormatWithParticles(
            "{}은(는) 아직 정규시즌 경기 기록이 없어 순위와 최근 흐름을 평가할 표본이 없습니다.",
            GetTeamName(opponentId));
    return FormatWithParticles("{}은(는) 현재 {}승 {}무 {}패를 기록하고 있습니다.",
                               GetTeamName(opponentId), record->wins, record->draws,
                               record->losses);
}

// `starter` is the opponent's. Both summaries return "-" for nobody, which would land in the
// middle of a sentence, so each is asked for only after a check: the starter for null, the hitter
// for null and for a season without a plate appearance.
std::string PreviewBody(const UpcomingGame& game, const PlayerRef& starter) {
    const PlayerRef keyHitter = AnalysisCoachAIService::SelectKeyHitter(
        FrontOfficeDataAccess::ViewTeamPlayers(game.opponentId));
    return fmt::format(
        "내일 일정은 {}입니다. {} 전력분석팀에서 경기 하루 전 상대의 예상 선발과 주력 타자, 최근 "
        "팀 성적을 중심으로 자료를 정리했습니다.\n\n"
        "{} 경기 결과가 더 쌓이면 최근 5경기의 득점과 실점 흐름까지 반영해 다시 "
        "보고드리겠습니다.\n\n"
        "{} 구위와 제구, 변화구, 체력 평가는 현재 스카우팅 자료와 올 시즌 등판 기록을 함께 "
        "반영했습니다.\n\n"
        "{} 실제 선발 라인업이 발표되면 출전 선수와 타순을 기준으로 주의할 선수를 다시 "
        "정리해드리겠습니다.",
        ScheduleText(game), GetTeamName(), OpponentRecordText(game.opponentId),
        starter ? FormatWithParticles("상대 선발은 {}(으)로 예상됩니다.",
                                      OpponentStarterSummary(starter))
                : "상대 선발 투수는 아직 발표되지 않았습니다.",
        HasHitterSeasonSample(keyHitter)
            ? fmt::format("상대 타선에서는 {}의 최근 성적이 가장 두드러집니다.",
                          OpponentHitterSummary(keyHitter))
            : "상대 타선은 아직 시즌 기록이 없어 현재 능력치와 예상 라인업을 중심으로 "
              "점검했습니다.");
}

// The id also carries `report.id`, so a rewrite meets the earlier article only while the report
// keeps that id. A starter who is not known is stored as 0. The time is today's game hour,
// whatever the date of the game.
NewsItem OpponentAnalysisFor(const UpcomingGame& game, const ExpectedStarters& starters) {
    const int teamId = SelectedTeamId();
    const PregameReport report = AnalysisCoachAIService::BuildPregameReport(
        teamId, game.opponentId, game.date, starters.ours, starters.theirs);
    return SignedByAnalysts(
        {.id = fmt::format("analysis-{}-{}-{}", teamId, game.date.Key(), report.id),
         .title = report.title,
         .category = T(report.category),
         .body = report.body,
         .playerId = report.focusPlayerId,
         .sentAt = SeasonSimulationStore::Today().At(SeasonSimulationStore::kGameHour),
         .ourStarterId = starters.ours ? starters.ours->id : 0,
         .opponentStarterId = starters.theirs ? starters.theirs->id : 0});
}

}  // namespace

void QueueTomorrowsGameReports() {
    const std::optional<UpcomingGame> game = TryGetTomorrowOpponent();
    if (!game) return;
    const int teamId = SelectedTeamId();
    const std::string club = GetTeamName();
    const DateTime today = SeasonSimulationStore::Today();
    const auto firstTeam = GetFirstTeamPlayers();
    // Asked once for all three: writing a report changes nobody's turn or fitness.
    const ExpectedStarters starters = ExpectedStartersOf(*game);

    // The roster check takes our starter and the preview below takes theirs. Both are PlayerRef,
    // so the compiler would not notice a swap.
    NewsItem rosterCheck{.id = fmt::format("operation-check-{}-{}", teamId, game->date.Key()),
                         .title = RosterCheckTitle(club, Count(firstTeam)),
                         .category = "구단 운영",
                         .body = RosterCheckBody(firstTeam, starters.ours),
                         .sentAt = today.At(7)};
    NewsItem preview{.id = fmt::format("front-report-{}-{}", teamId, game->date.Key()),
                     .title = fmt::format("{}, 내일 {}전", club, GetTeamName(game->opponentId)),
                     .category = "상대 분석",
                     .body = PreviewBody(*game, starters.theirs),
                     .sentAt = today.At(8)};
    PublishOrRewriteNews(SignedByCoaches(std::move(rosterCheck)));
    PublishOrRewriteNews(SignedByAnalysts(std::move(preview)));
    // Already signed by OpponentAnalysisFor, unlike the two above, which are signed as they are
    // handed over.
    PublishOrRewriteNews(OpponentAnalysisFor(*game, starters));
}

// Asks for the starters afresh. If a pitcher has changed since the last full run, this report
// follows him, while the roster check and the preview keep their text until
// QueueTomorrowsGameReports runs again.
void QueueCurrentOpponentAnalysisNews() {
    if (const std::optional<UpcomingGame> game = TryGetTomorrowOpponent())
        PublishOrRewriteNews(OpponentAnalysisFor(*game));
}

NewsItem OpponentAnalysisFor(const UpcomingGame& game) {
    return OpponentAnalysisFor(game, ExpectedStartersOf(game));
}

// The row of bare placeholders alternates numbers and labels, so that each label can pass through
// T: 10 wins and 5 losses give "10승 5패". An argument added or removed here shifts all that follow
// it.
std::string OpponentStarterSummary(const PlayerRef& player) {
    if (!player) return "-";
    const PlayerSeasonRecord& line = SeasonLine(*player);
    return fmt::format("{}({})  ERA {}  {}{}{}{}{}{}{}", player->name, player->position,
                       SeasonSimulationStore::EraText(*player), line.wins, T("승 "), line.losses,
                       T("패  "), SeasonSimulationStore::InningsText(*player), T("이닝  WHIP "),
                       SeasonSimulationStore::WhipText(*player));
}

// Prints the season line even when it is empty, so a caller who wants real figures asks
// HasHitterSeasonSample first. With 20 home runs and 80 batted in, it ends in "20홈런  80타점".
std::string OpponentHitterSummary(const PlayerRef& player) {
    if (!player) return "-";
    const PlayerSeasonRecord& line = SeasonLine(*player);
    return fmt::format("{}({})  타율 {}  {}{}{}{}", player->name, player->position,
                       SeasonSimulationStore::AverageText(*player), line.homeRuns, T("홈런  "),
                       line.rbi, T("타점"));
}

// One plate appearance is enough. Null counts as no sample, and is tested first because the count
// needs a player.
bool HasHitterSeasonSample(const PlayerRef& player) {
    return player && AnalysisCoachAIService::HitterPlateAppearances(*player) > 0;
}

}  // namespace FreshLobbyRuntime
