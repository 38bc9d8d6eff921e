/*
 * Carries the coach market over a window of dates, working on the shared lists in State() and on
 * the league's staff list. Advertisements lapse first, then contracts that end on a 1 December
 * inside the window are released, then waiting offers that are due get their answers, and last the
 * computer clubs hire. That order lets a coach who is released in the window sign again in the
 * same run, and gives the waiting offers precedence over the computer clubs. Both ways of hiring
 * meet in CompleteCoachSigning, which expects the bonus to have been dealt with already.
 */
#include "career/coaches/coach_market_day.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "career/coaches/coach_market.h"
#include "career/coaches/coach_market_books.h"
#include "career/coaches/coach_seeding.h"
#include "career/finance/club_finance.h"
#include "career/finance/round_amount.h"
#include "core/hash.h"
#include "core/lists.h"
#include "core/numbers.h"
#include "data/front_office_data_access.h"
#include "data/records/staff_roles.h"
#include "data/staff_ability.h"
#include "season/league.h"
#include "season/season_state.h"

namespace SeasonSimulationStore {
namespace {

using Offer = Ref<CoachContractOfferRecord>;

constexpr char kSigningBonusTitle[] = "코치 영입 계약금";

/// His present salary, or what his ability is worth at that rate if that is more.
int SalaryByAbility(const StaffData& coach, float millionsPerPoint) {
    // A coach of ability 70 at 3.0 a point is worth 210, so he asks 210 if he earns 180 now, but
    // 250 if he earns 250.
    const auto ability = static_cast<float>(CoachAIService::StaffAbility(coach));
    return std::max(coach.salary_million_krw, RoundToMultiple(ability * millionsPerPoint, 10));
}

// An advertisement still counts on its expiry date and lapses the day after. The keys are compared
// as strings, so they must sort in date order.
void ExpireCoachJobAdvertisements(DateTime date) {
    const std::string dateKey = date.Key();
    for (const auto& ad : State().coachJobAdvertisements) {
        if (ad->expiresDateKey < dateKey) ad->active = false;
    }
}

void DeactivateAdvertisement(int teamId, std::string_view role) {
    for (const auto& ad : State().coachJobAdvertisements) {
        if (ad->teamId == teamId && ad->role == role) ad->active = false;
    }
}

// Staff with an end year of 0 or less, staff without a club and managers are passed over. The
// comparison with <= also catches contracts whose last year has already gone by.
void ReleaseExpiredCoachContracts(int contractYear) {
    for (const StaffRef& coach : FrontOfficeDataAccess::AllStaffSnapshot()) {
        // Read before the release ends the contract, because the event below must name the club he
        // leaves.
        const int teamId = coach->team_id;
        const bool expired =
            coach->contract_until_year > 0 && coach->contract_until_year <= contractYear;
        if (!expired || teamId <= 0 || coach->role == StaffRoles::kManager) continue;
        ReleaseCoach(*coach);
        AddCoachMarketEvent(coach_event_kind::kExpiry, coach->id, teamId,
                            coach->name + " 계약 만료",
                            coach->role + " 계약이 만료되어 자유계약 코치가 됐습니다.");
    }
}

// Takes no money: the caller settles the bonus first. The offer is both the source of the terms
// and the record of the outcome.
void CompleteCoachSigning(StaffData& coach, CoachContractOfferRecord& offer, DateTime date) {
    coach.team_id = offer.teamId;
    coach.salary_million_krw = offer.annualSalaryMillion;
    coach.contract_start_year = date.Year();
    // The signing year counts as the first: three years signed in 2026 run until 2028, and the
    // contract is released on 1 December 2028.
    coach.contract_until_year = date.Year() + offer.contractYears - 1;
    coach.signing_bonus_million_krw = offer.signingBonusMillion;
    coach.hired_date_key = date.Key();

    // Marked as accepted before the coach's waiting offers are cancelled below, so that this one
    // is no longer among them.
    offer.status = kCoachOfferAccepted;
    offer.resolvedDateKey = date.Key();
    offer.reason = "계약 조건에 합의했습니다.";

    DeactivateAdvertisement(offer.teamId, coach.role);
    CancelPendingOffersForFilledOrMovedStaff(coach.id, "코치가 다른 제안을 수락했습니다.");
    AddCoachMarketEvent(coach_event_kind::kSigning, coach.id, offer.teamId,
                        fmt::format("{} {} 영입", coach.name, coach.role), CoachTermsText(offer));
}

void RejectCoachOffer(CoachContractOfferRecord& offer, DateTime date, std::string reason) {
    const StaffRef coach = FrontOfficeDataAccess::AllStaffSnapshot().Find(offer.staffId);
    offer.status = kCoachOfferRejected;
    offer.resolvedDateKey = date.Key();
    offer.reason = std::move(reason);
    // The event reads the text from the offer, since the parameter was moved away just above. An
    // offer whose coach is no longer found still gets its event, with a general word in place of
    // the name.
    AddCoachMarketEvent(coach_event_kind::kRejection, offer.staffId, offer.teamId,
                        (coach ? coach->name : "코치") + " 영입 제안 거절", offer.reason);
}

// The checks run from the plainest obstacle to the payment, which comes last because it changes
// something: a refusal after it would leave the club without both the money and the coach. The
// later branches may use the coach, as the first one has dealt with null.
void AnswerOffer(CoachContractOfferRecord& offer, DateTime date) {
    const StaffRef coach = FrontOfficeDataAccess::AllStaffSnapshot().Find(offer.staffId);
    if (!coach || coach->team_id != 0) {
        RejectCoachOffer(offer, date, "이미 다른 구단과 계약했습니다.");
    } else if (!HasCoachVacancy(offer.teamId, coach->role)) {
        RejectCoachOffer(offer, date, "해당 보직의 공석이 사라졌습니다.");
    } else if (!CoachAcceptsOffer(*coach, offer)) {
        RejectCoachOffer(offer, date, "계약 조건이 기대에 미치지 못했습니다.");
    } else if (!SpendCoachMarketCash(offer.teamId, offer.signingBonusMillion, "signing-" + offer.id,
                                     kSigningBonusTitle)) {
        RejectCoachOffer(offer, date, "구단이 계약금을 지급할 수 없습니다.");
    } else {
        CompleteCoachSigning(*coach, offer, date);
    }
}

void ResolvePendingCoachOffers(DateTime date) {
    const std::string dateKey = date.Key();
    const auto byDate = [](const Offer& offer) {
        return std::tie(offer->offeredDateKey, offer->id);
    };
    // The earliest offer is answered first, with the id breaking ties. If two clubs' offers to one
    // coach fall due together and he accepts the older, the newer is cancelled before its turn.
    for (const Offer& offer : SortedBy(PendingCoachOffers(), byDate)) {
        // An earlier answer of this very day may have cancelled it.
        if (IsPendingCoachOffer(*offer) && offer->responseDateKey <= dateKey) {
            AnswerOffer(*offer, date);
        }
    }
}

/// Signs him at once; the offer that records it is for the caller to file.
Offer SignForComputerClub(StaffData& coach, int teamId, DateTime date) {
    const std::string dateKey = date.Key();
    // A computer club pays by a slightly higher rate than the 3.0 in CoachAcceptsOffer, which is
    // not asked here. A coach of ability 60 who earns 200 keeps 200, and his usual bonus is 70. A
    // club with 70 in cash pays it in full, one with 69 pays nothing and signs him all the same.
    const int salary = SalaryByAbility(coach, 3.1f);
    const int usualBonus = RoundToMultiple(static_cast<float>(salary) * 0.35f, 10);
    const int bonus = TeamCashMillion(teamId) < usualBonus ? 0 : usualBonus;
    // The result can go unread: the amount is either 0 or no more than the cash just looked up.
    SpendCoachMarketCash(teamId, bonus, fmt::format("ai-signing-{}-{}", coach.id, dateKey),
                         kSigningBonusTitle);

    Offer offer = MakeRef(
        CoachContractOfferRecord{.id = NextCoachMarketId("coach-ai"),
                                 .staffId = coach.id,
                                 .teamId = teamId,
                                 .role = coach.role,
                                 .contractYears = CoachAIService::StaffAbility(coach) > 74 ? 3 : 2,
                                 .annualSalaryMillion = salary,
                                 .signingBonusMillion = bonus,
                                 .offeredDateKey = dateKey,
                                 .responseDateKey = dateKey,
                                 .aiOffer = true});
    CompleteCoachSigning(coach, *offer, date);
    return offer;
}

/// The free coaches of each role, best first, ranked once for a day's signings. A coach who signs
/// stays listed and is passed over; a fresh batch, seeded when the market has run dry, has every
/// role ranked again.
class RankedMarkets {
public:
    // The list returned is valid only until the next call, which may clear the vector or make it
    // grow. Roles are kept as views, so their text must outlive this object.
    const RefList<StaffData>& Of(std::string_view role) {
        ForgetIfSeeded();
        const auto known = std::ranges::find(markets_, role, &Market::first);
        if (known != markets_.end()) return known->second;
        RefList<StaffData> ranked = FreeAgentCoaches(role);
        // If the ranking itself added staff, the lists of the other roles are out of date and go,
        // while the one just made is filed under the new count.
        ForgetIfSeeded();
        return markets_.emplace_back(role, std::move(ranked)).second;
    }

private:
    using Market = std::pair<std::string_view, RefList<StaffData>>;

    // The size of the staff list serves as the sign of a new batch. A signing only rewrites a
    // coach's fields and leaves the size as it was.
    void ForgetIfSeeded() {
        if (staff_.size() == rankedAmong_) return;
        markets_.clear();
        rankedAmong_ = staff_.size();
    }

    // A reference to the live list, so coaches added later show in its size. It must stay declared
    // before the count that is initialised from it.
    const RecordList<StaffData>& staff_ = FrontOfficeDataAccess::AllStaffSnapshot();
    std::size_t rankedAmong_ = staff_.size();
    std::vector<Market> markets_;
};

/// Each computer club takes the best free coach for each of its vacant roles whom no offer waits
/// for.
void ProcessAiCoachHiring(DateTime date) {
    // Taken after the due offers were answered, so these are the coaches whose answer is still to
    // come. They are kept back for the clubs that asked them.
    const std::vector<int> spokenFor =
        Map(PendingCoachOffers(), &CoachContractOfferRecord::staffId);
    const auto isAvailable = [&](const StaffRef& coach) {
        return IsFreeAgentCoach(*coach) && !Contains(spokenFor, coach->id);
    };
    RankedMarkets markets;
    // May still give null: when free coaches exist but all hold other roles or have offers
    // waiting, nobody is seeded and the vacancy stays open for the day.
    const auto bestFor = [&](std::string_view role) {
        if (StaffRef coach = FirstWhere(markets.Of(role), isAvailable)) return coach;
        // Only a market without a single free coach is seeded anew, and a coach found shows
        // that this one has some.
        EnsureCoachMarketInitialized();
        return FirstWhere(markets.Of(role), isAvailable);
    };

    RefList<CoachContractOfferRecord> signings;
    // Clubs choose in order of id, so a lower id gets the better coach when two lack the same
    // role. The manager's own club is left out.
    for (int teamId = 1; teamId <= LeagueTeamCount(); ++teamId) {
        if (teamId == FrontOfficeDataAccess::SelectedTeamId()) continue;
        for (const std::string_view role : VacantCoachRoles(teamId)) {
            const StaffRef coach = bestFor(role);
            if (coach) signings.push_back(SignForComputerClub(*coach, teamId, date));
        }
    }
    // The list of offers runs newest first, and it holds every offer of the career: the day's go
    // in at its front together.
    auto& offers = State().coachContractOffers;
    // Signings A, B and C go in as C, B, A, ahead of all older offers.
    offers.insert(offers.begin(), signings.rbegin(), signings.rend());
}

}  // namespace

void ProcessCoachMarketBetween(DateTime previous, DateTime current) {
    EnsureCoachMarketInitialized();
    // The two dates may come in either order; times of day are dropped.
    const DateTime first = std::min(previous, current).Date();
    const DateTime last = std::max(previous, current).Date();
    ExpireCoachJobAdvertisements(last);
    for (int year = first.Year(); year <= last.Year(); ++year) {
        const DateTime contractsEnd(year, 12, 1);
        // The start of the window is excluded and its end included, so 1 December falls into just
        // one of two adjoining windows. From 20 November to 5 December releases that year's
        // contracts; from 1 to 5 December releases none.
        if (first < contractsEnd && contractsEnd <= last) ReleaseExpiredCoachContracts(year);
    }
    ResolvePendingCoachOffers(last);
    ProcessAiCoachHiring(last);
    Save();
}

bool CoachAcceptsOffer(const StaffData& staff, const CoachContractOfferRecord& offer) {
    const int expected = SalaryByAbility(staff, 3.0f);
    // Pay of about a fifth above what he expects settles it, whatever the length, the bonus or the
    // club.
    if (offer.annualSalaryMillion >= CeilToInt(static_cast<float>(expected) * 1.2f)) return true;

    // With 200 expected, an offer of 200 for two years with a bonus of 100 scores 0.72 + 0.053 +
    // 0.06 = 0.833, and needs a liking of at least 0.09. Four years and a bonus of 200 make 1.00,
    // which only a liking below -0.08 spoils.
    const float pay = 0.72f * static_cast<float>(offer.annualSalaryMillion) /
                      static_cast<float>(std::max(1, expected));
    const float security = 0.16f * Clamp01(static_cast<float>(offer.contractYears - 1) / 3.0f);
    const float bonus = 0.12f * Clamp01(static_cast<float>(offer.signingBonusMillion) /
                                        static_cast<float>(std::max(50, expected)));
    // Liking runs from -0.10 to 0.10 and hangs on the coach and club ids alone, so repeating an
    // offer changes nothing; better terms do.
    const int pairing = MixHash(staff.id, 37, 17 * offer.teamId);
    const float liking = static_cast<float>(HashIndex(pairing, 21) - 10) / 100.0f;
    return pay + security + bonus + liking >= 0.92f;
}

}  // namespace SeasonSimulationStore
