#pragma once

#include "core/color.h"
#include "data/records/player_data.h"
#include "data/team_tactics.h"
#include "engine/lineup/fielding_rules.h"
#include "engine/manager/game_management.h"
#include "match/field/defense/field_position.h"
#include "match/live/pitching_staff.h"

#include <string>
#include <unordered_map>
#include <vector>

/// One of the two clubs of a watched game.
struct LiveClub {
    /// Reads the club as it stands today.
    LiveClub(int teamId, bool isHome);

    int teamId;
    bool isHome;
    std::string name;
    Color color;
    GameManagementAIService::Dugout dugout;

    RefList<PlayerData> players;
    RefList<PlayerData> lineup;  ///< Starts as copies of the players: tell them apart by id.
    PitchingStaff pitching;

    int battingIndex = 0;  ///< Counts on through the game; the batter is at it modulo the lineup.
    int leftOnBase = 0;
    std::vector<int> ineligibleReentryPlayerIds;

    /// Who plays where, as far as that has been settled.
    DefensivePositions assignments;
    /// The box's places of each man moved since the club last fielded a pitch, as they were then,
    /// and empty for one who has come in since: moves before the next pitch are boxed as one.
    std::unordered_map<int, std::string> placesAtLastPitch;

    const TeamTacticsData& Tactics() const { return TeamTacticsStore::Get(teamId); }

    /// Whether the batting order has nine different batters.
    bool HasCompleteLineup() const;

    /// The batting order and the pitcher on the mound.
    RefList<PlayerData> ActiveFieldingRoster() const;

    /// Fills the places that are not settled yet, and tells who plays where.
    const DefensivePositions& SettleDefense();

    /// The fit batters who may still enter the game, the best first.
    RefList<PlayerData> BenchBatters() const;

    /// Gives the replacement the player's places in the order and the field. He cannot come back.
    void ReplaceLineupSlotInPlace(PlayerRef player, const PlayerRef& replacement);

    /// Where the man stands: his place in the field, or the designated hitter's.
    std::string_view PlaceOf(const PlayerRef& player) const;
    /// The order as the fielding rules see it.
    std::vector<FieldingRules::Stand> Stands() const;
    /// The order as copies whose `position` is where each man stands, as a simulated game takes it.
    RefList<PlayerData> StandingLineup() const;
    /// Puts the man at a place in the field, or takes him out of it for the designated hitter's.
    void Place(const PlayerRef& player, std::string_view place);
};

/// The colour of a club's markers on the field.
Color MatchTeamColor(int teamId);
