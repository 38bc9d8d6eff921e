/*
 * Turns a player's season counts into averages, ERA, WHIP, FIP and wins above replacement. A
 * player's figures start from the line that SeasonLine looks up or from one the caller already
 * holds. The league sums supply the baselines that the WAR formulas compare against, and both
 * formulas turn runs into wins in one shared place. The playing time that qualifies for a board
 * grows with the games of the player's club. Divisions by a count are guarded, so an empty line
 * yields a fixed figure.
 */
#include "office/statistics/rate_statistics.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/lists.h"
#include "core/number_text.h"
#include "core/numbers.h"
#include "engine/ratings/player_scores.h"
#include "season/competition/batting_totals.h"
#include "season/competition/player_records.h"
#include "season/competition/team_records.h"
#include "season/league.h"
#include "season/lookups/player_lookups.h"

namespace FreshLobbyRuntime {
namespace {

constexpr float kRunsPerWin = 10.0f;

// The numerator of wOBA, to be divided by BoardPlateAppearances: a walk and a home run in 4
// appearances give 2.70 / 4 = 0.675.
float WeightedTimesOnBase(const PlayerSeasonRecord& record) {
    return 0.69f * record.walks + 0.88f * Singles(record) + 1.24f * record.doubles +
           1.56f * record.triples + 2.01f * record.homeRuns;
}

float Innings(const PlayerSeasonRecord& record) {
    return record.outsPitched / 3.0f;
}

float WinsFromRuns(float runs) {
    // The bounds hold for batters and pitchers alike: 130 runs give 10 wins, not 13.
    return Clamp(runs / kRunsPerWin, -2.0f, 10.0f);
}

// Never below 1, so a board asks for some playing time even before the club's first game.
int QualifyingGames(int teamId) {
    if (SeasonSimulationStore::IsLeagueTeamId(teamId))
        return std::max(1, SeasonSimulationStore::TeamGames(teamId));
    return std::max(1,
                    MaxBy(SeasonSimulationStore::TeamRecords(), &TeamSeasonRecord::Games)->Games());
}

}  // namespace

const PlayerSeasonRecord& SeasonLine(const PlayerData& player) {
    // One empty line is shared by all players without a record, so callers can bind a reference
    // and need no null test.
    static const PlayerSeasonRecord kNoGames;
    const Ref<PlayerSeasonRecord> record = SeasonSimulationStore::FindPlayerRecord(player.id);
    return record ? *record : kNoGames;
}

float BattingAverage(const PlayerSeasonRecord& record) {
    return record.atBats > 0 ? static_cast<float>(record.hits) / record.atBats : 0.0f;
}

float HitterAverageValue(const PlayerData& player) {
    return BattingAverage(SeasonLine(player));
}

float OpsValue(const PlayerSeasonRecord& record) {
    if (record.atBats <= 0) return 0.0f;
    const float onBase =
        static_cast<float>(record.walks + record.hits) / std::max(1, BoardPlateAppearances(record));
    return onBase + static_cast<float>(TotalBases(record)) / record.atBats;
}

std::string OpsText(const PlayerSeasonRecord& record) {
    const float ops = OpsValue(record);
    // Cutting off keeps 0.9996 at ".999", where rounding would need a fourth digit. The padding
    // keeps leading zeros: 0.0625 becomes ".062".
    return ops >= 1.0f ? FormatNumber(ops, "0.000")
                       : fmt::format(".{:03}", FloorToInt(ops * 1000.0f));
}

float EarnedRunAverage(const PlayerSeasonRecord& record) {
    // 27 outs are nine innings: 3 earned runs in 18 outs give 81 / 18 = 4.5.
    return record.outsPitched > 0 ? record.earnedRuns * 27.0f / record.outsPitched : 999.0f;
}

float PitcherEraValue(const PlayerData& player) {
    return EarnedRunAverage(SeasonLine(player));
}

float WalksAndHitsPerInning(const PlayerSeasonRecord& record) {
    return record.outsPitched > 0 ? (record.walks + record.hitsAllowed) * 3.0f / record.outsPitched
                                  : 99.0f;
}

float PitcherWhipValue(const PlayerData& player) {
    return WalksAndHitsPerInning(SeasonLine(player));
}

float PitcherFipComponent(const PlayerSeasonRecord& record) {
    // This 0 means no innings, not an average pitcher, so PitcherFipValue and PitcherWarValue test
    // the outs themselves before they use the component.
    if (record.outsPitched <= 0) return 0.0f;
    return (13.0f * record.homeRunsAllowed + 3.0f * (record.walks + record.hitByPitch) -
            2.0f * record.strikeouts) /
           Innings(record);
}

float PitcherFipValue(const PlayerSeasonRecord& record) {
    return record.outsPitched > 0 ? PitcherFipComponent(record) + 3.2f : 9.99f;
}

void LeagueWobaSum::Add(const PlayerSeasonRecord& batter) {
    // Both sums are divided only once, in Woba, so each batter weighs by his appearances and an
    // empty line changes nothing.
    weighted_ += WeightedTimesOnBase(batter);
    plateAppearances_ += BoardPlateAppearances(batter);
}

float LeagueWobaSum::Woba() const {
    return plateAppearances_ > 0 ? weighted_ / plateAppearances_ : 0.315f;
}

void LeagueFipSum::Add(const PlayerSeasonRecord& pitcher) {
    // A pitcher without an out stays out entirely, along with any walks or home runs he gave up.
    if (pitcher.outsPitched > 0) SeasonSimulationStore::AddPlayerSeasonRecord(totals_, pitcher);
}

float LeagueFipSum::Component() const {
    return totals_.outsPitched > 0 ? PitcherFipComponent(totals_) : 1.25f;
}

float LeagueWoba() {
    LeagueWobaSum sum;
    for (const PlayerRef& player : GetLeaguePlayers()) {
        // The formulas for batters and for pitchers read the same `walks` field, so without this
        // test the walks a pitcher gave up would count as times on base.
        if (!player->IsPitcher()) sum.Add(SeasonLine(*player));
    }
    return sum.Woba();
}

float LeaguePitcherFipComponent() {
    LeagueFipSum sum;
    for (const PlayerRef& player : GetLeaguePlayers()) {
        if (player->IsPitcher()) sum.Add(SeasonLine(*player));
    }
    return sum.Component();
}

float HitterDefenseRuns(const PlayerData& player) {
    const float fielding =
        MeanRating(player, {&PlayerStats::defense, &PlayerStats::catching, &PlayerStats::throwing,
                            &PlayerStats::reflexes, &PlayerStats::judgement});
    // A mean rating of 65 is worth nothing; 80 gives 15 * 0.35 = 5.25 runs.
    return Clamp((fielding - 65.0f) * 0.35f, -8.0f, 10.0f);
}

float PositionAdjustmentRuns(std::string_view position) {
    // In the order of `Positions::kLineup`.
    constexpr float kRuns[] = {9.0f, -9.0f, 3.0f, 2.0f, 7.0f, -4.0f, 2.0f, -4.0f, -15.0f};
    // The place indexes the table directly, so a change to the lineup order must be made in both.
    // A position outside the lineup gets no adjustment.
    const int index = Positions::LineupPlace(position);
    return index < 0 ? 0.0f : kRuns[index];
}

float HitterWarValue(const PlayerData& player, float leagueWoba) {
    return HitterWarValue(player, SeasonLine(player), leagueWoba);
}

float HitterWarValue(const PlayerData& player, const PlayerSeasonRecord& record, float leagueWoba) {
    const auto appearances = static_cast<float>(BoardPlateAppearances(record));
    if (appearances <= 0.0f) return 0.0f;

    // Fielding and position are valued for a full season of 650 appearances, so they are scaled by
    // the share played; 325 appearances count half, and more than 650 add nothing further.
    const float playingTime = Clamp01(appearances / 650.0f);
    // Dividing by 1.2 turns a wOBA difference into runs per appearance: 0.036 above the league
    // over 600 appearances gives 18 runs.
    const float battingRuns =
        (WeightedTimesOnBase(record) / appearances - leagueWoba) / 1.2f * appearances;
    const float runningRuns = 0.2f * record.steals - 0.4f * record.caughtStealing;
    const float replacementRuns = appearances / 600.0f * 20.0f;
    return WinsFromRuns(replacementRuns + playingTime * HitterDefenseRuns(player) + battingRuns +
                        runningRuns + playingTime * PositionAdjustmentRuns(player.position));
}

float PitcherWarValue(const PlayerData& player, float leagueFipComponent) {
    return PitcherWarValue(player, SeasonLine(player), leagueFipComponent);
}

float PitcherWarValue(const PlayerData& player, const PlayerSeasonRecord& record,
                      float leagueFipComponent) {
    if (record.outsPitched <= 0) return 0.0f;
    const float replacementRuns =
        Innings(record) * (player.position == Positions::kStarter ? 0.11f : 0.10f);
    // A lower component is better, hence league minus pitcher. The difference is per nine innings:
    // 0.5 below the league over 180 innings saves 10 runs.
    const float runsPrevented =
        Innings(record) * (leagueFipComponent - PitcherFipComponent(record)) / 9.0f;
    return WinsFromRuns(replacementRuns + runsPrevented);
}

std::string WarText(float war) {
    return FormatNumber(war, "0.0");
}

int QualifyingPlateAppearances(int teamId) {
    // Rounded up, so 5 games ask for 16 appearances, not 15.5.
    return CeilToInt(3.1f * QualifyingGames(teamId));
}

bool QualifiedForBatting(const PlayerData& player, const PlayerSeasonRecord& line) {
    const int appearances = BoardPlateAppearances(line);
    return appearances > 0 && appearances >= QualifyingPlateAppearances(player.team_id);
}

bool QualifiedForEra(const PlayerData& player, const PlayerSeasonRecord& line) {
    const int outs = line.outsPitched;
    // Three outs for each game, which is one inning: 20 games ask for 60 outs.
    return outs > 0 && outs >= 3 * QualifyingGames(player.team_id);
}

}  // namespace FreshLobbyRuntime
