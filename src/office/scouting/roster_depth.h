#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/records/player_data.h"

/// How well the first team covers each place in the field.
namespace FreshLobbyRuntime {

/// Whether it is one of the player's positions. Anybody but a pitcher can be the designated hitter.
bool CanCoverPosition(const PlayerData& player, std::string_view position);

/// The user's first team without its pitchers.
RefList<PlayerData> FirstTeamPositionPlayers();

/// Those of the players who can cover the position, best first.
RefList<PlayerData> RosterDepthPlayers(const RefList<PlayerData>& players,
                                       std::string_view position);

/// The players' mean suitability for the position, from 0 to 5 dots.
float RosterDepthAverageDots(const RefList<PlayerData>& players, std::string_view position);

/// From 0 to 28: how much the candidate would add where the user's club is thin, old or weak.
float RosterDepthNeedBonus(const PlayerData& candidate);

/// The user's first team as `RosterDepthNeedBonus` sees it, taken once for many candidates. Good
/// while the team stays as it was.
class FirstTeamDepth {
public:
    FirstTeamDepth();

    /// `RosterDepthNeedBonus`.
    float NeedBonus(const PlayerData& candidate) const;

private:
    /// What the first team lacks at one position, but for its age against the candidate's.
    struct Gap {
        std::string position;
        float thinness = 0.0f;
        bool ageing = false;
        float weakness = 0.0f;
    };

    const Gap& GapAt(std::string_view position) const;

    RefList<PlayerData> firstTeam_;
    mutable std::vector<Gap> gaps_;
};

}  // namespace FreshLobbyRuntime
