/*
 * Works out whether a trade or a signing would take a club over its limit of foreign players, and
 * words the objection. Trades are judged by the club's present count, plus the effect of trades
 * already scheduled, plus their own effect; a signing adds one to the present count. Both end in
 * the same test, which objects only to a gain, and an empty text means no objection.
 */
#include "office/offers/deals/foreign_limit.h"

#include <fmt/format.h>

#include "core/lists.h"
#include "core/text.h"
#include "data/front_office_data_access.h"
#include "data/nationality.h"
#include "office/offers/market/market_status.h"
#include "office/offers/offer_inbox.h"
#include "season/lookups/club_lookups.h"
#include "season/lookups/player_lookups.h"

namespace FreshLobbyRuntime {
namespace {

/// By how many the trade changes the club's number of foreigners.
int ForeignTradeDelta(const TradeOfferData& trade, int teamId) {
    const auto isForeign = [](int playerId) { return IsForeignPlayer(PlayerByAnyId(playerId)); };
    // The balance is seen from `fromTeamId`. Two Korean players for a foreign target give +1 to
    // that club and -1 to the other; one foreigner for another gives 0 to both.
    const int received =
        (isForeign(trade.targetPlayerId) ? 1 : 0) - CountIf(trade.OutgoingPlayerIds(), isForeign);
    return (teamId == trade.fromTeamId ? received : 0) - (teamId == trade.toTeamId ? received : 0);
}

int ForeignCountAfterScheduledMoves(int teamId) {
    int count = CountForeignPlayers(teamId);
    // Offers in the inbox count only if they are trades with a scheduled arrival, since those
    // players are not yet in the club's present count.
    for (const OfferRef& offer : PendingOfferInbox()) {
        if (IsTradeArrivalScheduled(*offer))
            count += ForeignTradeDelta(BuildTradeOfferFromPending(*offer), teamId);
    }
    return count;
}

std::string ForeignLimitNoticeText(int teamId, int projectedCount, std::string_view stageText) {
    // The names are those of the present foreigners, while the number in the text is the projected
    // one, so the two can differ.
    const auto names = Map(ForeignPlayersOfTeam(teamId),
                           [](const PlayerRef& player) { return NameWithPosition(*player); });
    return fmt::format(
        "{}의 외국인 선수 보유 한도를 초과합니다.\n{}{}명 / 최대 {}명{}"
        "\n먼저 한 명을 방출하거나 트레이드로 내보낸 뒤 다시 시도하세요.",
        GetTeamName(teamId), stageText, projectedCount, kForeignPlayerLimit,
        names.empty() ? "" : "\n현재 외국인 선수: " + Join(names, ", "));
}

std::string ForeignLimitProblemForTeam(int teamId, int count, int gain,
                                       std::string_view stageText) {
    // With a limit of 3, going from 2 to 3 passes and from 3 to 4 does not. A club with 5 that
    // gives one away has a gain of -1 and passes. Clubs outside the active league have no limit.
    const bool breaksLimit = gain > 0 && count + gain > kForeignPlayerLimit &&
                             FrontOfficeDataAccess::IsActiveLeagueTeam(teamId);
    return breaksLimit ? ForeignLimitNoticeText(teamId, count + gain, stageText) : "";
}

}  // namespace

RefList<PlayerData> ForeignPlayersOfTeam(int teamId) {
    const auto isForeign = [](const PlayerRef& player) { return IsForeignPlayer(*player); };
    return SortedBy(Filter(FrontOfficeDataAccess::ViewTeamPlayers(teamId), isForeign),
                    &PlayerData::name);
}

int CountForeignPlayers(int teamId) {
    return Count(ForeignPlayersOfTeam(teamId));
}

std::string TradeForeignPlayerLimitProblem(const TradeOfferData& trade) {
    // A trade that is not filled in yet raises no objection.
    if (!trade.NamesAllParties()) return {};
    // What one club gains the other loses, so at most one of them can have a problem and the order
    // does not matter.
    for (const int teamId : {trade.fromTeamId, trade.toTeamId}) {
        std::string problem =
            ForeignLimitProblemForTeam(teamId, ForeignCountAfterScheduledMoves(teamId),
                                       ForeignTradeDelta(trade, teamId), "거래 완료 후 ");
        if (!problem.empty()) return problem;
    }
    return {};
}

std::string ContractForeignPlayerLimitProblem(const PlayerData& player,
                                              const PendingOfferData& offer) {
    const int teamId = OfferPayingTeamId(offer);
    // A new contract for a player already at the club adds nobody, so it passes even when the club
    // is over the limit.
    if (!IsForeignPlayer(player) || player.team_id == teamId) return {};
    return ForeignLimitProblemForTeam(teamId, CountForeignPlayers(teamId), 1, "계약 완료 후 ");
}

std::string OfferForeignPlayerLimitProblem(const PlayerData& player,
                                           const PendingOfferData& offer) {
    return IsTradeOfferPlayer(player)
               ? TradeForeignPlayerLimitProblem(BuildTradeOfferFromPending(offer))
               : ContractForeignPlayerLimitProblem(player, offer);
}

}  // namespace FreshLobbyRuntime
