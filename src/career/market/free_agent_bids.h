#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/date_time.h"
#include "data/records/player_data.h"
#include "season/records/front_office_records.h"

/// The groups by which a club on the market counts its depth.
enum class MarketGroup { Starters, Bullpen, Catchers, Infield, Outfield, Other };

/// All that a club's bids depend on, summed up once so that no bid has to walk the roster.
struct BiddingClub {
    struct Depth {
        int players = 0;
        float bestOverall = 0.0f;
    };

    int teamId = 0;
    /// The first and second teams. Prospects are signed for years to come and play in the minors,
    /// so a club with a deep farm is not crowded by them.
    int rosterSize = 0;
    int firstTeamSize = 0;
    int foreigners = 0;
    int payrollRoomMillion = 0;
    int cashMillion = 0;
    std::array<Depth, 6> depth;  ///< By `MarketGroup`.
};

/// A free agent as every club sees him.
struct FreeAgentListing {
    int playerId = 0;
    /// The overall that clubs count him at (`FreeAgentBidOverall`).
    float overall = 0.0f;
    MarketGroup group = MarketGroup::Other;
    bool foreign = false;
    int salaryMillion = 0;
    int signingBonusMillion = 0;
    int contractYears = 0;
};

/// What the computer clubs offer a free agent, and how much they want him.
namespace SeasonSimulationStore {

inline constexpr int kFreeAgencyFirstTeamLimit = 28;
inline constexpr int kFreeAgencyOrganizationLimit = 55;
inline constexpr int kFreeAgencyComfortableRosterSize = 44;
inline constexpr int kFreeAgencyForeignLimit = 3;

MarketGroup PositionGroup(std::string_view position);

int FreeAgentSalaryOffer(const PlayerData& player);
int FreeAgentContractYears(const PlayerData& player);

/// His overall as a bidding club weighs it: a veteran's counts for less with every year of age.
float FreeAgentBidOverall(const PlayerData& player);

/// Free agents are bid for from the highest priority down.
float FreeAgentMarketPriority(const PlayerData& player, int seasonYear);

BiddingClub SummarizeBiddingClub(int teamId);
FreeAgentListing ListFreeAgent(const PlayerData& player);

/// How thin the club is in the player's group, and how much better he is than its best there.
float PositionNeedScore(const BiddingClub& club, const FreeAgentListing& player);

/// False when the club's bid for the player cannot reach the lowest score, whatever his salary and
/// the day; then `BuildAiFreeAgentBid` gives nothing. Reads only his overall and group.
bool MightBidFor(const BiddingClub& club, const FreeAgentListing& player);

/// Nothing when the club has no place for the player, cannot afford him or does not want him.
std::optional<AiFreeAgentBid> BuildAiFreeAgentBid(const BiddingClub& club,
                                                  const FreeAgentListing& player, int seasonYear,
                                                  DateTime marketDate);

}  // namespace SeasonSimulationStore
