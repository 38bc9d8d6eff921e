/*
 * Holds the manager's identity and his employment record, and moves him between clubs when he
 * takes an offer. The identity is read from and written to the stored settings on each call, while
 * the record is one object in memory that ResetCareer and Restore replace whole. EnsureCareer
 * gives a new record its club, contract and first tenure; AcceptJobOffer and CloseCurrentTenure
 * then carry the tenure list on. Capture and Restore turn both halves into one snapshot and back.
 */
#include "season/staff/manager_profile.h"

#include <algorithm>
#include <optional>

#include "core/lists.h"
#include "core/stored_settings.h"
#include "core/text.h"
#include "data/team_tactics.h"
#include "season/league.h"

namespace ManagerProfile {
namespace {

constexpr std::string_view kNameKey = "ManagerProfile.Name";
constexpr std::string_view kGenderKey = "ManagerProfile.Gender";
constexpr std::string_view kBirthDateKey = "ManagerProfile.BirthDate";
constexpr std::string_view kBackgroundKey = "ManagerProfile.Background";
constexpr std::string_view kStyleKey = "ManagerProfile.Style";

constexpr int kAssumedAge = 45;
constexpr int kFirstContractExtraYears = 2;

CareerState career;

// The part of a club's tactics that a coaching style decides.
struct StylePreset {
    AttackMentality attack;
    RunningMentality running;
    int stealFrequency;
    int buntFrequency;
};

// Balance, and a stored number that matches no style, take the neutral preset.
StylePreset PresetFor(CoachingStyle style) {
    switch (style) {
        case CoachingStyle::Attack:
            return {AttackMentality::Aggressive, RunningMentality::Aggressive, 65, 35};
        case CoachingStyle::Defense:
            return {AttackMentality::Defensive, RunningMentality::Conservative, 35, 60};
        default:
            return {AttackMentality::Normal, RunningMentality::Normal, 50, 50};
    }
}

bool IsPending(const JobOffer& offer) {
    return offer.status == job_offer_status::kPending;
}

// Points into the record's own offer list, so a change through it is a change to the record. The
// pointer holds only until offers are added or removed. Null when the id is unknown or the offer
// has been answered already, which keeps an offer from being answered twice.
JobOffer* FindPendingOffer(std::string_view offerId) {
    return FindWhere(Career().jobOffers, [&](const JobOffer& offer) {
        return offer.id == offerId && IsPending(offer);
    });
}

}  // namespace

std::string Name() {
    return StoredSettings::GetText(kNameKey);
}

std::string Gender() {
    return StoredSettings::GetText(kGenderKey, kMale);
}

std::string BirthDate() {
    return StoredSettings::GetText(kBirthDateKey);
}

Background PlayerBackground() {
    return static_cast<Background>(
        StoredSettings::GetInt(kBackgroundKey, static_cast<int>(Background::Infielder)));
}

CoachingStyle Style() {
    return static_cast<CoachingStyle>(
        StoredSettings::GetInt(kStyleKey, static_cast<int>(CoachingStyle::Balance)));
}

void SetName(std::string_view name) {
    StoredSettings::SetText(kNameKey, name);
}

void SetGender(std::string_view gender) {
    StoredSettings::SetText(kGenderKey, TextOr(gender, kMale));
}

void SetBirthDate(std::string_view birthDate) {
    StoredSettings::SetText(kBirthDateKey, birthDate);
}

void SetPlayerBackground(Background background) {
    StoredSettings::SetInt(kBackgroundKey, static_cast<int>(background));
}

void SetStyle(CoachingStyle style) {
    StoredSettings::SetInt(kStyleKey, static_cast<int>(style));
}

void Save() {
    StoredSettings::Flush();
}

bool HasProfile() {
    return !IsBlank(Name());
}

// Counts calendar years and ignores the birthday: a manager born on 1980-12-31 is 45 throughout
// 2025. A birth date after the given year yields 0, and one that cannot be parsed counts as
// missing.
int AgeAtYear(int year) {
    const std::optional<DateTime> born = DateTime::Parse(BirthDate(), "yyyy-MM-dd");
    return born ? std::max(year - born->Year(), 0) : kAssumedAge;
}

std::string BackgroundLabel(Background background) {
    switch (background) {
        case Background::Pitcher:
            return "투수 출신";
        case Background::Infielder:
            return "내야수 출신";
        case Background::Outfielder:
            return "외야수 출신";
        default:
            return "비선수 출신";
    }
}

std::string StyleLabel(CoachingStyle style) {
    switch (style) {
        case CoachingStyle::Attack:
            return "공격 야구";
        case CoachingStyle::Defense:
            return "수비 야구";
        default:
            return "밸런스";
    }
}

void ApplyStyleToTeam(int teamId) {
    const StylePreset preset = PresetFor(Style());
    // The club's tactics are read first and written back whole, so the settings that a style does
    // not decide keep their values.
    TeamTacticsData tactics = TeamTacticsStore::Get(teamId);
    tactics.attackMentality = preset.attack;
    tactics.runningMentality = preset.running;
    tactics.stealFrequency = preset.stealFrequency;
    tactics.buntFrequency = preset.buntFrequency;
    TeamTacticsStore::Set(teamId, tactics);
}

// The ranges are enforced here, on access, and not where values change. A caller may push a number
// past its limit through the reference, and the next call pulls it back: a confidence of 108 reads
// as 100.
CareerState& Career() {
    career.reputation = std::clamp(career.reputation, 1, 100);
    career.boardConfidence = std::clamp(career.boardConfidence, 0, 100);
    return career;
}

void ResetCareer() {
    career = {};
}

// Each field is filled only when it is unset, so repeated calls leave a running career alone. The
// club and start date come before the tenure, which copies both. A career begun in 2026 gets a
// contract to the end year 2028.
void EnsureCareer(int teamId, DateTime date) {
    if (career.currentTeamId <= 0)
        career.currentTeamId = SeasonSimulationStore::ClampToLeagueTeamId(teamId);
    if (career.contractEndYear <= 0)
        career.contractEndYear = date.Year() + kFirstContractExtraYears;
    if (career.careerStartDateKey.empty()) career.careerStartDateKey = date.Key();
    if (career.tenures.empty()) {
        career.tenures.push_back(
            {.teamId = career.currentTeamId, .startDateKey = career.careerStartDateKey});
    }
}

std::vector<JobOffer> PendingJobOffers() {
    return SortedByDescending(Filter(career.jobOffers, IsPending), &JobOffer::createdDateKey);
}

bool AcceptJobOffer(std::string_view offerId, DateTime date) {
    JobOffer* accepted = FindPendingOffer(offerId);
    if (!accepted) return false;

    // The chosen offer leaves the pending state first, so the loop below declines only the others.
    accepted->status = job_offer_status::kAccepted;
    for (JobOffer& offer : career.jobOffers) {
        if (IsPending(offer)) offer.status = job_offer_status::kDeclined;
    }
    // The old tenure must be closed before the new one is added, since the search for an open
    // tenure starts at the end of the list and would otherwise end the new one.
    CloseCurrentTenure(date, tenure_end::kAcceptedOffer);
    career.currentTeamId = SeasonSimulationStore::ClampToLeagueTeamId(accepted->teamId);
    // A contract runs at least one year: three years accepted in 2030 end in 2033, and zero years
    // in 2031.
    career.contractEndYear = date.Year() + std::max(1, accepted->contractYears);
    career.employmentStatus = employment::kEmployed;
    career.boardConfidence = kFreshBoardConfidence;
    career.tenures.push_back({.teamId = career.currentTeamId, .startDateKey = date.Key()});
    return true;
}

bool DeclineJobOffer(std::string_view offerId) {
    JobOffer* offer = FindPendingOffer(offerId);
    if (offer) offer->status = job_offer_status::kDeclined;
    return offer != nullptr;
}

// An empty end date marks a tenure as open. The search runs backwards, so the latest open one is
// closed, and earlier entries stay as they are.
void CloseCurrentTenure(DateTime date, std::string_view reason) {
    const auto open =
        std::find_if(career.tenures.rbegin(), career.tenures.rend(),
                     [](const TenureRecord& tenure) { return tenure.endDateKey.empty(); });
    if (open == career.tenures.rend()) return;
    open->endDateKey = date.Key();
    open->endReason = reason;
}

ManagerSnapshot Capture() {
    return {
        .name = Name(),
        .gender = Gender(),
        .birthDate = BirthDate(),
        .background = static_cast<int>(PlayerBackground()),
        .style = static_cast<int>(Style()),
        .career = Career(),
    };
}

void Restore(const ManagerSnapshot& snapshot) {
    SetName(snapshot.name);
    SetGender(snapshot.gender);
    SetBirthDate(snapshot.birthDate);
    // The bounds are the first and last enumerators, so a number outside the enum becomes the
    // nearest valid value. Both clamps rely on the order in which the enums are declared.
    SetPlayerBackground(std::clamp(static_cast<Background>(snapshot.background),
                                   Background::Pitcher, Background::NonPlayer));
    SetStyle(std::clamp(static_cast<CoachingStyle>(snapshot.style), CoachingStyle::Attack,
                        CoachingStyle::Defense));
    // Replaces the record whole, so pointers into its former offers or tenures must not be kept
    // across a restore.
    career = snapshot.career;
    Save();
}

}  // namespace ManagerProfile
