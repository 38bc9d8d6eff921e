/*
 * Adds up how a club obtained its players, from two sources: the front-office offer log and the
 * draft picks stored by year. The log is filtered twice, into completed trades and completed
 * contracts that the club sent, and the money, the head counts and the latest name are taken from
 * those two lists. Nothing is kept between calls, so each one reads the log and the season history
 * again.
 */
#include "office/records/acquisitions.h"

#include <algorithm>
#include <limits>
#include <set>
#include <string_view>
#include <tuple>
#include <vector>

#include "career/draft/draft_state.h"
#include "career/market/offer_log.h"
#include "core/lists.h"
#include "core/text.h"
#include "data/localization.h"
#include "office/offers/offer_record.h"
#include "season/calendar/season_calendar.h"
#include "season/competition/history.h"
#include "season/lookups/player_lookups.h"

namespace FreshLobbyRuntime {
namespace {

namespace Store = SeasonSimulationStore;

bool IsCompletedRecordOffer(const FrontOfficeOfferRecord& offer) {
    return offer.targetPlayerId > 0 && offer.status == offer_status::kAgreed;
}

// An offer's kind is stored in the language in which it was made.

bool IsIncomingTradeRecord(const FrontOfficeOfferRecord& offer, int teamId) {
    // A trade's kind only has to contain the word, so longer kinds count too, while a contract's
    // kind has to match as a whole.
    return IsCompletedRecordOffer(offer) && offer.fromTeamId == teamId &&
           ContainsAnyText(offer.kind, {"트레이드", T("트레이드")});
}

bool IsIncomingFaRecord(const FrontOfficeOfferRecord& offer, int teamId) {
    return IsCompletedRecordOffer(offer) && offer.fromTeamId == teamId &&
           IsOneOf(offer.kind, {offer_kind::kContract, T(offer_kind::kContract)});
}

// The keys are compared as text to find the latest offer, so text order has to be date order. The
// view points into the offer, which must outlive it.
std::string_view RecordOfferDateKey(const OfferRef& offer) {
    return offer->completionDateKey.empty() ? offer->sentDateKey : offer->completionDateKey;
}

std::string LatestAcquisitionText(const RefList<FrontOfficeOfferRecord>& offers) {
    const OfferRef latest = MaxBy(offers, RecordOfferDateKey);
    if (!latest) return "-";
    if (const PlayerRef player = PlayerByAnyId(latest->targetPlayerId)) return player->name;
    return latest->summary.empty() ? "-" : latest->summary;
}

// The running year is missing from the history until it is archived and present afterwards; adding
// it only once keeps its picks from being counted twice.
RefList<DraftPickRecord> DraftPicksOf(int teamId) {
    std::vector<int> years = Map(Store::SeasonHistory(), &SeasonHistoryRecord::year);
    AddUnique(years, Store::CurrentSeasonYear());
    RefList<DraftPickRecord> picks;
    for (const int year : years) {
        Append(picks, Filter(Store::DraftPicksForYear(year),
                             [teamId](const auto& pick) { return pick->teamId == teamId; }));
    }
    return picks;
}

}  // namespace

AcquisitionSummary SummarizeAcquisitions(int teamId) {
    // The totals cover the club's whole past, hence the largest possible limit.
    const auto log = Store::RecentFrontOfficeOffers(teamId, std::numeric_limits<int>::max());
    const auto trades =
        Filter(log, [teamId](const auto& offer) { return IsIncomingTradeRecord(*offer, teamId); });
    const auto contracts =
        Filter(log, [teamId](const auto& offer) { return IsIncomingFaRecord(*offer, teamId); });
    const RefList<DraftPickRecord> picks = DraftPicksOf(teamId);

    AcquisitionSummary summary{
        .trades = Count(trades), .freeAgents = Count(contracts), .draftPicks = Count(picks)};
    for (const OfferRef& trade : trades) {
        // The set drops repeated ids and the count skips those of 0 or less: 12, 12, 0, 31 makes
        // two players.
        const std::set<int> sent(trade->outgoingPlayerIds.begin(), trade->outgoingPlayerIds.end());
        summary.playersSentAway += CountIf(sent, [](int playerId) { return playerId > 0; });
        summary.cashAndBonusMillion += std::max(0, trade->cashMillion);
    }
    for (const OfferRef& contract : contracts) {
        const int bonus = std::max(0, contract->signingBonusMillion);
        summary.cashAndBonusMillion += bonus;
        // A bonus of 500 and a salary of 300 over 4 years guarantee 500 + 1200 = 1700; a length of
        // 0 counts as one year and gives 800. The bonus is in the cash total too, so the two
        // totals overlap.
        summary.guaranteedMillion +=
            bonus + std::max(0, contract->salaryMillion) * std::max(1, contract->contractYears);
    }

    RefList<FrontOfficeOfferRecord> acquisitions = trades;
    Append(acquisitions, contracts);
    summary.latestAcquisition = LatestAcquisitionText(acquisitions);
    // The smallest key has the latest year and then the lowest pick number: of 2027/3, 2028/45 and
    // 2028/5 it is 2028/5.
    const Ref<DraftPickRecord> latestPick = MinBy(
        picks, [](const auto& pick) { return std::tuple(Descending(pick->year), pick->pick); });
    summary.latestDraftPick = latestPick ? latestPick->playerName : "-";
    return summary;
}

}  // namespace FreshLobbyRuntime
