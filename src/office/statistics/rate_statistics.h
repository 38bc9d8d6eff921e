#pragma once

#include <string>
#include <string_view>

#include "data/records/player_data.h"
#include "season/records/season_records.h"

// The running season's rate and advanced statistics. Every screen takes its numbers from here.
namespace FreshLobbyRuntime {

/// The player's season so far; an empty line when he has not played.
const PlayerSeasonRecord& SeasonLine(const PlayerData& player);

/// At-bats and walks: what the leader boards count as plate appearances.
inline int BoardPlateAppearances(const PlayerSeasonRecord& record) {
    return record.atBats + record.walks;
}

float BattingAverage(const PlayerSeasonRecord& record);
float HitterAverageValue(const PlayerData& player);
float OpsValue(const PlayerSeasonRecord& record);
/// ".855", cut off; from 1 on rounded, as in "1.117".
std::string OpsText(const PlayerSeasonRecord& record);

/// Without an out these are 999 and 99, which sort last.
float EarnedRunAverage(const PlayerSeasonRecord& record);
float PitcherEraValue(const PlayerData& player);
float WalksAndHitsPerInning(const PlayerSeasonRecord& record);
float PitcherWhipValue(const PlayerData& player);
float PitcherFipComponent(const PlayerSeasonRecord& record);
float PitcherFipValue(const PlayerSeasonRecord& record);

/// Both walk the whole league: take them once for a board, not once for a player.
float LeagueWoba();
float LeaguePitcherFipComponent();

/// The league's weighted on-base average, from its batters' season lines added in turn.
class LeagueWobaSum {
public:
    void Add(const PlayerSeasonRecord& batter);
    float Woba() const;

private:
    float weighted_ = 0.0f;
    int plateAppearances_ = 0;
};

/// The league's share of FIP that does not hang on fielding, from its pitchers' lines in turn.
class LeagueFipSum {
public:
    void Add(const PlayerSeasonRecord& pitcher);
    float Component() const;

private:
    PlayerSeasonRecord totals_;
};

float HitterDefenseRuns(const PlayerData& player);
float PositionAdjustmentRuns(std::string_view position);
float HitterWarValue(const PlayerData& player, float leagueWoba = LeagueWoba());
float PitcherWarValue(const PlayerData& player,
                      float leagueFipComponent = LeaguePitcherFipComponent());
/// The same from the player's season line, for a board that has looked it up already.
float HitterWarValue(const PlayerData& player, const PlayerSeasonRecord& record, float leagueWoba);
float PitcherWarValue(const PlayerData& player, const PlayerSeasonRecord& record,
                      float leagueFipComponent);
std::string WarText(float war);

/// The plate appearances that a batting title asks of a player at that club. Without a club he is
/// measured against the club that has played most.
int QualifyingPlateAppearances(int teamId);
/// By the player's club and his season line.
bool QualifiedForBatting(const PlayerData& player, const PlayerSeasonRecord& line);
bool QualifiedForEra(const PlayerData& player, const PlayerSeasonRecord& line);

}  // namespace FreshLobbyRuntime
