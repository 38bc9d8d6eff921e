/*
 * Turns season titles, golden gloves and the rookie and MVP awards into archived articles. Each
 * article's id is built from its record, so a pass can be repeated and adds only what the archive
 * lacks. Title coverage works from the one milestone it is handed, while the golden glove and
 * award passes walk the season state themselves. Those two keep static memories of what is already
 * written, which cut the cost of a repeated pass; the ids are what prevents duplicates. Texts that
 * carry both forms of a particle, as in 이(가), go through `FormatWithParticles` instead of plain
 * `fmt::format`.
 */
#include "office/news/producers/award_press.h"

#include <fmt/format.h>

#include <algorithm>

#include "career/awards/award_scores.h"
#include "career/awards/golden_glove.h"
#include "career/awards/season_awards.h"
#include "core/korean_particles.h"
#include "core/lists.h"
#include "core/number_text.h"
#include "core/text.h"
#include "data/records/player_data.h"
#include "office/news/news_archive.h"
#include "office/news/news_time.h"
#include "season/competition/player_archive.h"
#include "season/competition/player_records.h"
#include "season/lookups/club_lookups.h"
#include "season/season_state.h"

namespace FreshLobbyRuntime {
namespace {

struct Byline {
    const char* outlet;
    const char* reporter;
};

constexpr Byline kBaseballSeoul{"베이스볼서울", "차은호 기자"};
constexpr Byline kBaseballTimes{"야구타임즈", "임세린 기자"};
constexpr Byline kSportsLine{"스포츠라인", "구본혁 기자"};
constexpr Byline kDiamondDaily{"다이아몬드데일리", "하윤슬 기자"};
constexpr Byline kBaseballJournal{"베이스볼저널", "표정우 기자"};

/// An article on the night of a title. In its texts {0} is the club and {1} the official report.
struct TitlePiece {
    std::string_view kind;
    // Appended to the milestone's id. Two pieces of one kind need different suffixes, or the
    // archive refuses the second as a duplicate.
    std::string_view idSuffix;
    // Minutes past 23:00 on the day of the title. When the series and the integrated title fall on
    // one day, their pieces come at 10, 22 and 34 past, so the integrated one is the newest and is
    // listed above the others.
    int minute;
    Byline byline;
    std::string_view title;
    std::string_view body;
};

// A kind may have several rows, and each matching row becomes an article of its own. The texts are
// format strings read at run time, so the compiler does not check their placeholders: only {0} and
// {1} are supplied.
constexpr TitlePiece kTitlePieces[] = {
    {milestone_kind::kRegularChampion, "-press-record", 12, kBaseballSeoul,
     "{0}, 숫자가 증명한 정규리그 최강자",
     "{1}\n\n긴 시즌 동안 가장 꾸준했던 팀이 결국 순위표 맨 위를 차지했다. 선발진의 안정감과 "
     "타선의 집중력, 시즌 운영의 완성도가 정규리그 1위로 이어졌다."},
    {milestone_kind::kRegularChampion, "-press-clubhouse", 24, kBaseballTimes,
     "마지막까지 흔들리지 않았다... {0} 정규리그 우승",
     "{0}이(가) 정규리그 우승 트로피의 주인이 됐다.\n\n선수단은 긴 시즌의 결실을 자축하면서도 "
     "한국시리즈까지 정상에 올라 통합 우승을 완성하겠다는 각오를 밝혔다."},
    {milestone_kind::kKoreanSeriesChampion, "-press-final", 10, kSportsLine,
     "마지막 아웃카운트, {0}이(가) 왕좌에 올랐다",
     "{1}\n\n가을야구의 마지막 승자는 {0}(이)었다. 결정적인 순간마다 투타의 균형을 앞세워 "
     "한국시리즈 "
     "우승 트로피를 들어 올렸다."},
    {milestone_kind::kKoreanSeriesChampion, "-press-scene", 22, kDiamondDaily,
     "가을의 마지막 승자 {0}, 한국시리즈 제패",
     "한국시리즈 종료와 함께 {0}의 우승 축제가 시작됐다.\n\n벤치의 경기 운영과 선수들의 집중력이 "
     "시리즈 전체를 지배했고, 팬들은 시즌 마지막 순간까지 이어진 승부 끝에 우승을 함께 축하했다."},
    {milestone_kind::kIntegratedTitle, "-press-special", 34, kBaseballJournal,
     "정규리그부터 한국시리즈까지... {0} 통합 우승",
     "{0}이(가) 정규리그 1위와 한국시리즈 우승을 모두 차지했다.\n\n긴 페넌트레이스의 꾸준함과 "
     "단기전의 "
     "집중력을 동시에 증명하며 시즌의 유일한 통합 챔피언으로 남았다."},
};

// Compares whole days: the key's day at midnight against today, so an event counts from the start
// of its day, even though its article may be dated 18:00. A key that cannot be read stands for
// today.
bool HasCome(std::string_view dateKey) {
    return ParseNewsDate(dateKey, 0, 0) <= SeasonSimulationStore::Today();
}

// Asks the archive first, as the other golden glove writers do, so that no text is put together
// for an article that is already there.
void QueueGoldenGloveNomineeNews(const GoldenGloveSeasonRecord& season) {
    const std::string id = fmt::format("golden-glove-nominees-{}", season.year);
    if (IsArchived(id)) return;
    // A category without nominees keeps its line, with "-" in place of the names; the results
    // article leaves out a category without winners instead.
    const auto lines = Map(season.categories, [](const GoldenGloveCategoryRecord& category) {
        return category.category + ": " + TextOr(Join(category.nomineePlayerNames, ", "), "-");
    });
    PublishNews(
        {.id = id,
         .title = fmt::format("{} 골든글러브 후보 발표... 포지션별 최고 선수 경쟁", season.year),
         .category = milestone_category::kAwards,
         .body = fmt::format("시즌을 빛낸 골든글러브 후보가 발표됐습니다.\n\n{}\n\n최종 수상자는 "
                             "12월 10일 골든글러브 시상식에서 공개됩니다.",
                             Join(lines, "\n")),
         .sentAt = ParseNewsDate(season.nomineesDateKey, 14, 0),
         .outlet = kLeagueOffice,
         .newsKind = "golden-glove-nominees"});
}

// The career count includes this award, so 1 reads "첫 수상" and 3 reads "통산 3회", after the club's
// name in the same brackets.
std::string GoldenGloveWinnerDisplay(const GoldenGloveWinnerRecord& winner) {
    return fmt::format("{}({}, {})", winner.playerName, GetTeamName(winner.teamId),
                       winner.careerAwardCount >= 2
                           ? fmt::format("통산 {}회", winner.careerAwardCount)
                           : "첫 수상");
}

void QueueGoldenGloveResultsNews(const GoldenGloveSeasonRecord& season) {
    const std::string id = fmt::format("golden-glove-results-{}", season.year);
    if (IsArchived(id)) return;
    std::vector<std::string> lines;
    for (const GoldenGloveCategoryRecord& category : season.categories) {
        if (!category.winners.empty())
            lines.push_back(category.category + ": " +
                            Join(Map(category.winners, GoldenGloveWinnerDisplay), ", "));
    }
    // With no winner in any category there is nothing to announce, and no article is written.
    if (lines.empty()) return;
    PublishNews(
        {.id = id,
         .title = fmt::format("포지션별 최고 10인... {} 골든글러브 수상자 확정", season.year),
         .category = milestone_category::kAwards,
         .body = fmt::format(
             "{}시즌 골든글러브 시상식이 열렸습니다.\n\n{}\n\n투수와 포수, 내야 각 포지션, 외야수 "
             "3명과 지명타자까지 총 10명이 황금 장갑의 주인공이 됐습니다.",
             season.year, Join(lines, "\n")),
         .sentAt = ParseNewsDate(season.ceremonyDateKey, 18, 0),
         .outlet = kLeagueOffice,
         .newsKind = news_kind::kGoldenGloveResults});
}

void QueueGoldenGloveClubNews(const GoldenGloveSeasonRecord& season) {
    // The user's club is part of the id, so after a change of club the same season can get a
    // second article, about the new club's winners.
    const std::string id = fmt::format("golden-glove-team-{}-{}", season.year, SelectedTeamId());
    if (IsArchived(id)) return;
    std::vector<std::string> ours;
    for (const GoldenGloveCategoryRecord& category : season.categories) {
        for (const GoldenGloveWinnerRecord& winner : category.winners) {
            if (winner.teamId == SelectedTeamId())
                ours.push_back(NameWithPosition(winner.playerName, winner.position));
        }
    }
    if (ours.empty()) return;
    PublishNews({.id = id,
                 .title = fmt::format("{}, 골든글러브 {}명 배출", GetTeamName(), ours.size()),
                 .category = "구단",
                 .body = FormatWithParticles(
                     "{} 소속 {}이(가) 포지션별 최고의 선수로 선정됐습니다.\n\n구단은 시즌 "
                     "내내 보여준 활약과 팀 기여도를 높이 평가하며 수상을 축하했습니다.",
                     GetTeamName(), Join(ours, ", ")),
                 .sentAt = ParseNewsDate(season.ceremonyDateKey, 18, 20),
                 .outlet = kBaseballSeoul.outlet,
                 .reporter = kBaseballSeoul.reporter,
                 .newsKind = "golden-glove-team"});
}

// Writes about a winner only if the award continues a streak or is at least the third of a career.
// A second award after a gap, with counts of 1 in a row and 2 in all, gets no article.
void QueueRepeatWinnerNews(const GoldenGloveSeasonRecord& season,
                           const GoldenGloveWinnerRecord& winner) {
    const bool inARow = winner.consecutiveAwardCount >= 2;
    if (!inARow && winner.careerAwardCount < 3) return;
    const std::string id = fmt::format("golden-glove-career-{}-{}", season.year, winner.playerId);
    if (IsArchived(id)) return;
    // A streak takes precedence over the career total: 2 in a row and 5 in all reads "2년 연속",
    // while 1 in a row and 3 in all reads "개인 통산 3번째".
    const std::string feat = inARow ? fmt::format("{}년 연속", winner.consecutiveAwardCount)
                                    : fmt::format("개인 통산 {}번째", winner.careerAwardCount);
    PublishNews(
        {.id = id,
         .title = fmt::format("{}, 골든글러브 {} 수상", winner.playerName, feat),
         .category = milestone_category::kAwards,
         .body = FormatWithParticles(
             "{}의 {}이(가) {} 골든글러브를 차지했습니다.\n\n꾸준한 성적과 수비 기여도를 함께 "
             "인정받으며 리그를 대표하는 선수로 다시 이름을 올렸습니다.",
             GetTeamName(winner.teamId), winner.playerName, feat),
         .playerId = winner.playerId,
         .sentAt = ParseNewsDate(season.ceremonyDateKey, 19, 0),
         .outlet = kBaseballTimes.outlet,
         .reporter = kBaseballTimes.reporter,
         .newsKind = "golden-glove-career"});
}

// Each writer called here checks its own id, so this may run again for a season already covered.
// After a change of club, that adds the new club's article and leaves the others as they are.
void QueueGoldenGloveCeremonyNews(const GoldenGloveSeasonRecord& season) {
    QueueGoldenGloveResultsNews(season);
    QueueGoldenGloveClubNews(season);
    for (const GoldenGloveCategoryRecord& category : season.categories) {
        for (const GoldenGloveWinnerRecord& winner : category.winners)
            QueueRepeatWinnerNews(season, winner);
    }
}

std::string RegularSeasonAwardStatLine(int year, const RegularSeasonAwardCandidate& winner) {
    const auto seasons = SeasonSimulationStore::PlayerYearRecords(winner.playerId);
    const auto* archived = FindWhere(
        seasons, [=](const PlayerSeasonArchiveRecord& season) { return season.year == year; });
    // The archived record of the award's year comes first, since the current record may belong to
    // a later season. A player without an archived record for that year must have a current one,
    // as it is dereferenced here.
    const PlayerSeasonRecord line =
        archived ? archived->record : *SeasonSimulationStore::GetPlayerRecord(winner.playerId);
    if (winner.pitcher) {
        return fmt::format("{}경기 {}승 {}패, 평균자책점 {}, {}탈삼진", line.pitcherGames,
                           line.wins, line.losses,
                           FormatNumber(SeasonSimulationStore::AwardEarnedRunAverage(line), "0.00"),
                           line.strikeouts);
    }
    // The cast keeps the division from being one of integers, and the floor of 1 covers a batter
    // without at-bats: 150 hits in 500 give 0.300, and 0 in 0 gives 0.000.
    return fmt::format(
        "{}경기 타율 {}, {}홈런, {}타점, {}도루", line.games,
        FormatNumber(static_cast<float>(line.hits) / std::max(1, line.atBats), "0.000"),
        line.homeRuns, line.rbi, line.steals);
}

// Lists at most the first five finalists. With fewer than two there is no contest to show, so the
// line reads "-".
std::string AwardBody(const RegularSeasonAwardRecord& award) {
    const auto finalists =
        Map(Take(award.finalists, 5), [](const RegularSeasonAwardCandidate& finalist) {
            return fmt::format("{}({})", finalist.playerName, GetTeamName(finalist.teamId));
        });
    return FormatWithParticles(
        "{}의 {}이(가) 실제 정규시즌 성적과 출장 기여도를 바탕으로 {}에 선정됐습니다.\n\n{}\n선정 "
        "점수 "
        "{}\n최종 후보: {}",
        GetTeamName(award.winner.teamId), award.winner.playerName, award.awardName,
        RegularSeasonAwardStatLine(award.year, award.winner),
        FormatNumber(award.winner.selectionScore, "0.0"),
        finalists.size() > 1 ? Join(finalists, ", ") : "-");
}

}  // namespace

void QueueChampionshipPressCoverage(const SeasonMilestoneRecord& milestone) {
    // Fills a title or a body alike; an argument that the text does not use, such as {1} in a
    // title, is simply ignored.
    const auto fill = [&](std::string_view text) {
        return FormatWithParticles(fmt::runtime(text), GetTeamName(milestone.teamId),
                                   milestone.body);
    };
    // A regular season title yields two articles, at 23:12 and 23:24; a milestone of a kind that
    // is not in the table yields none.
    for (const TitlePiece& piece : kTitlePieces) {
        if (piece.kind != milestone.kind) continue;
        PublishNews({.id = fmt::format("{}{}", milestone.id, piece.idSuffix),
                     .title = fill(piece.title),
                     .category = milestone_category::kTitle,
                     .body = fill(piece.body),
                     .sentAt = ParseNewsDate(milestone.dateKey, 23, piece.minute),
                     .outlet = piece.byline.outlet,
                     .reporter = piece.byline.reporter,
                     .newsKind = milestone.kind});
    }
}

void QueueGoldenGloveNews() {
    // A season's articles are all written once its ceremony has come, so the career's earlier
    // seasons are passed over; the club's article asks again when the user takes another club.
    static WrittenRecords<GoldenGloveSeasonRecord> written;
    static int userClub = 0;
    // `std::exchange` stores the new club and hands back the old one for the comparison. Clearing
    // the memory sends every season through the writers again, which is what lets the club's
    // article be asked for under its new id.
    if (const int club = SelectedTeamId(); std::exchange(userClub, club) != club) written = {};
    // Most days every season is written, and the history is a sorted copy.
    const auto isWritten = [&](const Ref<GoldenGloveSeasonRecord>& season) {
        return written.Contains(season);
    };
    // Tests the seasons where they lie in the state, before the sorted copy is made. The memory
    // also empties itself when the archive loses an article, and then the full pass below runs
    // again.
    if (All(SeasonSimulationStore::State().goldenGloveSeasons, isWritten)) return;
    for (const Ref<GoldenGloveSeasonRecord>& season : SeasonSimulationStore::GoldenGloveHistory()) {
        if (written.Contains(season)) continue;
        const bool nominated = HasCome(season->nomineesDateKey);
        const bool awarded = HasCome(season->ceremonyDateKey);
        if (nominated) QueueGoldenGloveNomineeNews(*season);
        if (awarded) QueueGoldenGloveCeremonyNews(*season);
        // Between the nominations and the ceremony a season stays unmarked, so each pass returns
        // to it and finds the nominee article by its id. Marking it on the nominations alone would
        // keep the ceremony's articles from being written.
        if (nominated && awarded) written.Add(season);
    }
}

// Walks the milestones for rookie and MVP awards whose articles are still to be written.
// `allWritten` skips the whole pass while the feed is unchanged, and `archived` skips single
// awards while some other one is still open.
void QueueRegularSeasonAwardNews() {
    static ArchivedFeed<SeasonMilestoneRecord> archived;
    // The feed as it was when every award in it had its article: a pass over it writes nothing.
    static PassedFeed<SeasonMilestoneRecord> allWritten;
    const RefList<SeasonMilestoneRecord>& milestones =
        SeasonSimulationStore::State().seasonMilestones;
    if (allWritten.Holds(milestones)) return;
    bool written = true;
    for (const Ref<SeasonMilestoneRecord>& milestone : milestones) {
        const bool rookie = milestone->kind == milestone_kind::kRookie;
        if (!rookie && milestone->kind != milestone_kind::kMvp) continue;
        const char* const awardKey = rookie ? kRookieAwardKey : kMvpAwardKey;
        // Kept as a function so that the text is built only when `ArticleOf` does not know the
        // milestone yet, or when the article is published.
        const auto id = [&] {
            return fmt::format("regular-season-award-news-{}-{}", milestone->year, awardKey);
        };
        if (archived.ArticleOf(milestone, id)) continue;
        // Ranking a season's players is costly, so it waits until the article is due.
        std::optional<RegularSeasonAwardRecord> award;
        if (HasCome(milestone->dateKey))
            award = SeasonSimulationStore::RegularSeasonAward(milestone->year, awardKey);
        // Either the day has not come or no award was given back. The feed is then not noted as
        // written, so the next pass tries this milestone again.
        if (!award) {
            written = false;
            continue;
        }
        // The new article is not entered in `archived` here; if another pass is made, `ArticleOf`
        // finds it by its id and remembers it then.
        PublishNews({.id = id(),
                     .title = fmt::format("{}, {} 정규시즌 {} 수상", award->winner.playerName,
                                          award->year, award->awardName),
                     .category = milestone_category::kAwards,
                     .body = AwardBody(*award),
                     .playerId = award->winner.playerId,
                     .sentAt = ParseNewsDate(award->dateKey, 18, 0),
                     .outlet = kLeagueOffice,
                     .newsKind = milestone->kind});
    }
    // Trims only once the memory has outgrown the feed: with 40 milestones, it must hold more than
    // 2 * 40 + 64 = 144 entries.
    archived.KeepOnly(milestones);
    // Noted only when no award was left open. A milestone added later makes the feed differ from
    // the noted one, so the next call walks it again.
    if (written) allWritten.Passed(milestones);
}

}  // namespace FreshLobbyRuntime
