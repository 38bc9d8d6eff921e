/*
 * Carries out agreed trades and contracts on the player records. A trade is checked against where
 * its players are now, which tells an open trade from one already made or one overtaken by events;
 * then the players move with their contracts intact, followed by the pick. A contract offer is
 * turned into contract terms, and a player from elsewhere is registered with his new club before
 * they are written. Both paths lock the players for today and reset the shared offer editor.
 */
#include "office/offers/deals/accepted_deals.h"

#include <algorithm>

#include "career/draft/pick_ownership.h"
#include "core/lists.h"
#include "data/records/roster_levels.h"
#include "office/offers/deals/roster_moves.h"
#include "office/offers/editor/offer_editor.h"
#include "season/clock.h"
#include "season/health/availability.h"
#include "season/lookups/player_lookups.h"

namespace FreshLobbyRuntime {
namespace {

// An id that finds no player counts as not playing there.
bool PlaysFor(int playerId, int teamId) {
    const PlayerRef player = PlayerByAnyId(playerId);
    return player && player->team_id == teamId;
}

bool PlayersAreAt(const TradeOfferData& trade, int targetTeamId, int outgoingTeamId) {
    return PlaysFor(trade.targetPlayerId, targetTeamId) &&
           All(trade.OutgoingPlayerIds(),
               [=](int playerId) { return PlaysFor(playerId, outgoingTeamId); });
}

void TradePlayer(int playerId, int newTeamId) {
    TransferPlayerContractIntact(PlayerByAnyId(playerId), newTeamId);
    SeasonSimulationStore::LockPlayerForTransferToday(playerId);
}

}  // namespace

bool ApplyAcceptedTradeOffer(const TradeOfferData& trade) {
    if (!trade.NamesAllParties()) return false;
    // The finished state is tested first, which makes a second call harmless. Say club 1 gives
    // player 10 for player 20 of club 2: the trade is done if 20 is at club 1 and 10 at club 2,
    // and still open if it is the other way round.
    if (PlayersAreAt(trade, trade.fromTeamId, trade.toTeamId)) return true;
    if (!PlayersAreAt(trade, trade.toTeamId, trade.fromTeamId)) return false;

    // All checks are over by now, so no trade stops halfway. Only players and a pick change hands
    // here; a cash resource is left alone.
    for (const int playerId : trade.OutgoingPlayerIds()) TradePlayer(playerId, trade.toTeamId);
    TradePlayer(trade.targetPlayerId, trade.fromTeamId);
    if (const auto* pick = trade.Find(TradeOfferResourceType::DraftPick)) {
        SeasonSimulationStore::TransferDraftPickOwnershipFromLabel(
            pick->draftPickLabel, trade.fromTeamId, trade.toTeamId);
    }
    OfferEditor() = {};
    return true;
}

ContractTerms ContractTermsFromOffer(const PendingOfferData& offer) {
    // The base salary falls back on the plain salary: a base of 0 with a salary of 300 gives 300.
    // Negative amounts become 0.
    return {.baseSalaryMillion = std::max(
                0, offer.baseSalaryMillion > 0 ? offer.baseSalaryMillion : offer.salaryMillion),
            .annualRaisePercent = offer.annualRaisePercent,
            .contractYears = std::max(kMinimumContractYears, offer.contractYears),
            .signingBonusMillion = std::max(0, offer.signingBonusMillion),
            .incentives = offer.incentives,
            .hasClubOption = offer.hasClubOption,
            .clubOptionSalaryMillion = std::max(0, offer.clubOptionSalaryMillion),
            .buyoutMillion = std::max(0, offer.buyoutMillion),
            .optOutAfterYear = std::max(0, offer.optOutAfterYear),
            .guaranteed = offer.guaranteed};
}

bool ApplyAcceptedContractOffer(const PlayerRef& player, PendingOfferData& offer) {
    bool sentDown = false;
    if (const int teamId = OfferPayingTeamId(offer); player->team_id != teamId) {
        player->team_id = teamId;
        // He is put on the first team before registration, which may lower that level when the
        // entry is full. The test after it reads the result, so the order matters.
        player->roster_level = RosterLevels::kFirstTeam;
        RegisterPlayerInActiveLeague(player, teamId);
        sentDown = !IsFirstTeamPlayer(*player);
    }
    if (sentDown) offer.summary += "\n등록: 1군 엔트리가 가득 차 우선 2군";
    offer.completionDateKey = SeasonSimulationStore::TodayKey();

    player->contract = ContractTermsFromOffer(offer);
    player->salary_million_krw = std::max(kMinimumContractSalaryMillion, offer.salaryMillion);
    player->contract_years = player->contract->contractYears;
    // The years are those of the finished terms, so a raised minimum counts here as well. Three
    // years signed in 2026 run until 2029.
    player->contract_until_year = SeasonSimulationStore::Today().Year() + player->contract_years;
    SeasonSimulationStore::LockPlayerForTransferToday(player->id);
    OfferEditor() = {};
    return sentDown;
}

}  // namespace FreshLobbyRuntime
