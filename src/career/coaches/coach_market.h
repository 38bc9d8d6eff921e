#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/ref.h"
#include "data/records/staff_data.h"
#include "season/records/coach_market_records.h"

/// What one term of a coach's contract may be, and by how much a manager moves it at a time.
struct CoachTermRange {
    int lowest = 0;
    int highest = 0;
    int step = 1;
};

inline constexpr CoachTermRange kCoachYearsRange{1, 5, 1};
inline constexpr CoachTermRange kCoachSalaryRange{30, 1000, 10};
inline constexpr CoachTermRange kCoachBonusRange{0, 2000, 10};

struct CoachDismissal {
    bool dismissed = false;
    int costMillion = 0;  ///< Also when the club could not pay it.
};

/// The market for coaching staff as a manager uses it. Amounts are millions of won.
namespace SeasonSimulationStore {

std::vector<std::string> CoachMarketRoleNames();

/// The posts that none of the club's staff holds, in the market's order of roles.
std::vector<CoachVacancyRecord> CoachVacancies(int teamId);

bool HasCoachVacancy(int teamId, std::string_view role);

/// The coaches without a club, ablest first; those of one role unless that is blank.
RefList<StaffData> FreeAgentCoaches(std::string_view role = {});

/// The club's advertisements that are open today, by role.
RefList<CoachJobAdvertisementRecord> ActiveCoachJobAdvertisements(int teamId);

/// The club's open advertisement for that role, or null.
Ref<CoachJobAdvertisementRecord> ActiveCoachJobAdvertisement(int teamId, std::string_view role);

/// Advertises a post for thirty days; false unless it is vacant and not advertised yet.
bool PostCoachJobAdvertisement(int teamId, std::string_view role);

/// Offers an advertised post to a free coach, who answers tomorrow. The terms are clamped to the
/// market's limits. Null when the offer cannot be made.
Ref<CoachContractOfferRecord> SubmitCoachContractOffer(int teamId, int staffId, int contractYears,
                                                       int annualSalaryMillion,
                                                       int signingBonusMillion);

/// Withdraws an offer of the club that has not been answered yet.
bool CancelCoachContractOffer(std::string_view offerId, int teamId);

RefList<CoachContractOfferRecord> RecentCoachContractOffers(int teamId, int count);

/// The club's newest market events; every club's for an id of 0 or less.
RefList<CoachMarketEventRecord> RecentCoachMarketEvents(int teamId, int count);

/// The salary that the coach is still owed to the end of his contract.
int CoachDismissalCostMillion(int teamId, int staffId);

/// Pays a coach off, unless he is not the club's or the cash is short of a cost above 0.
CoachDismissal DismissCoach(int teamId, int staffId);

}  // namespace SeasonSimulationStore
