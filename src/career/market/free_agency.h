#pragma once

#include <string>
#include <vector>

#include "core/date_time.h"
#include "core/ref.h"
#include "data/records/player_data.h"
#include "season/records/front_office_records.h"

/// The winter market, in which contracts run out and the computer clubs sign free agents.
namespace SeasonSimulationStore {

/// Runs the market for each of its days after the earlier date up to the later one.
void ProcessFreeAgencyMarketBetween(DateTime previous, DateTime current);

/// The season whose market the day belongs to; 0 from March to September.
int FreeAgencyMarketYear(DateTime day);

/// The first day of that season's market, the day after its end, on which its contracts run out;
/// and its last day, the next 28 February. The one window for the computer clubs' signings, the
/// user's offers and every text that dates them.
DateTime FreeAgencyOpeningDay(int seasonYear);
DateTime FreeAgencyClosingDay(int seasonYear);

/// Whether the day lies from the opening day of that season's market to its closing day.
bool IsFreeAgencyMarketDate(DateTime day, int marketYear);

/// Whether the player has a contract whose last season is that one or an earlier one.
inline bool HasContractEnded(const PlayerData& player, int seasonYear) {
    return player.contract_until_year > 0 && player.contract_until_year <= seasonYear;
}

/// Frees every player whose contract ended with that season or earlier.
void ConvertExpiredContractsToFreeAgents(int seasonYear, DateTime effectiveDate);

/// How the id of each record of a contract that ran out with that season begins; the player's id
/// follows.
std::string ExpiryRecordPrefix(int seasonYear);

/// The records of the club's players whose contracts ran out with that season, newest first.
RefList<FrontOfficeOfferRecord> ExpiredContractRecords(int seasonYear, int teamId);

/// One market day: the most wanted free agents go to their best bidders.
void ProcessAiFreeAgencySignings(int seasonYear, DateTime marketDate);

/// Empties the places that these players held in the user's lineup and rotation.
void ClearFreeAgentDeparturesFromUserLineups(const std::vector<int>& playerIds);

/// Whether the player's contract has run out and no club has signed him since.
bool IsAvailableFreeAgent(const PlayerData& player);

}  // namespace SeasonSimulationStore
