/*
 * Builds the short list of transfer targets along with the texts and counts that describe it. Ids
 * from the watch list, the negotiated offers and the recommendations are merged into distinct
 * players, filtered and sorted by a score that ranks the three sources. The inbox has to be
 * synchronised before that, because scores and texts look up offers in it. Scouting jobs and
 * reports come from the shared scouting state, read afresh at each call.
 */
#include "office/recruitment/recruitment_focus.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "core/lists.h"
#include "core/text.h"
#include "data/localization.h"
#include "office/offers/offer_inbox.h"
#include "office/offers/offer_labels.h"
#include "office/offers/staff/front_office_scores.h"
#include "office/recruitment/roster_needs.h"
#include "office/scouting/scouting_state.h"
#include "season/lookups/club_lookups.h"
#include "season/lookups/player_lookups.h"

namespace FreshLobbyRuntime {
namespace {

constexpr int kLongestFocusList = 40;
// The bonuses keep the groups apart as long as plain scores differ by less than 5,000: a score of
// 70 becomes 5,070 when watched and 10,070 under offer.
constexpr float kUnderOfferPriority = 10'000.0f;
constexpr float kWatchedPriority = 5'000.0f;

/// Each known player once, where his id first stands.
RefList<PlayerData> DistinctPlayers(const std::vector<int>& playerIds) {
    RefList<PlayerData> players;
    std::unordered_set<int> seen;
    for (const int id : playerIds) {
        const PlayerRef player = PlayerByAnyId(id);
        // The insertion reports whether the id was new, which drops repeats while keeping the
        // order.
        if (player && id > 0 && seen.insert(id).second) players.push_back(player);
    }
    return players;
}

bool IsWatched(const PlayerData& player) {
    return Scouting().focusedPlayerIds.contains(player.id);
}

}  // namespace

RefList<PlayerData> RecruitmentFocusPlayers(const ScoutFilters& filters) {
    // Empty filters leave only the eligibility test.
    return RecruitmentFocusPlayers(filters, FilterScoutPlayers(GetAllPlayers(), {}));
}

RefList<PlayerData> RecruitmentFocusPlayers(const ScoutFilters& filters,
                                            const RefList<PlayerData>& eligible) {
    // Must come before the inbox is read, both for the ids below and for the scores used in
    // sorting.
    SyncPendingOfferInboxFromStore();
    std::vector<int> playerIds;
    Append(playerIds, Scouting().focusedPlayerIds);
    for (const OfferRef& offer : PendingOfferInbox()) {
        if (IsNegotiatedOffer(*offer)) playerIds.push_back(offer->targetPlayerId);
    }
    Append(playerIds, Map(ScoutAiRecommendedPlayers(filters, eligible), &PlayerData::id));

    const auto priority = [](const PlayerRef& player) {
        return std::tuple(Descending(RecruitmentPriorityScore(*player)), player->age);
    };
    // Watched and offered players join without an eligibility test, so the full filter is needed
    // here: one who has since joined the club drops out. The cut comes after the sort and so loses
    // the lowest priorities.
    return Take(SortedBy(FilterScoutPlayers(DistinctPlayers(playerIds), filters), priority),
                kLongestFocusList);
}

// Takes the first match, so it relies on the inbox being in order from the newest. Offers that are
// not negotiated are passed over.
OfferRef LatestPendingOffer(int playerId) {
    return FirstWhere(PendingOfferInbox(), [playerId](const OfferRef& offer) {
        return offer->targetPlayerId == playerId && IsNegotiatedOffer(*offer);
    });
}

float RecruitmentPriorityScore(const PlayerData& player) {
    const float score = ScoutAiRecommendationScore(player);
    // An offer replaces the bonus for being watched instead of adding to it: a watched player with
    // a score of 70 and an offer has 10,070.
    if (LatestPendingOffer(player.id)) return score + kUnderOfferPriority;
    return IsWatched(player) ? score + kWatchedPriority : score;
}

// The strongest reason wins: an offer, then a report, then the watch list. The first two texts are
// returned as they are stored.
std::string RecruitmentReasonText(const PlayerData& player) {
    if (const OfferRef offer = LatestPendingOffer(player.id)) return offer->kind;
    if (const Ref<ScoutReport> report = ScoutReportFor(player.id)) return report->recommendation;
    return T(IsWatched(player) ? "관심 등록" : "스카우터 추천");
}

std::string ScoutFocusStatusText(const PlayerData& player) {
    if (const OfferRef offer = LatestPendingOffer(player.id))
        return OfferStatusDisplayText(offer->status);
    if (const Ref<ScoutReport> report = ScoutReportFor(player.id))
        return T("스카우트 완료 ") + report->grade;

    const ScoutRequest* job =
        FindWhere(Scouting().pendingScoutRequests,
                  [&](const ScoutRequest& request) { return request.playerId == player.id; });
    // A job due on day 12 shows 3 days on day 9; an overdue one shows 0 instead of a negative
    // number.
    return job ? fmt::format("스카우트중 {}일", std::max(0, job->dueDay - Scouting().scoutDay))
               : "";
}

// The first match decides, in the order concluded, countered, failed. A status that fits none of
// them reads as still under negotiation.
std::string OfferStatusDisplayText(std::string_view status) {
    // The odd texts are how "수락", "거절", "예산" and "철회" begin in a save that has been through
    // Windows-1252.
    const OfferOutcome outcome = OutcomeOfOfferStatus(status);
    if (outcome == OfferOutcome::Concluded || ContainsText(status, "ìˆ˜"))
        return T("영입 제안 완료");
    if (ContainsText(status, offer_status::kCountered)) return T(offer_status::kCountered);
    const bool failed = outcome == OfferOutcome::Failed ||
                        ContainsAnyText(status, {"타 구단 계약", "예산", "ê±°", "ì˜ˆ", "ì²"});
    return T(failed ? offer_status::kRefused : "영입 제안 중");
}

int OutsideOfferCount() {
    return CountIf(PendingOfferInbox(), [](const OfferRef& offer) {
        // Offers to the club's own players are negotiated too, but name the club itself as the
        // receiver.
        return IsNegotiatedOffer(*offer) && offer->toTeamId != SelectedTeamId();
    });
}

// A player with an older report is not counted, even if his id is still on the list.
int UnreportedScoutingCount() {
    return CountIf(Scouting().scoutingPlayerIds,
                   [](int playerId) { return !ScoutReportFor(playerId); });
}

// A player with several reports stands where his newest one does. Players who can no longer be
// looked up are left out, so the list may be shorter than the reports.
RefList<PlayerData> ScoutedPlayers() {
    return DistinctPlayers(Map(Scouting().scoutReports, &ScoutReport::playerId));
}

// Counts reports and not players, so two with the same grade on one player make two.
int ScoutReportCount(std::string_view grade) {
    return CountIf(Scouting().scoutReports,
                   [grade](const Ref<ScoutReport>& report) { return report->grade == grade; });
}

std::string ScoutFeedbackSummaryText() {
    if (Scouting().scoutReports.empty())
        return T("아직 도착한 리포트 없음\n영입 집중 후보를 먼저 탐색하세요.");
    // Reports are kept newest first. The test for an empty list has to come before this, as an
    // empty one has no front element.
    const ScoutReport& newest = *Scouting().scoutReports.front();
    return fmt::format("{}\n{} / {}\n{}", newest.title, newest.grade, newest.scoutName,
                       newest.recommendation);
}

}  // namespace FreshLobbyRuntime
