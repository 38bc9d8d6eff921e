#pragma once

#include <string_view>
#include <vector>

#include "data/records/player_data.h"
#include "office/recruitment/player_search.h"

/// How many players a club has for one part of its game, and how many it should have.
struct RoleDepth {
    std::string_view label;
    int count = 0;
    int target = 1;

    /// From 0 to 1.
    float Ratio() const;
    bool IsFull() const { return count >= target; }
    bool IsUrgent() const { return Ratio() < 0.65f; }
};

/// What the user's club is short of, and who could help.
namespace FreshLobbyRuntime {

/// Starters, bullpen, catchers, infield and outfield, whatever their roster level.
std::vector<RoleDepth> RoleDepths(const RefList<PlayerData>& players);
/// The label of the thinnest role if that is urgent, else empty.
std::string_view ScoutWorstDepthLabel(const std::vector<RoleDepth>& roles);

/// The roles in which the first team is thin: "SP", "RP" and places in the field.
std::vector<std::string_view> ScoutRecommendationNeeds();
bool ScoutCandidateCoversRole(const PlayerData& player, std::string_view role);
int ScoutCandidateNeedCoverage(const PlayerData& player,
                               const std::vector<std::string_view>& needs);

/// Players who meet the filters and between them cover the needs, the most versatile first.
/// Nobody is among them for whom the club has made an offer, unless that was refused.
RefList<PlayerData> ScoutAiRecommendedPlayers(const ScoutFilters& filters);
/// The same from the players who passed `FilterScoutPlayers` without conditions.
RefList<PlayerData> ScoutAiRecommendedPlayers(const ScoutFilters& filters,
                                              const RefList<PlayerData>& eligible);

/// The three players of other clubs in the pool whom the scouts would trade for first.
RefList<PlayerData> ScoutTradePicks(const RefList<PlayerData>& pool);

}  // namespace FreshLobbyRuntime
