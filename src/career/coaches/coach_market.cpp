/*
 * Carries out a club's moves on the coaching market: advertising vacant posts, making and
 * withdrawing contract offers, and dismissing coaches. The steps build on each other, since a role
 * must be vacant to be advertised and must have an open advertisement before
 * SubmitCoachContractOffer will accept an offer for it. Each move checks its conditions, changes
 * the shared lists in State() or the staff record, and saves at the end. The queries read the same
 * lists, so they show a move as soon as it is made.
 */
#include "career/coaches/coach_market.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

#include "career/coaches/coach_market_books.h"
#include "career/coaches/coach_seeding.h"
#include "career/finance/club_finance.h"
#include "core/korean_particles.h"
#include "core/lists.h"
#include "core/numbers.h"
#include "core/text.h"
#include "data/front_office_data_access.h"
#include "data/records/staff_roles.h"
#include "data/staff_ability.h"
#include "season/clock.h"
#include "season/season_state.h"

namespace SeasonSimulationStore {
namespace {

using Advertisement = Ref<CoachJobAdvertisementRecord>;
using Offer = Ref<CoachContractOfferRecord>;
using Event = Ref<CoachMarketEventRecord>;

constexpr int kAdvertisementDays = 30;

// Years of 7 become 5 and 0 becomes 1. The range's step is not applied, so a salary of 35 stays 35
// although the step is 10.
int Within(const CoachTermRange& range, int term) {
    return Clamp(term, range.lowest, range.highest);
}

// The expiry day itself still counts: an advertisement posted on 1 March expires on 31 March and
// is open through that day. The active flag can close it sooner.
bool IsOpenAtClub(const Advertisement& ad, int teamId) {
    return ad->active && ad->teamId == teamId && ad->expiresDateKey >= TodayKey();
}

// Answered and cancelled offers stay in the list but do not count, so a club may approach the same
// coach again after either.
bool HasPendingOffer(int teamId, int staffId) {
    return Any(State().coachContractOffers, [=](const Offer& offer) {
        return offer->teamId == teamId && offer->staffId == staffId && IsPendingCoachOffer(*offer);
    });
}

// The vacancy is checked besides the advertisement because a post can be filled while its
// advertisement still runs.
bool MayApproach(int teamId, const StaffData& coach) {
    return IsFreeAgentCoach(coach) && HasCoachVacancy(teamId, coach.role) &&
           ActiveCoachJobAdvertisement(teamId, coach.role) && !HasPendingOffer(teamId, coach.id);
}

// Null for a manager and for anyone not on this club's staff. The cost query and the dismissal
// both look the coach up here, so they agree on who can be dismissed.
StaffRef DismissibleCoach(int teamId, int staffId) {
    return FirstWhere(FrontOfficeDataAccess::ViewTeamStaff(teamId),
                      [staffId](const StaffRef& member) {
                          return member->id == staffId && member->role != StaffRoles::kManager;
                      });
}

}  // namespace

std::vector<std::string> CoachMarketRoleNames() {
    return {StaffRoles::kCoachMarketRoles.begin(), StaffRoles::kCoachMarketRoles.end()};
}

std::vector<CoachVacancyRecord> CoachVacancies(int teamId) {
    return Map(VacantCoachRoles(teamId), [teamId](std::string_view role) {
        const Advertisement ad = ActiveCoachJobAdvertisement(teamId, role);
        return CoachVacancyRecord{.teamId = teamId,
                                  .role = std::string(role),
                                  .advertised = ad != nullptr,
                                  .advertisementId = ad ? ad->id : ""};
    });
}

// A role outside kCoachMarketRoles is never vacant, even when nobody holds it, which keeps such
// posts from being advertised.
bool HasCoachVacancy(int teamId, std::string_view role) {
    const auto holdsRole = [role](const StaffRef& member) { return member->role == role; };
    return !Any(FrontOfficeDataAccess::ViewTeamStaff(teamId), holdsRole) &&
           Contains(StaffRoles::kCoachMarketRoles, role);
}

RefList<StaffData> FreeAgentCoaches(std::string_view role) {
    // Has to come before the staff snapshot is read, or the list could be taken from a market not
    // yet set up.
    EnsureCoachMarketInitialized();
    const bool anyRole = IsBlank(role);
    const auto isWanted = [&](const StaffRef& member) {
        return (anyRole || member->role == role) && IsFreeAgentCoach(*member);
    };
    // Team 0 stands for no club. IsFreeAgentCoach is still needed, because it leaves out managers
    // without a club.
    const auto coaches = Filter(FrontOfficeDataAccess::AllStaffSnapshot().OfTeam(0), isWanted);
    // Among equally able coaches the cheaper one comes first, then the lower id.
    return SortedBy(coaches, [](const StaffRef& coach) {
        return std::tuple(Descending(CoachAIService::StaffAbility(*coach)),
                          coach->salary_million_krw, coach->id);
    });
}

RefList<CoachJobAdvertisementRecord> ActiveCoachJobAdvertisements(int teamId) {
    const auto isOpen = [teamId](const Advertisement& ad) { return IsOpenAtClub(ad, teamId); };
    return SortedBy(Filter(State().coachJobAdvertisements, isOpen),
                    &CoachJobAdvertisementRecord::role);
}

Advertisement ActiveCoachJobAdvertisement(int teamId, std::string_view role) {
    return FirstWhere(State().coachJobAdvertisements, [=](const Advertisement& ad) {
        return IsOpenAtClub(ad, teamId) && ad->role == role;
    });
}

// Refuses a role that already has an open advertisement, so a club gains no second one for it
// until the first closes.
bool PostCoachJobAdvertisement(int teamId, std::string_view role) {
    if (teamId <= 0 || !HasCoachVacancy(teamId, role)) return false;
    if (ActiveCoachJobAdvertisement(teamId, role)) return false;
    const Advertisement ad = MakeRef(
        CoachJobAdvertisementRecord{.id = NextCoachMarketId("coach-ad"),
                                    .teamId = teamId,
                                    .role = std::string(role),
                                    .postedDateKey = TodayKey(),
                                    .expiresDateKey = Today().AddDays(kAdvertisementDays).Key(),
                                    .active = true});
    auto& ads = State().coachJobAdvertisements;
    ads.insert(ads.begin(), ad);
    // The staff id is 0 because an advertisement concerns no particular coach.
    AddCoachMarketEvent(coach_event_kind::kAdvertisement, 0, teamId, ad->role + " 구인 광고",
                        ad->role + " 공석을 채우기 위한 구인 광고를 게시했습니다.");
    Save();
    return true;
}

Offer SubmitCoachContractOffer(int teamId, int staffId, int contractYears, int annualSalaryMillion,
                               int signingBonusMillion) {
    EnsureCoachMarketInitialized();
    const StaffRef coach = FrontOfficeDataAccess::AllStaffSnapshot().Find(staffId);
    if (teamId <= 0 || !coach || !MayApproach(teamId, *coach)) return nullptr;
    // Clamped before the cash check, so the club is measured against the bonus really offered: a
    // request for 2500 becomes 2000 and needs 2000 in cash. The check reserves and spends nothing.
    const int bonus = Within(kCoachBonusRange, signingBonusMillion);
    if (TeamCashMillion(teamId) < bonus) return nullptr;

    Offer offer = MakeRef(CoachContractOfferRecord{
        .id = NextCoachMarketId("coach-offer"),
        .staffId = staffId,
        .teamId = teamId,
        .role = coach->role,
        .contractYears = Within(kCoachYearsRange, contractYears),
        .annualSalaryMillion = Within(kCoachSalaryRange, annualSalaryMillion),
        .signingBonusMillion = bonus,
        .offeredDateKey = TodayKey(),
        .responseDateKey = TomorrowKey(),
        .status = kCoachOfferPending});
    auto& offers = State().coachContractOffers;
    // New offers must go in at the front. PendingCoachOffers looks only at the front of the list
    // for what has arrived since its last call and would miss one added elsewhere.
    offers.insert(offers.begin(), offer);
    AddCoachMarketEvent(coach_event_kind::kOffer, staffId, teamId, coach->name + "에게 영입 제안",
                        CoachTermsText(*offer));
    Save();
    return offer;
}

// The club must match as well as the id, so one club cannot withdraw another's offer. The offer
// stays in the list as cancelled and still appears among the recent ones.
bool CancelCoachContractOffer(std::string_view offerId, int teamId) {
    const Offer offer = FirstWhere(State().coachContractOffers, [=](const Offer& candidate) {
        return candidate->teamId == teamId && candidate->id == offerId &&
               IsPendingCoachOffer(*candidate);
    });
    if (!offer) return false;
    CancelCoachOffer(*offer, "구단이 제안을 철회했습니다.");
    Save();
    return true;
}

RefList<CoachContractOfferRecord> RecentCoachContractOffers(int teamId, int count) {
    const auto ofClub = [teamId](const Offer& offer) { return offer->teamId == teamId; };
    const auto byDate = [](const Offer& offer) {
        return std::tie(offer->offeredDateKey, offer->id);
    };
    return Take(SortedByDescending(Filter(State().coachContractOffers, ofClub), byDate), count);
}

// The log is shared by all clubs and has a fixed capacity, so a busy market can push out a club's
// older events before the count is reached.
RefList<CoachMarketEventRecord> RecentCoachMarketEvents(int teamId, int count) {
    const auto ofClub = [teamId](const Event& event) {
        return teamId <= 0 || event->teamId == teamId;
    };
    const auto byDate = [](const Event& event) { return std::tie(event->dateKey, event->id); };
    return Take(SortedByDescending(Filter(State().coachMarketEvents, ofClub), byDate), count);
}

int CoachDismissalCostMillion(int teamId, int staffId) {
    const StaffRef coach = DismissibleCoach(teamId, staffId);
    // A contract year of 0 means no contract, which is also what ReleaseCoach leaves behind.
    if (!coach || coach->contract_until_year <= 0) return 0;
    // Contracts run to 30 November of their last year; on that day or later nothing is owed.
    const int daysLeft = DaysBetween(Today(), DateTime(coach->contract_until_year, 11, 30));
    if (daysLeft <= 0) return 0;
    // Salary by the day, rounded up to a whole million: at 100 a year, 73 days left cost 20 and 74
    // days, 20.27, cost 21. More than a year left costs more than one salary.
    const float owed =
        static_cast<float>(coach->salary_million_krw) * static_cast<float>(daysLeft) / 365.0f;
    return std::max(0, CeilToInt(owed));
}

CoachDismissal DismissCoach(int teamId, int staffId) {
    const StaffRef coach = DismissibleCoach(teamId, staffId);
    if (!coach) return {};
    // Must be worked out before ReleaseCoach, which clears the team and contract year it depends
    // on.
    const int cost = CoachDismissalCostMillion(teamId, staffId);
    // The fresh number keeps tokens distinct when the same coach is dismissed more than once.
    const std::string token = fmt::format("dismiss-{}-{}", staffId, NextCoachMarketId("payment"));
    // A contract with nothing left to pay ends even for a club in debt.
    if (cost > 0 && !SpendCoachMarketCash(teamId, cost, token, "코치 해임 잔여 계약 비용")) {
        return {.dismissed = false, .costMillion = cost};
    }

    // Comes after the payment, so a club that cannot pay keeps its coach with his contract intact.
    ReleaseCoach(*coach);
    // Covers offers from every club, not only the one dismissing him.
    CancelPendingOffersForFilledOrMovedStaff(staffId, "기존 구단에서 해임됐습니다.");
    // ReleaseCoach leaves name and role alone, so the event can still quote them.
    AddCoachMarketEvent(coach_event_kind::kDismissal, staffId, teamId,
                        fmt::format("{} {} 해임", coach->name, coach->role),
                        FormatWithParticles("잔여 계약 비용 {}을(를) 지급하고 계약을 종료했습니다.",
                                            MoneyText(cost)));
    Save();
    return {.dismissed = true, .costMillion = cost};
}

}  // namespace SeasonSimulationStore
