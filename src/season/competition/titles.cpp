/*
 * Turns a completed regular season and each won postseason series into history entries and news
 * milestones. The regular season freezes its table and names its champion; a won series yields an
 * advance milestone or, for the Korean Series, the title. A champion id above 0 in the year's
 * history record marks that title as given, which keeps repeated calls from awarding it again. The
 * regular-season title has to be settled before the Korean Series one, because the integrated
 * title goes to a club that holds both.
 */
#include "season/competition/titles.h"

#include <fmt/format.h>

#include <set>

#include "core/korean_particles.h"
#include "core/lists.h"
#include "data/front_office_data_access.h"
#include "season/calendar/season_calendar.h"
#include "season/clock.h"
#include "season/competition/history.h"
#include "season/competition/team_records.h"
#include "season/league.h"
#include "season/season_state.h"

namespace SeasonSimulationStore {
namespace {

/// One of the two titles of a season.
struct Title {
    std::string_view name;
    std::string_view milestoneKind;
    // Pointers to members, so that `Award` and `TitleHeadline` serve both titles:
    // `season.*title.champion` reaches whichever field the title names.
    int SeasonHistoryRecord::*champion;
    std::string SeasonHistoryRecord::*completedDateKey;
};

constexpr Title kRegularSeasonTitle = {"정규리그", milestone_kind::kRegularChampion,
                                       &SeasonHistoryRecord::regularSeasonChampionTeamId,
                                       &SeasonHistoryRecord::regularSeasonCompletedDateKey};
constexpr Title kKoreanSeriesTitle = {"한국시리즈", milestone_kind::kKoreanSeriesChampion,
                                      &SeasonHistoryRecord::koreanSeriesChampionTeamId,
                                      &SeasonHistoryRecord::koreanSeriesCompletedDateKey};

// Picks one of three headlines from the club's earlier wins of the same title. Wins one and two
// years before make a streak of 3; a latest win five years before gives "5년 만에"; no win at all
// gives the club's first.
std::string TitleHeadline(const Title& title, int teamId, int year) {
    std::set<int> earlierYears;
    for (const Ref<SeasonHistoryRecord>& season : State().seasonHistory) {
        // Only earlier years count, because `Award` has already entered this season's champion by
        // the time the headline is written.
        if (season->year < year && (*season).*title.champion == teamId)
            earlierYears.insert(season->year);
    }
    // Starts at 1 for the title being won, then steps back a year at a time until one is missing.
    int streak = 1;
    while (earlierYears.contains(year - streak)) ++streak;

    const std::string club = TeamName(teamId);
    if (streak > 1) return fmt::format("{}, {} {}년 연속 우승", club, title.name, streak);
    if (earlierYears.empty()) return fmt::format("{}, 구단 역사상 첫 {} 우승", club, title.name);
    // The set is ordered and not empty here, so `rbegin` is the latest win. The year just before
    // is ruled out by the streak check, so the gap is at least 2.
    return fmt::format("{}, {}년 만에 {} 우승", club, year - *earlierYears.rbegin(), title.name);
}

std::string TitleArticle(const Title& title, int teamId, const SeasonHistoryRecord& season) {
    std::string article = FormatWithParticles("{}이(가) {}시즌 {} 정상에 올랐습니다.",
                                              TeamName(teamId), season.year, title.name);
    // Looks in the season's stored standings, so a Korean Series article also quotes the
    // regular-season record. Without a row for the club the article ends after its first sentence.
    const TeamSeasonSnapshot* row =
        FindWhere(season.standings, [&](const auto& club) { return club.teamId == teamId; });
    if (row) {
        article += fmt::format("\n정규시즌 {}경기 {}승 {}무 {}패, 승률 {}",
                               row->wins + row->draws + row->losses, row->wins, row->draws,
                               row->losses, WinPctText(row->wins, row->losses));
        article += fmt::format("\n득점 {} / 실점 {} / 득실차 {}", row->runsFor, row->runsAgainst,
                               row->runsFor - row->runsAgainst);
    }
    return article;
}

// The id is built from kind, year and club, so the same title always yields the same id.
void AddChampionshipMilestone(const Title& title, int teamId, const SeasonHistoryRecord& season) {
    AddMilestone({
        .id = fmt::format("{}-{}-{}", title.milestoneKind, season.year, teamId),
        .dateKey = season.*title.completedDateKey,
        .year = season.year,
        .teamId = teamId,
        .kind = std::string(title.milestoneKind),
        .title = TitleHeadline(title, teamId, season.year),
        .body = TitleArticle(title, teamId, season),
        .category = milestone_category::kTitle,
        .headline = true,
    });
}

// The champion and the date go into the record before the milestone is built, which reads its date
// key from there. Saving comes last so that it covers both.
void Award(const Title& title, int teamId, SeasonHistoryRecord& season, DateTime date) {
    season.managerTeamId = ClampToLeagueTeamId(FrontOfficeDataAccess::SelectedTeamId());
    season.*title.champion = teamId;
    season.*title.completedDateKey = date.Key();
    AddChampionshipMilestone(title, teamId, season);
    Save();
}

void AddIntegratedTitleMilestone(int teamId, int year) {
    const std::string club = TeamName(teamId);
    AddMilestone({
        .id = fmt::format("integrated-title-{}-{}", year, teamId),
        .dateKey = TodayKey(),
        .year = year,
        .teamId = teamId,
        .kind = milestone_kind::kIntegratedTitle,
        .title = club + ", 통합 우승 달성",
        .body = FormatWithParticles(
            "{}이(가) 정규리그 1위에 이어 한국시리즈 정상까지 차지하며 {}시즌 통합 "
            "우승을 완성했습니다.",
            club, year),
        .category = milestone_category::kTitle,
        .headline = true,
    });
}

// Any key other than the first two leads to the Korean Series. The Korean Series itself does not
// get here, since `RecordPostseasonSeriesMilestone` handles it apart.
std::string_view NextSeries(std::string_view seriesKey) {
    if (seriesKey == series_key::kWildCard) return series_key::kSemiPlayoff;
    return seriesKey == series_key::kSemiPlayoff ? series_key::kPlayoff : series_key::kKoreanSeries;
}

void AddAdvanceMilestone(std::string_view seriesKey, int teamId, int year) {
    const std::string club = TeamName(teamId);
    const std::string nextStage = SeriesDisplayName(NextSeries(seriesKey));
    AddMilestone({
        .id = fmt::format("postseason-advance-{}-{}-{}", year, seriesKey, teamId),
        .dateKey = TodayKey(),
        .year = year,
        .teamId = teamId,
        .kind = milestone_kind::kPostseasonAdvance,
        .title = fmt::format("{}, {} 진출", club, nextStage),
        .body = FormatWithParticles("{}이(가) {}에서 승리하며 {} 진출을 확정했습니다.", club,
                                    SeriesDisplayName(seriesKey), nextStage),
        .category = milestone_category::kPostseason,
    });
}

}  // namespace

void TryRecordRegularSeasonChampionship(int year, DateTime completedDate) {
    // A winter league's career begins in the off-season of a year that was never played.
    if (year < kFirstSeasonYear) return;
    // The history holds seasons whose regular season is over, so a record waits for that.
    const Ref<SeasonHistoryRecord> recorded = SeasonHistoryForYear(year, false);
    // Tests the stored champion first, so once the title is given the clubs' records are not gone
    // through again.
    if ((recorded && recorded->regularSeasonChampionTeamId > 0) || !AllTeamsRegularSeasonComplete())
        return;
    SeasonHistoryRecord& season = *SeasonHistoryForYear(year, true);
    // Must precede `Award`: the front row supplies the champion, and the article takes the club's
    // figures from these standings.
    season.standings = BuildRegularSeasonSnapshot(year);
    Award(kRegularSeasonTitle, season.standings.front().teamId, season, completedDate);
}

void EnsureCurrentSeasonMilestones() {
    TryRecordRegularSeasonChampionship(CurrentSeasonYear(), Today());
}

// Not a pure query: it may award the regular-season title, and save, before it reads the table.
std::vector<int> RegularSeasonSeedTeamIds(int year) {
    TryRecordRegularSeasonChampionship(year, Today());
    const Ref<SeasonHistoryRecord> season = SeasonHistoryForYear(year, false);
    // A stored table of four rows or fewer is not used; the order then comes from a newly built
    // snapshot.
    const bool frozen = season && season->standings.size() > 4;
    const std::vector<TeamSeasonSnapshot> table =
        frozen ? season->standings : BuildRegularSeasonSnapshot(year);
    return Map(SortedBy(table, &TeamSeasonSnapshot::rank), &TeamSeasonSnapshot::teamId);
}

void RecordPostseasonSeriesMilestone(std::string_view seriesKey, int winnerTeamId) {
    if (winnerTeamId <= 0 || seriesKey.empty()) return;
    // Settles the regular-season title first, since the comparison at the end needs its champion
    // in the history record.
    EnsureCurrentSeasonMilestones();
    const int year = CurrentSeasonYear();
    if (seriesKey != series_key::kKoreanSeries) {
        AddAdvanceMilestone(seriesKey, winnerTeamId, year);
        Save();
        return;
    }
    SeasonHistoryRecord& season = *SeasonHistoryForYear(year, true);
    // A Korean Series title already recorded keeps its first champion and date, and neither title
    // milestone is added again.
    if (season.koreanSeriesChampionTeamId > 0) return;
    Award(kKoreanSeriesTitle, winnerTeamId, season, Today());
    // `season` refers to the stored record, so this reads the regular-season champion entered
    // there earlier. An unfinished regular season has none, and no integrated title follows.
    if (season.regularSeasonChampionTeamId == winnerTeamId)
        AddIntegratedTitleMilestone(winnerTeamId, year);
}

// An unknown key gets the Korean Series name, matching the fallback of `NextSeries`.
std::string SeriesDisplayName(std::string_view seriesKey) {
    if (seriesKey == series_key::kWildCard) return "와일드카드 결정전";
    if (seriesKey == series_key::kSemiPlayoff) return "준플레이오프";
    if (seriesKey == series_key::kPlayoff) return "플레이오프";
    return "한국시리즈";
}

}  // namespace SeasonSimulationStore
