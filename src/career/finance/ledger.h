#pragma once

#include <string>
#include <string_view>

#include "core/date_time.h"
#include "core/ref.h"
#include "season/records/front_office_records.h"

/// The categories of ledger rows, as they are saved.
namespace ledger_category {
inline constexpr char kSeasonTicket[] = "season-ticket";
inline constexpr char kMediaRights[] = "media-rights";
inline constexpr char kSponsor[] = "sponsor";
inline constexpr char kPayroll[] = "payroll";
inline constexpr char kHomeGame[] = "home-game";
inline constexpr char kPostseasonGame[] = "postseason-game";
inline constexpr char kChampionshipPrize[] = "championship-prize";
inline constexpr char kSeasonSettlement[] = "season-settlement";
inline constexpr char kContractTransfer[] = "contract-transfer";
inline constexpr char kContractTransferRefund[] = "contract-transfer-refund";
inline constexpr char kPlayerTransfer[] = "player-transfer";
inline constexpr char kCoachMarket[] = "coach-market";
}  // namespace ledger_category

/// What to write into a club's ledger. Amounts are millions of won.
struct LedgerPosting {
    int teamId = 0;
    DateTime date;
    std::string_view category;
    std::string token;  ///< Tells the row from the others of its club, year and category.
    std::string summary;
    int cashDelta = 0;
    int detailA = 0;  ///< Gate takings, player salaries or the next payroll budget.
    int detailB = 0;  ///< Merchandise takings or coach salaries.
    int attendance = 0;
};

/// The clubs' ledger. Rows are written at most once and never removed, so all reading is indexed.
namespace SeasonSimulationStore {

/// Where the rows begin in `frontOfficeOffers`. Everything before is the offer log.
int FinanceLedgerStart();

/// Appends the row unless its id exists. Moves no cash and no counter.
void RecordFinanceLedger(const LedgerPosting& posting);

/// Whether the row with that token exists; without a token, any row of the category.
bool HasFinanceLedger(int teamId, int year, std::string_view category, std::string_view token = {});

/// The row with that id, or null.
Ref<FrontOfficeOfferRecord> FinanceLedgerEntryById(std::string_view id);

/// The club's rows of a year, oldest first. Good until the next posting.
const RefList<FrontOfficeOfferRecord>& FinanceLedgerEntries(int teamId, int year);
const RefList<FrontOfficeOfferRecord>& FinanceLedgerEntries(int teamId, int year,
                                                            std::string_view category);

/// The cash that the club's rows of that year and category brought in.
int FinanceLedgerAmount(int teamId, int year, std::string_view category);

/// The cash that they paid out.
int FinanceLedgerSpending(int teamId, int year, std::string_view category);

/// The sum of one of their fields, counting a negative value as 0.
int FinanceLedgerTotal(int teamId, int year, std::string_view category,
                       int FrontOfficeOfferRecord::*field);

/// The prefix followed by a running number: a token that no row of that kind has yet.
std::string UnusedLedgerToken(int teamId, int year, std::string_view category,
                              std::string_view prefix);

}  // namespace SeasonSimulationStore
