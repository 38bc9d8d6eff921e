#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/records/player_data.h"
#include "data/records/positions.h"

/// How the front office judges players. A score only ranks candidates for one decision.
namespace FreshLobbyRuntime {

/// From 0 to 28: how weak or old the club's first team is at the position.
float PositionNeedScore(int teamId, std::string_view position);

/// A club's needs, all worked out on first use, for ranking thousands of players while nobody
/// moves.
class PositionNeeds {
public:
    explicit PositionNeeds(int teamId) : teamId_(teamId) {}

    /// The club's `PositionNeedScore` at the player's position.
    float For(const PlayerData& player) const;

private:
    /// Works out the need at every position that the first team holds, in one pass over the
    /// club's players: one pass for each position cost a dozen walks of the whole organisation.
    void Measure() const;

    int teamId_;
    mutable bool measured_ = false;
    /// At the dozen positions of a lineup and a pitching staff, told by their letters: the nine of
    /// the lineup in its order, then the starter's, the reliever's and the closer's.
    mutable std::array<float, Positions::kLineup.size() + Positions::kPitching.size()> standard_{};
    /// At any other position that the first team holds; one missing from it is vacant.
    mutable std::vector<std::pair<std::string, float>> others_;
};

/// Whether both are pitchers or neither is.
bool AreOnSameSide(const PlayerData& a, const PlayerData& b);

/// The rating of the best team-mate who could take the player's place; 0 without one.
float BestReplacementRating(const PlayerData& player, const RefList<PlayerData>& ownPlayers);

/// How urgently his club should renew the player's contract.
float RenewalPriorityScore(const PlayerData& player, const RefList<PlayerData>& ownPlayers);

/// By what factor the head coach would raise his salary.
float RenewalCoachSalaryRate(const PlayerData& player);

class FirstTeamDepth;

/// How much the scouts want the player for the user's club.
float ScoutAiRecommendationScore(const PlayerData& player);
/// The same against the first team taken beforehand, for scoring many players.
float ScoutAiRecommendationScore(const PlayerData& player, const FirstTeamDepth& firstTeam);

float FreeAgentPriorityScore(const PositionNeeds& needs, const PlayerData& player);

/// How easily his club could part with the player.
float TradeOutCandidateScore(const PlayerData& player, const RefList<PlayerData>& ownPlayers);

/// How good a player is to ask for in return for `outgoing`.
float TradeTargetScore(const PositionNeeds& needs, const PlayerData& target,
                       const PlayerData& outgoing);

/// How tempting another club's player is as its offer for `outgoing`.
float IncomingTradeReturnScore(const PositionNeeds& needs, const PlayerData& incoming,
                               const PlayerData& outgoing);

}  // namespace FreshLobbyRuntime
