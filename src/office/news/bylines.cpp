/*
 * Decides under whose name a news item appears. Reports of the club's own staff are recognized by
 * the prefix of their id and signed for the analysts or coaches, while press items get a reporter
 * chosen by subject from a fixed table. New items can be signed directly, and `Normalize` brings
 * stored ones into the same form. It can run on an item repeatedly, which the pass over the
 * unsettled archive relies on.
 */
#include "office/news/bylines.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>

#include "core/hash.h"
#include "core/lists.h"
#include "core/text.h"
#include "data/front_office_data_access.h"
#include "data/records/staff_roles.h"
#include "office/news/news_archive.h"
#include "office/news/news_time.h"
#include "office/scouting/analyst.h"
#include "season/lookups/club_lookups.h"

namespace FreshLobbyRuntime {
namespace {

// One reporter for each beat, so a known beat always finds its specialist. The order counts only
// for an unknown beat, where the hash of the seed picks an index.
constexpr std::array<NewsReporterProfile, 5> kNewsReporters = {{
    {"베이스라인일보", "한도윤", news_beat::kRecord},
    {"풀카운트스포츠", "서지안", news_beat::kField},
    {"더그아웃데일리", "문태경", news_beat::kClubhouse},
    {"나인스타뉴스", "배수린", news_beat::kMarket},
    {"루키리포트", "노은결", news_beat::kProspect},
}};

/// The prefixes are in lower case. Most ids are told from them by their first letter, which is
/// looked at first, and the rest is compared in line: the archive of a long career is normalized
/// whole after each load.
bool HasIdPrefix(const NewsItem& item, std::initializer_list<std::string_view> prefixes) {
    if (item.id.empty()) return false;
    const char lower = LowerLetter(item.id.front());
    return Any(prefixes, [&](std::string_view prefix) {
        // The length is tested before the comparison, which would otherwise read past the end of a
        // short id. A prefix must not be empty, since its first letter is read unasked.
        return prefix.front() == lower && item.id.size() >= prefix.size() &&
               std::equal(prefix.begin(), prefix.end(), item.id.begin(),
                          [](char lowered, char letter) { return lowered == LowerLetter(letter); });
    });
}

// The first group that matches wins, so a text with both "draft" and "analysis" goes to the
// prospect reporter. The words are in lower case and expect a key that is too.
std::string_view BeatOf(std::string_view key) {
    if (ContainsAnyText(key, {"draft", "드래프트", "스카우"})) return news_beat::kProspect;
    if (ContainsAnyText(key, {"market", "offer", "trade", "fa", "계약", "영입"}))
        return news_beat::kMarket;
    if (ContainsAnyText(key, {"medical", "training", "retirement", "부상", "은퇴", "훈련"}))
        return news_beat::kField;
    if (ContainsAnyText(key, {"analysis", "record", "리포트", "분석"})) return news_beat::kRecord;
    return news_beat::kField;
}

/// How one of the club's departments signs its reports.
struct StaffByline {
    std::string outlet;
    std::string reporter;
    std::string_view newsKind;

    /// Mostly the item is signed so already: after a load each report of a long career is
    /// signed again.
    void Sign(NewsItem& item) const {
        if (item.outlet != outlet) item.outlet = outlet;
        if (item.reporter != reporter) item.reporter = reporter;
        if (item.newsKind != newsKind) item.newsKind = newsKind;
    }
};

std::string HeadCoachCredit() {
    const StaffRef coach =
        FrontOfficeDataAccess::GetTeamStaffByRole(SelectedTeamId(), StaffRoles::kHeadCoach);
    // With no coach, or one without a name, the role stands alone as the credit.
    if (!coach || coach->name.empty()) return std::string(StaffRoles::kHeadCoach);
    return fmt::format("{} / {}", coach->name, StaffRoles::kHeadCoach);
}

StaffByline AnalystsByline() {
    return {GetTeamName() + " 전력분석팀", AnalysisCoachAIService::AnalystCredit(SelectedTeamId()),
            news_kind::kOpponentAnalysis};
}

StaffByline CoachesByline() {
    return {GetTeamName() + " 코치진", HeadCoachCredit(), news_kind::kClubOperationReport};
}

struct ClubBylines {
    StaffByline analysts = AnalystsByline();
    StaffByline coaches = CoachesByline();
};

// Fills only what is blank, unlike `Sign`, which replaces whatever differs. The early return
// spares complete items the building of a search key.
void FillPressByline(NewsItem& item) {
    if (!item.outlet.empty() && !item.reporter.empty() && !item.newsKind.empty()) return;
    const NewsReporterProfile profile = ReporterForNews(item);
    if (item.outlet.empty()) item.outlet = profile.outlet;
    if (item.reporter.empty()) item.reporter = fmt::format("{} 기자", profile.reporter);
    if (item.newsKind.empty()) item.newsKind = profile.beat;
}

void Normalize(NewsItem& item, const ClubBylines& club) {
    // Staff reports must be told apart first: once signed they have an outlet, and any item with
    // an outlet passes the press test below.
    if (HasIdPrefix(item, {"analysis-", "front-report-"})) {
        club.analysts.Sign(item);
    } else if (HasIdPrefix(item, {"operation-check-"})) {
        club.coaches.Sign(item);
    } else if (IsJournalistNewsItem(item)) {
        FillPressByline(item);
    }
    // The archive is told of a rewrite only when the minute really moved.
    if (const DateTime minute = NaturalizeNewsMinute(item.sentAt, item.id); minute != item.sentAt) {
        item.sentAt = minute;
        NoteNewsRewritten();
    }
}

}  // namespace

NewsReporterProfile ReporterForBeat(std::string_view beat, std::string_view seed) {
    const NewsReporterProfile* specialist =
        FindWhere(kNewsReporters,
                  [beat](const NewsReporterProfile& profile) { return profile.beat == beat; });
    return specialist ? *specialist
                      : kNewsReporters[HashIndex(StableHash(seed), Count(kNewsReporters))];
}

// The key is lowered to suit the words in `BeatOf`. An item with id "market-1" reaches the market
// reporter unless its key also holds a draft word, which is tested earlier.
NewsReporterProfile ReporterForNews(const NewsItem& item) {
    const std::string key = ToLower(fmt::format("{} {} {}", item.id, item.category, item.title));
    return ReporterForBeat(BeatOf(key), key);
}

// Replaces the outlet and reporter but leaves the kind alone. If that is blank, normalizing a
// press item later fills it from the item's text, not from the beat given here.
NewsItem WrittenBy(std::string_view beat, NewsItem item) {
    const NewsReporterProfile profile = ReporterForBeat(beat, item.id);
    item.outlet = profile.outlet;
    item.reporter = std::string(profile.reporter) + " 기자";
    return item;
}

NewsItem SignedByAnalysts(NewsItem item) {
    AnalystsByline().Sign(item);
    return item;
}

NewsItem SignedByCoaches(NewsItem item) {
    CoachesByline().Sign(item);
    return item;
}

bool IsJournalistNewsItem(const NewsItem& item) {
    return !item.outlet.empty() || item.newsKind == news_kind::kPlayingTime ||
           HasIdPrefix(item, {"journal-", "draft-", "retirement-", "market-"});
}

// Looks up both staff bylines for this single item, so a loop over many should share one
// `ClubBylines`, as the function below does.
void NormalizeNewsItem(NewsItem& item) {
    Normalize(item, ClubBylines{});
}

void NormalizeUnsettledNews() {
    // An article may still move to another minute on its own day; after that it is left alone,
    // so a day costs the same however large the archive grows.
    const ClubBylines club;
    const DateTime today = SeasonSimulationStore::Today();
    SettleNews([&](NewsItem& item) {
        Normalize(item, club);
        // True marks the article as settled. It is judged after normalizing, on the final minute:
        // with today 5 May, one sent on 4 May at 21:00 is done, and one from this morning comes
        // round again.
        return item.sentAt < today;
    });
}

}  // namespace FreshLobbyRuntime
