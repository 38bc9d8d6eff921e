#include "career/rollover/retirement_judgement.h"

#include <algorithm>
#include <string_view>

#include "career/market/free_agency.h"
#include "core/numbers.h"
#include "core/text.h"
#include "data/records/roster_levels.h"
#include "season/competition/player_records.h"
#include "season/list_index.h"
#include "season/season_state.h"
#include "season/stable_roll.h"

namespace SeasonSimulationStore {
namespace {

constexpr int kThresholdSalt = 13;
constexpr int kEarlyExitSalt = 71;

/// The most that a player's personality and his position add to his score.
constexpr float kMostFromPersonality = 4.0f;
constexpr float kMostFromPosition = 4.0f;

/// How a player's season has gone.
struct Circumstances {
    int age = 0;
    float overall = 0.0f;
    bool contractEnded = false;
    bool hasSeasonLine = false;
    int games = 0;
    int pitcherGames = 0;
    int injuryDays = 0;
};

Circumstances CircumstancesOf(const PlayerData& player, int year) {
    static ListIndex<PlayerInjuryRecord, &PlayerInjuryRecord::playerId> injuriesByPlayer;
    const Ref<PlayerInjuryRecord> injury = injuriesByPlayer.First(State().injuries, player.id);
    const Ref<PlayerSeasonRecord> line = FindPlayerRecord(player.id);
    return {.age = player.age,
            .overall = player.GetCurrentOverallRating(),
            .contractEnded = HasContractEnded(player, year),
            .hasSeasonLine = line != nullptr,
            .games = line ? line->games + line->pitcherGames : 0,
            .pitcherGames = line ? line->pitcherGames : 0,
            .injuryDays = injury ? std::max(injury->daysOut, 0) : 0};
}

int AgeTerm(int age) {
    if (age <= 29) return -30;
    if (age <= 33) return 2;
    if (age <= 35) return 10 + 5 * (age - 34);
    if (age <= 37) return 28 + 7 * (age - 36);
    if (age <= 39) return 48 + 8 * (age - 38);
    return age <= 41 ? 70 + 8 * (age - 40) : 95;
}

int AbilityTerm(float overall) {
    if (overall < 55.0f) return 26;
    if (overall < 60.0f) return 18;
    if (overall < 65.0f) return 9;
    if (overall < 70.0f) return 0;
    return overall < 74.0f ? -9 : -18;
}

int RosterLevelTerm(const PlayerData& player) {
    // As a view, a level of another length is told apart without comparing its letters.
    const std::string_view level = player.roster_level;
    // Judged before the season's expired contracts are let go, a free agent has gone a whole
    // market and a season without a club: he weighs his future as a second-teamer does.
    if (level == RosterLevels::kSecondTeam || IsAvailableFreeAgent(player))
        return player.age >= 30 ? 18 : 5;
    if (level == RosterLevels::kProspect) return player.age >= 27 ? 26 : -22;
    return level == RosterLevels::kFirstTeam ? -7 : 0;
}

int ContractTerm(const Circumstances& season) {
    if (!season.contractEnded) return -5;
    return season.age >= 34 ? 18 : 8;
}

int PlayingTimeTerm(const Circumstances& season) {
    if (season.games <= 4) return season.age >= 33 ? 16 : 4;
    if (season.games <= 18) return season.age >= 34 ? 9 : 2;
    return season.pitcherGames >= 35 || season.games >= 80 ? -8 : 0;
}

/// Any injury at least this long weighs the most.
constexpr int kLongestInjuryTerm = 90;

int InjuryTerm(int days) {
    if (days >= kLongestInjuryTerm) return 30;
    if (days >= 45) return 18;
    return days >= 20 ? 8 : 0;
}

float PersonalityRetirementModifier(const PlayerData& player) {
    if (ContainsAnyText(player.personality, {"성실", "승부", "열정", "멘탈"})) return -6.0f;
    return ContainsAnyText(player.personality, {"침착", "현실", "차분"}) ? kMostFromPersonality
                                                                         : 0.0f;
}

float PositionRetirementModifier(const PlayerData& player) {
    const bool wearing = IsOneOf(
        player.position, {Positions::kCatcher, Positions::kShortstop, Positions::kCenterField});
    if (wearing) return kMostFromPosition;
    const bool gentle =
        Positions::IsBullpen(player.position) ||
        IsOneOf(player.position, {Positions::kDesignatedHitter, Positions::kFirstBase});
    return gentle ? -3.0f : 0.0f;
}

/// The score but for the player's personality and position, which take the longest to weigh.
float CircumstancesScore(const PlayerData& player, const Circumstances& season) {
    const int situation = AgeTerm(season.age) + AbilityTerm(season.overall) +
                          RosterLevelTerm(player) + ContractTerm(season) + PlayingTimeTerm(season) +
                          InjuryTerm(season.injuryDays);
    const PlayerStats& stats = player.stats;
    const float frailty =
        Clamp(static_cast<float>(stats.injuryFrequency - 55) * 0.35f, -5.0f, 12.0f);
    const float fame = Clamp(static_cast<float>(stats.reputation - 70) * 0.35f, 0.0f, 10.0f);
    const float drive = Clamp(static_cast<float>(stats.competitiveness - 72) * 0.25f, 0.0f, 7.0f);
    return static_cast<float>(situation) + frailty - fame - drive;
}

float RetirementScore(const PlayerData& player, float circumstancesScore) {
    return circumstancesScore + PersonalityRetirementModifier(player) +
           PositionRetirementModifier(player);
}

float RetirementThreshold(const PlayerData& player, int year) {
    return 68.0f + 28.0f * StableRoll(player.id, year, kThresholdSalt);
}

bool HasNoChoice(const Circumstances& season) {
    return season.age >= 43 || (season.age >= 40 && season.overall < 64.0f) ||
           (season.age >= 38 && season.contractEnded && season.overall < 58.0f);
}

/// Rated this close to the league's first teams, a young free agent can still win a place.
constexpr float kContenderMargin = 2.0f;
constexpr int kYoungestVeteranAge = 30;

/// Whether the player is young and rates today within reach of the league's first teams.
bool IsYoungContender(const PlayerData& player, float firstTeamMean) {
    return player.age < kYoungestVeteranAge &&
           player.GetLiveOverallRating() >= firstTeamMean - kContenderMargin;
}

/// A fringe player may give up young, after a long injury or a season spent on the second team.
/// A free agent whom no club took all year is both, whatever his rating, unless he is young and
/// good enough for a first team: he waits for the next market.
bool GivesUpEarly(const PlayerData& player, const Circumstances& season, int year,
                  float firstTeamMean) {
    const bool unwanted = IsAvailableFreeAgent(player) && !IsYoungContender(player, firstTeamMean);
    const bool fringe = season.age <= 33 && (season.overall < 58.0f || unwanted);
    const bool buried =
        season.games <= 3 && (player.roster_level == RosterLevels::kSecondTeam || unwanted);
    // Few who sat out a whole season unsigned come back, and a full market shows them the door.
    const float mostWhoStay = unwanted ? 0.5f : 0.82f;
    return fringe && (season.injuryDays >= 70 || buried) &&
           StableRoll(player.id, year, kEarlyExitSalt) > mostWhoStay;
}

std::string_view RetirementReason(const Circumstances& season) {
    if (season.injuryDays > 44) return retirement_reason::kInjury;
    if (season.age < 34) return retirement_reason::kNewCareer;
    if (season.hasSeasonLine && season.games < 9) return retirement_reason::kNoPlayingTime;
    if (season.contractEnded) return retirement_reason::kNoContract;
    if (season.overall < 61.0f) return retirement_reason::kDecline;
    return season.age > 38 ? retirement_reason::kOldAge : retirement_reason::kOwnChoice;
}

}  // namespace

RetirementCandidate BuildRetirementCandidate(const PlayerRef& player, int year,
                                             float firstTeamMean) {
    const Circumstances season = CircumstancesOf(*player, year);
    const float score = RetirementScore(*player, CircumstancesScore(*player, season));
    const bool forced = HasNoChoice(season);
    return {.player = player,
            .score = score,
            .shouldRetire = score >= RetirementThreshold(*player, year) || forced ||
                            GivesUpEarly(*player, season, year, firstTeamMean),
            .force = forced,
            .reason = RetirementReason(season)};
}

bool MightRetire(const PlayerData& player, int year, float firstTeamMean) {
    // Each term of the score, and each way out, grows with an ended contract, less playing time
    // and a longer injury. Added in the score's own order, the largest terms bound it: a float
    // sum never falls when a term grows.
    const auto couldRetire = [&](const Circumstances& season) {
        if (HasNoChoice(season) || GivesUpEarly(player, season, year, firstTeamMean)) return true;
        const float mostScore =
            CircumstancesScore(player, season) + kMostFromPersonality + kMostFromPosition;
        return mostScore >= RetirementThreshold(player, year);
    };
    // The worst that a season can have done to him, which is known without a look-up.
    const Circumstances worst = {.age = player.age,
                                 .overall = player.GetCurrentOverallRating(),
                                 .contractEnded = true,
                                 .injuryDays = kLongestInjuryTerm};
    return couldRetire(worst) && couldRetire(CircumstancesOf(player, year));
}

bool LeavesUnreported(const PlayerData& player) {
    return player.team_id == 0 && player.age < kYoungestVeteranAge;
}

bool IsRetiringStar(const PlayerData& player) {
    return player.GetCurrentOverallRating() >= 72.0f || player.stats.reputation > 77 ||
           player.age > 37;
}

}  // namespace SeasonSimulationStore
