#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/records/staff_data.h"
#include "season/records/coach_market_records.h"

/// The bookkeeping that the manager's actions and the coach market's daily step have in common.
namespace SeasonSimulationStore {

/// The prefix, today's date key and the market's next running number.
std::string NextCoachMarketId(std::string_view prefix);

void AddCoachMarketEvent(std::string_view kind, int staffId, int teamId, std::string title,
                         std::string body);

/// "1.5억 원", or "5,000만 원" below a hundred million.
std::string MoneyText(int million);

/// An offer's length, salary and bonus in one line.
std::string CoachTermsText(const CoachContractOfferRecord& offer);

/// Pays a bonus or a severance; false, with nothing paid, when the cash is short.
bool SpendCoachMarketCash(int teamId, int amountMillion, std::string token, std::string title);

/// Whether the member has no club. Managers are not on the market.
bool IsFreeAgentCoach(const StaffData& member);

/// The market's roles that none of the club's staff holds exactly.
std::vector<std::string_view> VacantCoachRoles(int teamId);

/// Ends a coach's contract. He keeps his salary as his asking price.
void ReleaseCoach(StaffData& coach);

bool IsPendingCoachOffer(const CoachContractOfferRecord& offer);

/// The offers that wait for an answer, in list order.
RefList<CoachContractOfferRecord> PendingCoachOffers();

/// Cancels the offer as of today.
void CancelCoachOffer(CoachContractOfferRecord& offer, std::string_view reason);

/// Cancels every offer that still waits for this coach's answer.
void CancelPendingOffersForFilledOrMovedStaff(int staffId, std::string_view reason);

}  // namespace SeasonSimulationStore
