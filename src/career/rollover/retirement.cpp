#include "career/rollover/retirement.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "career/market/offer_log.h"
#include "career/rollover/retirement_articles.h"
#include "career/rollover/retirement_judgement.h"
#include "core/lists.h"
#include "core/numbers.h"
#include "data/data_loader.h"
#include "data/front_office_data_access.h"
#include "season/league.h"
#include "season/report_numbers.h"
#include "season/season_state.h"

namespace SeasonSimulationStore {
namespace {

using Announcement = Ref<RetirementAnnouncementRecord>;

constexpr int kAnnouncementCapacity = 120;
constexpr int kReportCapacity = 160;
constexpr int kAnnouncementsPerClub = 2;

/// A club that is down to this many players keeps those who could go on. Free agents have no
/// club to keep full.
constexpr int kLeanRosterSize = 35;

/// Read through: the feed is short, and as each announcement goes in at its front, an index of it
/// would be made anew for every look-up of a season's end.
RefList<RetirementAnnouncementRecord> AnnouncementsOf(int playerId) {
    return Filter(State().retirementAnnouncements, [&](const Announcement& announcement) {
        return announcement->playerId == playerId;
    });
}

/// Whose turn a retirement takes: his club's, or the free agents' own. A free agent has no club
/// whose roster his staying keeps full, nor one whose announcements he should crowd out.
int RetirementClubKey(const PlayerData& player) {
    return player.team_id == 0 ? 0 : ClampToLeagueTeamId(player.team_id);
}

bool IsOpen(const Announcement& announcement) {
    return !announcement->finalized;
}

/// The fields that an announcement and a report have in common.
template <typename Record>
Record DescribeRetiree(const RetirementCandidate& candidate, DateTime date) {
    const PlayerData& player = *candidate.player;
    return {.dateKey = date.Key(),
            .teamId = player.team_id,
            .playerId = player.id,
            .playerName = player.name,
            .category = "리그",
            .age = player.age,
            .position = player.position,
            .overall = RoundToInt(player.GetCurrentOverallRating()),
            .reason = std::string(candidate.reason),
            .selectedTeam = player.team_id == FrontOfficeDataAccess::SelectedTeamId(),
            .star = IsRetiringStar(player)};
}

template <typename Record>
RefList<Record> NewestOf(const RefList<Record>& feed, int count) {
    const auto hasId = [](const Ref<Record>& record) { return !record->id.empty(); };
    const auto prominence = [](const Ref<Record>& record) {
        return std::tuple(Descending(record->dateKey), !record->star, record->playerName);
    };
    return Take(SortedBy(Filter(feed, hasId), prominence), std::max(count, 1));
}

/// The players whose announcements are still to be carried out.
std::unordered_set<int> OpenAnnouncementIds() {
    std::unordered_set<int> playerIds;
    for (const Announcement& announcement : State().retirementAnnouncements) {
        if (IsOpen(announcement)) playerIds.insert(announcement->playerId);
    }
    return playerIds;
}

/// Judges the players, and lists those who pass the test in the order in which they go. The test
/// passes only those who should retire or have announced it, so the others are passed over
/// unjudged.
template <typename Test>
std::vector<RetirementCandidate> RankedCandidates(const RefList<PlayerData>& players, int year,
                                                  const std::unordered_set<int>& announcedIds,
                                                  Test test) {
    std::vector<RetirementCandidate> candidates;
    const float firstTeamMean = FirstTeamMeanOverall(players);
    for (const PlayerRef& player : players) {
        if (player->id <= 0) continue;
        if (!announcedIds.contains(player->id) && !MightRetire(*player, year, firstTeamMean))
            continue;
        RetirementCandidate candidate = BuildRetirementCandidate(player, year, firstTeamMean);
        if (test(candidate)) candidates.push_back(std::move(candidate));
    }
    return SortedByDescending(candidates, [&](const RetirementCandidate& candidate) {
        const PlayerData& player = *candidate.player;
        return std::tuple(candidate.force, announcedIds.contains(player.id), candidate.score,
                          player.age);
    });
}

void RetirePlayer(const RetirementCandidate& candidate, int year, DateTime seasonEndDate) {
    const PlayerData& player = *candidate.player;
    auto report = DescribeRetiree<RetirementReportRecord>(candidate, seasonEndDate.AddDays(1));
    report.id = fmt::format("retirement-{}-{}-{}", year, player.id,
                            NextReportNumber(State().retirementReportSequence));
    report.title = RetirementTitle(player);
    report.body = BuildRetirementNewsBody(player, candidate.reason);
    PushNewest(State().retirementReports, MakeRef(std::move(report)), kReportCapacity);

    for (const Announcement& announcement : AnnouncementsOf(player.id)) {
        announcement->finalized = true;
    }
}

/// Takes them out of the league and out of all that names them. It is done for a whole year's
/// retirees at once, because every removal has the league indexed anew.
void RemoveRetiredPlayersFromRuntime(const std::unordered_set<int>& playerIds) {
    DataLoader::Instance().allPlayers.RemoveIf(
        [&](const PlayerRef& player) { return playerIds.contains(player->id); });
    const auto isTheirs = [&](const auto& record) { return playerIds.contains(record->playerId); };
    std::erase_if(State().training, isTheirs);
    std::erase_if(State().playerLocks, isTheirs);
    std::erase_if(State().injuries, isTheirs);
    for (const int playerId : playerIds) RemoveFrontOfficeOffersNaming(playerId);
}

}  // namespace

void ProcessRetirementAnnouncements(int year, DateTime date) {
    if (!AddUnique(State().processedRetirementAnnouncementYears, year)) return;
    const std::unordered_set<int> announcedIds = OpenAnnouncementIds();
    const auto isSureByJuly = [&](const RetirementCandidate& candidate) {
        const bool certain =
            candidate.force || candidate.player->age > 35 || candidate.score >= 76.0f;
        return candidate.shouldRetire && certain && !LeavesUnreported(*candidate.player) &&
               !announcedIds.contains(candidate.player->id);
    };
    std::unordered_map<int, int> announcedByClub;
    for (const RetirementCandidate& candidate :
         RankedCandidates(AllActivePlayers(), year, announcedIds, isSureByJuly)) {
        int& announced = announcedByClub[RetirementClubKey(*candidate.player)];
        if (announced >= kAnnouncementsPerClub && !candidate.force) continue;
        AddRetirementAnnouncement(candidate, year, date);
        ++announced;
    }
}

void AddRetirementAnnouncement(const RetirementCandidate& candidate, int year, DateTime date) {
    const PlayerData& player = *candidate.player;
    const auto isOfYear = [year](const Announcement& earlier) { return earlier->year == year; };
    if (Any(AnnouncementsOf(player.id), isOfYear)) return;

    auto announcement = DescribeRetiree<RetirementAnnouncementRecord>(candidate, date);
    announcement.id = fmt::format("retirement-announcement-{}-{}", year, player.id);
    announcement.year = year;
    announcement.title = RetirementAnnouncementTitle(player);
    announcement.body = RetirementAnnouncementBody(player, candidate.reason);
    PushNewest(State().retirementAnnouncements, MakeRef(std::move(announcement)),
               kAnnouncementCapacity);
}

bool IsRetirementAnnounced(int playerId) {
    return Any(AnnouncementsOf(playerId), IsOpen);
}

std::string RetirementAnnouncementStatusText(int playerId) {
    const Announcement latest =
        MaxBy(Filter(AnnouncementsOf(playerId), IsOpen), &RetirementAnnouncementRecord::dateKey);
    if (!latest) return "";
    return fmt::format("{} 선수는 {}시즌 종료 후 은퇴하기로 결정했습니다.\n사유: {}",
                       latest->playerName, latest->year, latest->reason);
}

RefList<RetirementAnnouncementRecord> RecentRetirementAnnouncements(int count) {
    return NewestOf(State().retirementAnnouncements, count);
}

void ProcessSeasonEndRetirements(int year, DateTime seasonEndDate) {
    // Taken beforehand, because the announcements made below can push July's out of the feed.
    const std::unordered_set<int> announcedIds = OpenAnnouncementIds();
    const auto hasAnnounced = [&](const RetirementCandidate& candidate) {
        return announcedIds.contains(candidate.player->id);
    };
    const auto wantsToGo = [&](const RetirementCandidate& candidate) {
        return candidate.shouldRetire || hasAnnounced(candidate);
    };

    const RefList<PlayerData> players = AllActivePlayers();
    std::unordered_map<int, int> rosterSizes;
    for (const PlayerRef& player : players) ++rosterSizes[player->team_id];

    std::unordered_set<int> retiredIds;
    for (const RetirementCandidate& candidate :
         RankedCandidates(players, year, announcedIds, wantsToGo)) {
        int& rosterSize = rosterSizes[RetirementClubKey(*candidate.player)];
        const bool announced = hasAnnounced(candidate);
        const bool keptOn = rosterSize <= kLeanRosterSize && candidate.player->team_id != 0;
        if (keptOn && !candidate.force && !announced) continue;
        if (announced || !LeavesUnreported(*candidate.player)) {
            if (!announced) AddRetirementAnnouncement(candidate, year, seasonEndDate);
            RetirePlayer(candidate, year, seasonEndDate);
        }
        retiredIds.insert(candidate.player->id);
        --rosterSize;
    }
    RemoveRetiredPlayersFromRuntime(retiredIds);
}

RefList<RetirementReportRecord> RecentRetirementReports(int count) {
    return NewestOf(State().retirementReports, count);
}

}  // namespace SeasonSimulationStore
