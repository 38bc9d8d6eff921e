/*
 * Puts a price on free agents and decides how much a computer club wants one. A player is reduced
 * to a listing and a club to a summary, and a bid is scored from these two, the season and the
 * day. The score adds the club's need and the player's quality, takes off crowding and the strain
 * on the payroll, and adds a small whim. A cheaper test leaves out strain and whim to tell in
 * advance whether a bid is possible at all, so it must never be stricter than the real one.
 */
#include "career/market/free_agent_bids.h"

#include <algorithm>

#include "career/finance/club_finance.h"
#include "career/finance/round_amount.h"
#include "core/numbers.h"
#include "data/front_office_data_access.h"
#include "data/nationality.h"
#include "data/records/roster_levels.h"
#include "season/league.h"
#include "season/stable_roll.h"

namespace SeasonSimulationStore {
namespace {

// The bar for a real bid and for the advance test alike; a score exactly on it passes.
constexpr float kLowestBidScore = 62.0f;
constexpr int kPrioritySalt = 811;
/// A whim is a roll below 1 times this.
constexpr float kMostWhim = 3.0f;

/// A club signs a veteran for seasons that his age will take from him: past this age, each year
/// counts against his overall in a bid, as it already shortens his contract.
constexpr int kLastPrimeAge = 35;
// A player of 37 with an overall of 80 is bid for as a 76.
constexpr float kBidDiscountPerYearPastPrime = 2.0f;

// The number of players at which a club feels no shortage in the group; beyond it the need turns
// negative.
int DepthTarget(MarketGroup group) {
    switch (group) {
        case MarketGroup::Starters:
        case MarketGroup::Outfield:
            return 6;
        case MarketGroup::Bullpen:
        case MarketGroup::Infield:
            return 8;
        case MarketGroup::Catchers:
            return 3;
        case MarketGroup::Other:
            break;
    }
    return 2;
}

float PositionScarcityBonus(MarketGroup group) {
    if (group == MarketGroup::Starters || group == MarketGroup::Catchers) return 5.0f;
    return group == MarketGroup::Bullpen ? 2.0f : 0.0f;
}

// Each limit must hold. The money tests include equality, so a club whose cash is exactly the
// bonus may sign, and the foreigner limit binds only for foreign players.
bool CanSign(const BiddingClub& club, const FreeAgentListing& player) {
    return club.rosterSize < kFreeAgencyOrganizationLimit &&
           (!player.foreign || club.foreigners < kFreeAgencyForeignLimit) &&
           club.payrollRoomMillion >= player.salaryMillion &&
           club.cashMillion >= player.signingBonusMillion;
}

/// The club's need of the player and his quality, less what its crowded roster takes away.
float ScoreBeforeSalaryAndWhim(const BiddingClub& club, const FreeAgentListing& player) {
    // Only players beyond the comfortable size count: three too many cost 7.5 points.
    const int surplusPlayers = std::max(0, club.rosterSize - kFreeAgencyComfortableRosterSize);
    const float crowding = 2.5f * static_cast<float>(surplusPlayers);
    return PositionNeedScore(club, player) + player.overall - crowding;
}

}  // namespace

// A position that none of the tests knows falls into the last group, so every player has a valid
// place in the depth table.
MarketGroup PositionGroup(std::string_view position) {
    if (position == Positions::kStarter) return MarketGroup::Starters;
    if (Positions::IsBullpen(position)) return MarketGroup::Bullpen;
    if (position == Positions::kCatcher) return MarketGroup::Catchers;
    if (Positions::IsOutfield(position)) return MarketGroup::Outfield;
    return Positions::IsInfield(position) ? MarketGroup::Infield : MarketGroup::Other;
}

int FreeAgentSalaryOffer(const PlayerData& player) {
    // Runs from 0 at an overall of 55 or less to 1 at 82 or more.
    const float quality = Clamp01((player.GetCurrentOverallRating() - 55.0f) / 27.0f);
    const auto lastSalary = static_cast<float>(std::max(30, player.salary_million_krw));
    // The factor goes from 0.85 to 1.45, so a weak player is offered less than he earned and a
    // strong one more: an 82 who earned 200 is offered 290. The result stays between 30 and 2500.
    return Clamp(RoundToMultiple((0.85f + 0.6f * quality) * lastSalary, 10), 30, 2500);
}

float FreeAgentBidOverall(const PlayerData& player) {
    const auto yearsPastPrime = static_cast<float>(std::max(0, player.age - kLastPrimeAge));
    return player.GetCurrentOverallRating() - kBidDiscountPerYearPastPrime * yearsPastPrime;
}

int FreeAgentContractYears(const PlayerData& player) {
    // From 36 on he gets one year and from 33 to 35 two, whatever his quality; only younger
    // players gain a fourth year, at 75 or better.
    if (player.age > kLastPrimeAge) return 1;
    if (player.age > 32) return 2;
    return player.GetCurrentOverallRating() >= 75.0f ? 4 : 3;
}

// Uses the full overall, without the discount for age that bids apply. The roll stays below 1, so
// within a group it can only reorder players less than half a point apart. It takes the season and
// not the day, so it does not reshuffle the pool overnight.
float FreeAgentMarketPriority(const PlayerData& player, int seasonYear) {
    return 2.0f * player.GetCurrentOverallRating() +
           PositionScarcityBonus(PositionGroup(player.position)) +
           StableRoll(player.id, seasonYear, kPrioritySalt);
}

BiddingClub SummarizeBiddingClub(int teamId) {
    BiddingClub club{.teamId = teamId,
                     .payrollRoomMillion = TeamPayrollRoomMillion(teamId),
                     .cashMillion = TeamCashMillion(teamId)};
    for (const PlayerRef& player : FrontOfficeDataAccess::ViewTeamPlayers(teamId)) {
        // Skipped before any count, so a retired player takes up neither roster space nor depth.
        if (IsRetiredPlayer(player->id)) continue;
        // Prospects do not fill the roster, but they do count below as foreigners and as depth of
        // their group.
        if (player->roster_level != RosterLevels::kProspect) ++club.rosterSize;
        if (IsFirstTeamPlayer(*player)) ++club.firstTeamSize;
        if (IsForeignPlayer(*player)) ++club.foreigners;
        BiddingClub::Depth& depth = club.depth[static_cast<int>(PositionGroup(player->position))];
        ++depth.players;
        depth.bestOverall = std::max(depth.bestOverall, player->GetCurrentOverallRating());
    }
    return club;
}

// The bonus is 18 percent of the salary and at least 10: a salary of 500 brings 90, and one of 30
// brings 10.
FreeAgentListing ListFreeAgent(const PlayerData& player) {
    const int salary = FreeAgentSalaryOffer(player);
    return {.playerId = player.id,
            .overall = FreeAgentBidOverall(player),
            .group = PositionGroup(player.position),
            .foreign = IsForeignPlayer(player),
            .salaryMillion = salary,
            .signingBonusMillion =
                std::max(10, RoundToMultiple(static_cast<float>(salary) * 0.18f, 10)),
            .contractYears = FreeAgentContractYears(player)};
}

// A club with 4 starters against a target of 6 has a shortage worth 8; if its best is 70, a 75
// adds 3, which makes 11. An empty group gives a flat 10 for the upgrade. The result must never
// fall as the player's overall rises, because the search for wanted players relies on that.
float PositionNeedScore(const BiddingClub& club, const FreeAgentListing& player) {
    const BiddingClub::Depth& depth = club.depth[static_cast<int>(player.group)];
    const int shortage = Clamp((DepthTarget(player.group) - depth.players) * 4, -8, 18);
    const float upgrade = depth.players == 0
                              ? 10.0f
                              : Clamp((player.overall - depth.bestOverall) * 0.6f, -5.0f, 8.0f);
    return static_cast<float>(shortage) + upgrade;
}

// Looks only at roster space, group and overall, so a listing with nothing else filled in is
// enough. A yes is no promise: the foreigner limit, payroll or cash may still prevent the bid.
bool MightBidFor(const BiddingClub& club, const FreeAgentListing& player) {
    // The strain is never below 0 and the whim stays below 3, and rounding keeps that order.
    return club.rosterSize < kFreeAgencyOrganizationLimit &&
           ScoreBeforeSalaryAndWhim(club, player) + kMostWhim >= kLowestBidScore;
}

std::optional<AiFreeAgentBid> BuildAiFreeAgentBid(const BiddingClub& club,
                                                  const FreeAgentListing& player, int seasonYear,
                                                  DateTime marketDate) {
    // Comes before the scoring, so the salary fits the payroll room and the strain cannot exceed
    // 10: a salary of 200 in a room of 1000 costs 2.
    if (!CanSign(club, player)) return std::nullopt;

    const float strain = 10.0f * static_cast<float>(player.salaryMillion) /
                         static_cast<float>(std::max(1, club.payrollRoomMillion));
    // Club and day both enter the roll, so clubs differ over a player and a club may change its
    // mind on another day, while the same day gives the same answer again.
    const float whim = kMostWhim * StableRoll(player.playerId, seasonYear,
                                              marketDate.DayOfYear() + 97 * club.teamId);
    const float score = ScoreBeforeSalaryAndWhim(club, player) - strain + whim;
    if (score < kLowestBidScore) return std::nullopt;

    // A full first team does not stop the signing; the player joins the second team instead.
    const bool firstTeamHasRoom = club.firstTeamSize < kFreeAgencyFirstTeamLimit;
    return AiFreeAgentBid{.teamId = club.teamId,
                          .salaryMillion = player.salaryMillion,
                          .signingBonusMillion = player.signingBonusMillion,
                          .contractYears = player.contractYears,
                          .rosterLevel = std::string(firstTeamHasRoom ? RosterLevels::kFirstTeam
                                                                      : RosterLevels::kSecondTeam),
                          .score = score};
}

}  // namespace SeasonSimulationStore
