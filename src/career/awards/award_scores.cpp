/*
 * Turns a season's statistics into the numbers that awards are ranked by. Golden glove scores run
 * from 0 to 100 and blend capped partial scores with weights that add up to 1, with separate
 * formulas for pitchers, designated hitters and fielders. The other score estimates runs gained
 * through pitching or batting and has no such bounds. Divisors taken from a record are kept at 1
 * or more, so an empty season causes no division by zero.
 */
#include "career/awards/award_scores.h"

#include "core/numbers.h"
#include "data/records/positions.h"
#include "season/competition/batting_totals.h"

#include <algorithm>

namespace SeasonSimulationStore {
namespace {

float Percent(float score) {
    return Clamp(score, 0.0f, 100.0f);
}

/// Measured against a Korean season in every league.
float SeasonShare(const PlayerSeasonRecord& record) {
    // 72 games give 0.5, and anything from 144 games up gives 1.
    return Clamp01(record.games / 144.0f);
}

float GoldenGloveOffenseScore(const PlayerSeasonRecord& record) {
    const int timesOnBase = record.hits + record.walks + record.timesHitByPitch;
    const int chances =
        record.atBats + record.walks + record.timesHitByPitch + record.sacrificeFlies;
    const float onBase = static_cast<float>(timesOnBase) / std::max(1, chances);
    const float slugging = static_cast<float>(TotalBases(record)) / std::max(1, record.atBats);
    // An on-base rate of 0.400 and slugging of 0.500 give 63 points. Thirty home runs add 13.5 and
    // 100 runs batted in add 8, for 84.5 before runs and steals.
    return Percent(70.0f * (onBase + slugging) + 0.45f * record.homeRuns + 0.08f * record.rbi +
                   0.06f * record.runs + 0.06f * record.steals);
}

float GoldenGloveDefenseScore(const PlayerData& player, const PlayerSeasonRecord& record) {
    const PlayerStats& stats = player.stats;
    const int games = std::max(1, record.games);
    // Errors count by rate, not by total: 10 in 100 games cost 9.5 points.
    const float errors = 95.0f * record.errors / games;
    if (player.position == Positions::kCatcher) {
        // The five ability weights add up to 1, as they do in the two formulas below. Passed balls
        // cost extra here, 5 in 100 games taking off 3 points.
        return Percent(0.32f * stats.catching + 0.22f * stats.throwing + 0.16f * stats.arm +
                       0.18f * stats.gameManagement + 0.12f * stats.defense - errors -
                       60.0f * record.passedBalls / games);
    }
    if (Positions::IsOutfield(player.position)) {
        return Percent(0.30f * stats.defense + 0.22f * stats.speed + 0.18f * stats.reflexes +
                       0.16f * stats.arm + 0.14f * stats.throwing - errors);
    }
    // Serves the remaining fielders. Pitchers and designated hitters never get here, since
    // GoldenGloveSelectionScore returns for them earlier.
    return Percent(0.34f * stats.defense + 0.20f * stats.throwing + 0.18f * stats.reflexes +
                   0.16f * stats.agility + 0.12f * stats.arm - errors);
}

float GoldenGlovePitcherScore(const PlayerSeasonRecord& record) {
    const float innings = std::max(1.0f, record.outsPitched / 3.0f);
    // Ten strikeouts per nine innings already reach the cap of 100.
    const float strikeouts = Percent(10.0f * record.strikeouts * 9.0f / innings);
    // An earned run average of 3.00 gives 112 - 51 = 61 points. The score reaches 0 at about 6.6.
    const float runPrevention = Percent(112.0f - 17.0f * (record.earnedRuns * 9.0f / innings));
    // 1.2 walks and hits per inning give 130 - 66 = 64 points.
    const float baseRunners =
        Percent(130.0f - 55.0f * ((record.walks + record.hitsAllowed) / innings));
    const float results =
        Percent(3.2f * record.wins + 2.4f * record.saves + 1.5f * record.holds +
                1.2f * record.qualityStarts - 0.8f * record.losses - 1.5f * record.blownSaves);
    const bool reliever = record.saves >= 10 || record.holds >= 10;
    // Relievers are measured by games, with 65 for full marks, and the others by outs, with 540 or
    // 180 innings. Ten saves or ten holds make a reliever.
    const float usage =
        100.0f * Clamp01(reliever ? record.pitcherGames / 65.0f : record.outsPitched / 540.0f);
    return 0.18f * strikeouts + 0.35f * runPrevention + 0.20f * baseRunners + 0.17f * results +
           0.10f * usage;
}

float PitchingValue(const PlayerSeasonRecord& record) {
    const float innings = record.outsPitched / 3.0f;
    // The first term is runs prevented against an average of 5.4: 180 innings at 2.40 give 180 * 3
    // / 9 = 60 runs, worth 6 after the division by ten. Without any outs the term is 0.
    const float runs = innings * (5.4f - AwardEarnedRunAverage(record)) / 9.0f +
                       0.025f * record.strikeouts - 0.035f * record.walks -
                       0.12f * record.homeRunsAllowed + 0.08f * record.saves +
                       0.035f * record.holds - 0.1f * record.blownSaves + 0.08f * record.wins -
                       0.04f * record.losses;
    return runs / 10.0f;
}

float BattingValue(const PlayerSeasonRecord& record) {
    const int outs = std::max(0, record.atBats - record.hits);
    const float runs = 0.47f * Singles(record) + 0.78f * record.doubles + 1.09f * record.triples +
                       1.4f * record.homeRuns + 0.33f * record.walks +
                       0.34f * record.timesHitByPitch + 0.2f * record.steals - 0.27f * outs -
                       0.4f * record.caughtStealing - 0.37f * record.groundedIntoDoublePlays +
                       0.025f * record.PlateAppearances();
    // Playing time alone brings up to 4 points, so a full season with 30 runs is worth 4 + 3 = 7.
    return 4.0f * SeasonShare(record) + runs / 10.0f;
}

}  // namespace

float AwardEarnedRunAverage(const PlayerSeasonRecord& record) {
    // One earned run in a single out gives 9.00 instead of 27.00.
    return record.earnedRuns * 9.0f / std::max(1.0f, record.outsPitched / 3.0f);
}

float GoldenGloveSelectionScore(const PlayerData& player, const PlayerSeasonRecord& record) {
    if (player.IsPitcher()) return GoldenGlovePitcherScore(record);
    const float playingTime = 0.1f * (100.0f * SeasonShare(record));
    const float offense = GoldenGloveOffenseScore(record);
    if (player.position == Positions::kDesignatedHitter) return 0.9f * offense + playingTime;
    // Over a full season, an offense of 80 and a defense of 60 give 10 + 52 + 15 = 77. A
    // designated hitter has no defense share, and his offense takes over its weight above.
    return playingTime + (0.65f * offense + 0.25f * GoldenGloveDefenseScore(player, record));
}

float AwardSelectionScore(const PlayerData& player, const PlayerSeasonRecord& record) {
    const float value = player.IsPitcher() ? PitchingValue(record) : BattingValue(record);
    // The result is ten times the value, rounded to one decimal: 6.543 becomes 654 and then 65.4.
    return RoundToInt(100.0f * value) / 10.0f;
}

}  // namespace SeasonSimulationStore
