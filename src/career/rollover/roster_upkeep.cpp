#include "career/rollover/roster_upkeep.h"

#include <algorithm>
#include <array>
#include <span>

#include "career/market/free_agent_bids.h"
#include "core/lists.h"
#include "data/front_office_data_access.h"
#include "data/records/roster_levels.h"
#include "data/squad_numbers.h"
#include "season/clock.h"
#include "season/league.h"

namespace SeasonSimulationStore {
namespace {

constexpr int kOldestAge = 49;
constexpr int kStatFloor = 20;

constexpr std::array<StatField, 3> kLegs = {&PlayerStats::speed, &PlayerStats::agility,
                                            &PlayerStats::stamina};
constexpr std::array<StatField, 3> kPowerAndBatSpeed = {&PlayerStats::power, &PlayerStats::contact,
                                                        &PlayerStats::reflexes};
constexpr std::array<StatField, 2> kStuffAndArm = {&PlayerStats::stuff, &PlayerStats::arm};
constexpr std::array<StatField, 5> kGloveAndBreak = {&PlayerStats::defense, &PlayerStats::throwing,
                                                     &PlayerStats::catching, &PlayerStats::breaking,
                                                     &PlayerStats::pickoff};
constexpr std::array<StatField, 8> kCraft = {&PlayerStats::judgement,       &PlayerStats::eye,
                                             &PlayerStats::control,         &PlayerStats::focus,
                                             &PlayerStats::gameManagement,  &PlayerStats::clutch,
                                             &PlayerStats::competitiveness, &PlayerStats::bunt};
/// The body's strength: what a young player gains as he fills out.
constexpr std::array<StatField, 5> kStrength = {&PlayerStats::power, &PlayerStats::contact,
                                                &PlayerStats::reflexes, &PlayerStats::stuff,
                                                &PlayerStats::arm};
/// What the game's repetitions teach: the glove, the eye, a pitcher's command and breaking ball.
constexpr std::array<StatField, 7> kSkill = {
    &PlayerStats::eye,     &PlayerStats::defense,  &PlayerStats::throwing, &PlayerStats::catching,
    &PlayerStats::control, &PlayerStats::breaking, &PlayerStats::pickoff};
/// What only seasons teach, and what age keeps longest.
constexpr std::array<StatField, 5> kJudgement = {&PlayerStats::judgement, &PlayerStats::focus,
                                                 &PlayerStats::gameManagement, &PlayerStats::clutch,
                                                 &PlayerStats::competitiveness};

/// What age takes from a group of abilities: from `fromAge` on `pointsPerYear` points from each,
/// more by as much every year after, up to `most` a year.
struct AgeDecline {
    int fromAge;
    int pointsPerYear;
    int most;
    std::span<const StatField> abilities;

    constexpr int PointsAt(int age) const {
        return age < fromAge ? 0 : std::min(pointsPerYear * (age - fromAge + 1), most);
    }
};

/// The legs and the stamina go first; a year later power and bat speed, the glove and the breaking
/// ball, and a pitcher's stuff and arm, faster; judgement, the eye and control hold longest, then
/// go fast. Each fades slowly at first, so that a player of 32 or 33 is still worth his place, and
/// faster every year after.
constexpr std::array<AgeDecline, 5> kAgeDeclines = {{
    {32, 1, 8, kLegs},
    {33, 1, 10, kPowerAndBatSpeed},
    {33, 1, 5, kGloveAndBreak},
    {33, 2, 10, kStuffAndArm},
    {35, 2, 6, kCraft},
}};

/// What growing up gives a group of abilities: `pointsPerYear` to each, every year up to and
/// including the one in which the player turns `untilAge`.
struct AgeRipening {
    int untilAge;
    int pointsPerYear;
    std::span<const StatField> abilities;
};

/// A boy from the draft is years from his best. His strength and the skills the game teaches grow
/// fast to 24 or 25 and slower to 26 or 27, his judgement until 27; the legs are quick from the
/// start. So a player is at his best from about 27 to 31.
constexpr std::array<AgeRipening, 6> kAgeRipenings = {{
    {25, 1, kStrength},
    {27, 1, kStrength},
    {24, 1, kSkill},
    {26, 1, kSkill},
    {27, 1, kJudgement},
    {23, 1, kLegs},
}};

/// The most players a computer club keeps signed beyond a season, prospects included: the market's
/// comfortable roster. Its farm grows by a draft every year, and only this keeps it in bounds.
constexpr int kMostPlayersKept = kFreeAgencyComfortableRosterSize;
constexpr Weekday kFirstTeamReviewDay = Weekday::Monday;

}  // namespace

void GrowOneYearOlder(PlayerData& player) {
    player.age = std::min(player.age + 1, kOldestAge);
}

void AgeActivePlayersOneYear() {
    for (const PlayerRef& player : AllActivePlayers()) {
        if (player->age <= 0) continue;
        GrowOneYearOlder(*player);
        ApplyAgeRipening(*player);
        ApplyAgeDecline(*player);
    }
}

void ApplyAgeRipening(PlayerData& player) {
    for (const AgeRipening& ripening : kAgeRipenings) {
        if (player.age > ripening.untilAge) continue;
        for (const StatField ability : ripening.abilities) {
            player.SetAbility(ability, std::min(player.stats.*ability + ripening.pointsPerYear,
                                                Ratings::kHighest));
        }
    }
}

void ApplyAgeDecline(PlayerData& player) {
    for (const AgeDecline& decline : kAgeDeclines) {
        const int points = decline.PointsAt(player.age);
        if (points <= 0) continue;
        for (const StatField ability : decline.abilities) {
            player.SetAbility(ability, std::max(player.stats.*ability - points, kStatFloor));
        }
    }
}

void EnsureAiFirstTeamRosters() {
    // The clubs review their first teams once a week.
    const bool reviewDay = Today().DayOfWeek() == kFirstTeamReviewDay;
    for (int teamId = 1; teamId <= LeagueTeamCount(); ++teamId) {
        if (teamId == FrontOfficeDataAccess::SelectedTeamId()) continue;
        if (reviewDay) ExchangeWeakestFirstTeamers(teamId);
        KeepFirstTeamShape(teamId);
    }
}

void NumberEveryClubsNewcomers() {
    for (int teamId = 1; teamId <= LeagueTeamCount(); ++teamId) {
        GiveSquadNumbersToNewcomers(teamId);
    }
}

void LetSurplusContractsEnd(int year) {
    for (int teamId = 1; teamId <= LeagueTeamCount(); ++teamId) {
        if (teamId == FrontOfficeDataAccess::SelectedTeamId()) continue;
        const auto staysOn = [&](const PlayerRef& player) {
            const bool underContract =
                player->contract_until_year <= 0 || player->contract_until_year > year;
            return underContract && (IsFirstTeamPlayer(*player) || IsFarmPlayer(*player)) &&
                   !IsRetiredPlayer(player->id);
        };
        const RefList<PlayerData> kept =
            Filter(FrontOfficeDataAccess::ViewTeamPlayers(teamId), staysOn);
        int surplus = Count(kept) - kMostPlayersKept;
        if (surplus <= 0) continue;
        const auto reserves = [](const PlayerRef& player) { return IsFarmPlayer(*player); };
        for (const PlayerRef& player :
             SortedBy(Filter(kept, reserves), &PlayerData::GetLiveOverallRating)) {
            if (surplus-- <= 0) break;
            player->contract_until_year = year;
        }
    }
}

}  // namespace SeasonSimulationStore
