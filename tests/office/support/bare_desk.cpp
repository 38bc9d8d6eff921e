/*
 * Supplies the desk's clean start and the free agents and money that office checks need, by
 * writing straight into the shared state.
 */
#include "tests/office/support/bare_desk.h"

#include "career/finance/club_finance.h"
#include "data/records/roster_levels.h"
#include "engine/lineup/lineup_state.h"
#include "office/news/news_archive.h"
#include "office/offers/offer_inbox.h"
#include "office/scouting/scouting_state.h"

void ResetDesk() {
    FreshLobbyRuntime::News() = {};
    FreshLobbyRuntime::Scouting() = {};
    FreshLobbyRuntime::ResetOfferState();
    FreshLobbyRuntime::ResetLineupState();
}

PlayerRef BareDeskTest::FreeAgent(std::string_view position, int rating) {
    // Club 0 means no club; the level and the ended contract then make him a free agent.
    PlayerRef player = Sign(0, position, rating);
    player->roster_level = RosterLevels::kFreeAgent;
    player->contract_years = 0;
    player->contract_until_year = 2025;
    return player;
}

void BareDeskTest::Fund(int cashMillion, int payrollBudgetMillion) {
    // The record is shared with the season, so these writes take effect there at once.
    const Ref<TeamFinanceRecord> finance = SeasonSimulationStore::TeamSeasonFinance(kUserClub);
    finance->cashMillion = cashMillion;
    finance->payrollBudgetMillion = payrollBudgetMillion;
}
