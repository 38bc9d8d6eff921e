/*
 * Turns a finished regular season into changes in the manager's standing, a verdict on his job,
 * news milestones and offers from other clubs. The review runs as a chain: the season moves board
 * confidence and reputation, the new confidence decides employment, and the verdict and new
 * reputation decide who makes an offer. All steps work on the one career record held by
 * `ManagerProfile`, so their order matters. Accepting or declining an offer comes later, as a
 * separate call, and each path that changes the career ends by saving it.
 */
#include "career/rollover/manager_review.h"

#include <fmt/format.h>

#include <string>

#include "career/finance/round_amount.h"
#include "core/korean_particles.h"
#include "core/lists.h"
#include "core/numbers.h"
#include "data/front_office_data_access.h"
#include "data/game_manager.h"
#include "engine/lineup/lineup_state.h"
#include "season/clock.h"
#include "season/competition/history.h"
#include "season/competition/team_records.h"
#include "season/league.h"
#include "season/season_state.h"
#include "season/staff/manager_profile.h"
#include "season/team_change_save.h"

namespace SeasonSimulationStore {
namespace {

using Standings = std::vector<TeamSeasonSnapshot>;

// The first two limits are inclusive: confidence of exactly 20 in mid-contract, or 44 when the
// contract is over, costs him the job. The third is the least that earns the longer renewal.
constexpr int kDismissalConfidence = 20;
constexpr int kNoRenewalConfidence = 44;
constexpr int kLongRenewalConfidence = 70;

// Sixth place is where confidence begins to fall: fifth still gains 3, while sixth and seventh
// lose 7 and anything lower loses 17.
int ConfidenceForRank(int rank) {
    if (rank == 1) return 18;
    if (rank <= 3) return 10;
    if (rank <= 5) return 3;
    return rank <= 7 ? -7 : -17;
}

// The parts add up, so a club that finishes first and takes both titles gains 18 + 8 + 12 = 38.
// One in eighth place or lower with a percentage under 0.42 loses 17 + 8 = 25.
int ConfidenceChange(const TeamSeasonSnapshot& club, const SeasonHistoryRecord& season) {
    int change = ConfidenceForRank(club.rank);
    if (WinningPercentage(club.wins, club.losses) < 0.42f) change -= 8;
    if (club.teamId == season.regularSeasonChampionTeamId) change += 8;
    if (club.teamId == season.koreanSeriesChampionTeamId) change += 12;
    return change;
}

// The first term falls by half a point for each rank and is zero at seventh: first gives 3, ninth
// gives -1. The bonuses come on top, so third place makes 2 + 3 = 5, and a first place with both
// titles 3 + 3 + 5 + 8 = 19.
int ReputationChange(const TeamSeasonSnapshot& club, const SeasonHistoryRecord& season) {
    int change = RoundToInt(6.0f * (static_cast<float>(club.rank - 1) / -12.0f + 0.5f));
    if (club.rank <= 3) change += 3;
    if (club.teamId == season.regularSeasonChampionTeamId) change += 5;
    if (club.teamId == season.koreanSeriesChampionTeamId) change += 8;
    return change;
}

/// Dismisses, keeps or renews the manager, and tells which.
std::string DecideEmployment(CareerState& career, int year, DateTime reviewDate) {
    // An expiring contract raises the bar from 20 to 44. With confidence of 30 he is retained in
    // mid-contract but dismissed in its last year.
    const bool contractOver = year >= career.contractEndYear;
    if (career.boardConfidence <= (contractOver ? kNoRenewalConfidence : kDismissalConfidence)) {
        career.employmentStatus = employment::kFired;
        ManagerProfile::CloseCurrentTenure(reviewDate, tenure_end::kFired);
        return review_result::kFired;
    }
    if (!contractOver) return review_result::kRetained;
    // The new term counts from the reviewed year, not from the old end year. After 2030,
    // confidence of 70 gives an end year of 2033, and 69 gives 2032.
    career.contractEndYear = year + (career.boardConfidence >= kLongRenewalConfidence ? 3 : 2);
    return review_result::kRenewed;
}

// Each text begins with a space because the title sets it directly after the manager's name. A
// result that is neither a dismissal nor a renewal reads as staying on.
std::string_view VerdictText(std::string_view result) {
    if (result == review_result::kFired) return " 감독 경질";
    return result == review_result::kRenewed ? " 감독과 재계약" : " 감독 유임";
}

void AddManagerReviewMilestone(const SeasonEvaluation& review, DateTime reviewDate) {
    const std::string club = TeamName(review.teamId);
    // The id is made of year and club. The confidence in the body is read from the career, so the
    // milestone has to be added after the season's change has been applied.
    AddMilestone(
        {.id = fmt::format("manager-review-{}-{}", review.year, review.teamId),
         .dateKey = reviewDate.Key(),
         .year = review.year,
         .teamId = review.teamId,
         .kind = milestone_kind::kManagerReview,
         .title = fmt::format("{}, {}{}", club, ManagerProfile::Name(), VerdictText(review.result)),
         .body = fmt::format("{} {}년 정규시즌 {}위, {}승 {}패. 이사회 신뢰도 {}.", club,
                             review.year, review.rank, review.wins, review.losses,
                             ManagerProfile::Career().boardConfidence),
         .category = milestone_category::kManager,
         .headline = review.result != review_result::kRetained});
}

void MakeJobOffer(CareerState& career, const TeamSeasonSnapshot& suitor, int year,
                  DateTime reviewDate) {
    // Annual pay in millions of won rises with reputation and falls as the suitor's rank number
    // grows. Reputation 62 and a ninth-placed club give 496 - 135 + 285 = 646, rounded to 650.
    const int worth = career.reputation * 8 - suitor.rank * 15 + 285;
    const JobOffer offer{.id = fmt::format("manager-offer-{}-{}", year, suitor.teamId),
                         .year = year,
                         .teamId = suitor.teamId,
                         .contractYears = career.reputation >= 75 ? 3 : 2,
                         .annualSalaryMillion = RoundToMultiple(static_cast<float>(worth), 10),
                         .createdDateKey = reviewDate.Key()};
    // A club has one offer a year, since the id holds just those two. A repeat leaves before the
    // milestone, which shares the id, so neither is added twice.
    if (Any(career.jobOffers, [&](const JobOffer& earlier) { return earlier.id == offer.id; }))
        return;
    career.jobOffers.push_back(offer);

    const std::string club = TeamName(suitor.teamId);
    AddMilestone({.id = offer.id,
                  .dateKey = offer.createdDateKey,
                  .year = year,
                  .teamId = suitor.teamId,
                  .kind = milestone_kind::kManagerJobOffer,
                  .title = fmt::format("{}, {} 감독에게 계약 제안", club, ManagerProfile::Name()),
                  .body = FormatWithParticles("{}이(가) {}년 계약과 연봉 {}백만원을 제안했습니다.",
                                              club, offer.contractYears, offer.annualSalaryMillion),
                  .category = milestone_category::kManager,
                  .headline = true});
}

// Reputation of 78 is tested first, so a dismissed manager of that standing still gets two offers.
// Being out of work otherwise assures him of one at any reputation, as far as there are suitors.
int JobOfferCount(int reputation, bool unemployed) {
    if (reputation >= 78) return 2;
    return reputation >= 58 || unemployed ? 1 : 0;
}

/// The weakest clubs ask first. Those that finished above him ask only when he is out of work.
void GenerateManagerJobOffers(CareerState& career, const SeasonEvaluation& review,
                              DateTime reviewDate, const Standings& standings) {
    const bool unemployed = review.result == review_result::kFired;
    // His own club never asks. If he kept his job after finishing eighth, the clubs ranked ninth
    // and below remain; if he came last, nobody does, however high his reputation.
    const Standings suitors = Filter(standings, [&](const TeamSeasonSnapshot& club) {
        return club.teamId != review.teamId && (unemployed || club.rank > review.rank);
    });
    // A higher rank number is a worse finish, so descending order puts the last-placed club first.
    const Standings keenestFirst = SortedByDescending(suitors, &TeamSeasonSnapshot::rank);
    for (const auto& suitor : Take(keenestFirst, JobOfferCount(career.reputation, unemployed))) {
        MakeJobOffer(career, suitor, review.year, reviewDate);
    }
}

// The profile and the season store are saved by separate calls. A review or an answer to an offer
// can touch both, so they are kept together here.
void SaveManagerCareer() {
    ManagerProfile::Save();
    Save();
}

}  // namespace

void ProcessManagerSeasonReview(int year, DateTime reviewDate) {
    ManagerProfile::EnsureCareer(FrontOfficeDataAccess::SelectedTeamId(), reviewDate);
    CareerState& career = ManagerProfile::Career();
    // A year that has been judged is skipped; otherwise a second call would apply the confidence
    // and reputation changes again.
    if (Contains(career.processedSeasonYears, year)) return;

    const int teamId = ClampToLeagueTeamId(career.currentTeamId);
    const Standings standings = BuildRegularSeasonSnapshot(year);
    const TeamSeasonSnapshot* club = FindWhere(
        standings, [teamId](const TeamSeasonSnapshot& row) { return row.teamId == teamId; });
    // Leaves before the year is marked as processed, so a later call can still judge it once the
    // club has a row in the standings.
    if (!club) return;

    const SeasonHistoryRecord& season = *SeasonHistoryForYear(year, true);
    // Must come before the review is built, because `DecideEmployment` judges by the new
    // confidence. Clamping drops the excess: 90 + 38 is stored as 100.
    career.boardConfidence =
        Clamp(career.boardConfidence + ConfidenceChange(*club, season), 0, 100);
    career.reputation = Clamp(career.reputation + ReputationChange(*club, season), 1, 100);
    // Fields are initialised in the order written, and the last one carries out the verdict: it
    // may close his tenure or extend his contract. The club's id was copied earlier and stays that
    // of the judged season.
    const SeasonEvaluation review{.year = year,
                                  .teamId = teamId,
                                  .rank = club->rank,
                                  .wins = club->wins,
                                  .losses = club->losses,
                                  .confidence = career.boardConfidence,
                                  .reputation = career.reputation,
                                  .result = DecideEmployment(career, year, reviewDate)};
    career.evaluations.push_back(review);
    career.processedSeasonYears.push_back(year);

    AddManagerReviewMilestone(review, reviewDate);
    GenerateManagerJobOffers(career, review, reviewDate, standings);
    SaveManagerCareer();
}

std::vector<SeasonEvaluation> ManagerEvaluationHistory() {
    ManagerProfile::EnsureCareer(FrontOfficeDataAccess::SelectedTeamId(), CurrentDate());
    return SortedByDescending(ManagerProfile::Career().evaluations, &SeasonEvaluation::year);
}

// The profile accepts first; a refusal returns with nothing else touched. The club id is read
// afterwards, when the career already names the new club, and the game's selected team and his
// style follow it. The saves come last so that they cover the whole move.
bool AcceptManagerJobOffer(std::string_view offerId) {
    if (!ManagerProfile::AcceptJobOffer(offerId, CurrentDate())) return false;
    const int teamId = ManagerProfile::Career().currentTeamId;
    GameManager::Instance().selectedTeamId = teamId;
    ManagerProfile::ApplyStyleToTeam(teamId);
    // The old club's nine and rotation would be left behind as fourteen vacancies.
    FreshLobbyRuntime::UserLineup() = {};
    SaveManagerCareer();
    GameSaveService::RequestTeamChangeSave();
    return true;
}

bool DeclineManagerJobOffer(std::string_view offerId) {
    if (!ManagerProfile::DeclineJobOffer(offerId)) return false;
    SaveManagerCareer();
    return true;
}

}  // namespace SeasonSimulationStore
