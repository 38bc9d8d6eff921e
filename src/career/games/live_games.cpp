/*
 * Turns the statistics of a game that the user watched into a `GameBoxScore` and records it like
 * any other game. A finished game gets its pitcher decisions and is recorded at once. An
 * unfinished one seeds the box with the play so far, and the simulation carries on from the same
 * inning, half and outs. Both paths check for an earlier recording first and pass through
 * `RecordWithErrors`.
 */
#include "career/games/live_games.h"

#include <vector>

#include "career/games/game_recording.h"
#include "core/lists.h"
#include "engine/game/simulated_game.h"
#include "engine/verdict/pitcher_decisions.h"
#include "season/clock.h"
#include "season/competition/game_results.h"
#include "season/competition/player_records.h"
#include "season/records/game_box_score.h"

namespace SeasonSimulationStore {
namespace {

BattingLine LineFrom(const LiveBattingStat& stat) {
    return {
        .games = 1,
        .atBats = stat.atBats,
        .hits = stat.hits,
        .doubles = stat.doubles,
        .triples = stat.triples,
        .homeRuns = stat.homeRuns,
        .walks = stat.walks,
        .rbi = stat.rbi,
        .runs = stat.runs,
        .steals = stat.steals,
        .caughtStealing = stat.caughtStealing,
        .hitByPitch = stat.hitByPitch,
        .intentionalWalks = stat.intentionalWalks,
        .sacrificeHits = stat.sacrificeHits,
        .sacrificeFlies = stat.sacrificeFlies,
        .groundedIntoDoublePlays = stat.groundedIntoDoublePlays,
    };
}

// Wins, losses, saves and holds are not set here, since live play does not count them per pitcher.
// Blown saves are added in `SeedLiveLines`.
PitchingLine LineFrom(const LivePitchingStat& stat) {
    return {
        .games = 1,
        .outs = stat.outs,
        .earnedRuns = stat.earnedRuns,
        .strikeouts = stat.strikeouts,
        .walks = stat.walks,
        .hitsAllowed = stat.hitsAllowed,
        .homeRunsAllowed = stat.homeRunsAllowed,
        .hitByPitch = stat.hitByPitch,
        .wildPitches = stat.wildPitches,
        .balks = stat.balks,
        .pickoffs = stat.pickoffs,
    };
}

// Drops empty ids and repeats: 7, 0, 7, 3 leaves 7 and 3.
std::vector<int> DistinctPlayers(const std::vector<int>& playerIds) {
    std::vector<int> distinct;
    for (const int id : playerIds) {
        if (id > 0) AddUnique(distinct, id);
    }
    return distinct;
}

// Carries over who answers for a runner already on base, so that a run he scores later can be
// charged to the pitcher who let him on and not to the one then pitching. Only the exceptions are
// listed as unearned; a runner missing from that list counts as earned. An empty base has an id of
// 0 or less and leaves no entry.
void SeedLiveRunner(GameBoxScore& box, int runnerId, int responsiblePitcherId,
                    bool earnedRunEligible) {
    if (runnerId <= 0) return;
    if (responsiblePitcherId > 0) box.responsiblePitcherByRunner[runnerId] = responsiblePitcherId;
    if (!earnedRunEligible) AddUnique(box.unearnedRunnerIds, runnerId);
}

void SeedLiveRunners(GameBoxScore& box, const LiveGameStats& live) {
    box.firstBaseRunnerId = live.firstBaseRunnerId;
    box.secondBaseRunnerId = live.secondBaseRunnerId;
    box.thirdBaseRunnerId = live.thirdBaseRunnerId;
    SeedLiveRunner(box, live.firstBaseRunnerId, live.firstBaseResponsiblePitcherId,
                   live.firstBaseEarnedRunEligible);
    SeedLiveRunner(box, live.secondBaseRunnerId, live.secondBaseResponsiblePitcherId,
                   live.secondBaseEarnedRunEligible);
    SeedLiveRunner(box, live.thirdBaseRunnerId, live.thirdBaseResponsiblePitcherId,
                   live.thirdBaseEarnedRunEligible);
}

void SeedLiveLines(GameBoxScore& box, const LiveGameStats& live) {
    for (const LiveBattingStat& stat : live.batting) {
        if (stat.playerId <= 0) continue;
        AddUnique(box.appearedBatters, stat.playerId);
        // Assigns and does not add, so there should be one stat per player: a second one for the
        // same id would replace the first.
        box.batting[stat.playerId] = LineFrom(stat);
    }
    for (const LivePitchingStat& stat : live.pitching) {
        if (stat.playerId > 0) box.pitching[stat.playerId] = LineFrom(stat);
    }
    // The list has one entry per passed ball, so a catcher who appears twice in it gets 2.
    for (const int catcherId : live.passedBallCatcherIds) ++box.passedBallsByCatcher[catcherId];
    // Has to follow the pitching loop, because it only adds to lines that exist; a pitcher without
    // a line is passed over. Repeats count here, whereas `blownSavePitchers` in the box names each
    // pitcher once.
    for (const int pitcherId : live.blownSavePitcherIds) {
        if (PitchingLine* line = box.pitching.Find(pitcherId)) ++line->blownSaves;
    }
}

// Builds the box as it stands at this moment, finished or not. The decisions are only the
// candidates so far, so a finished game still needs `AssignPitcherDecisions`.
GameBoxScore BoxFromLiveForCompletion(const LiveGameStats& live) {
    GameBoxScore box{
        .homeTeamId = live.homeTeamId,
        .awayTeamId = live.awayTeamId,
        .homeScore = live.homeScore,
        .awayScore = live.awayScore,
        .homeStarterId = live.homeStarterId,
        .awayStarterId = live.awayStarterId,
        .homeLastPitcherId = live.homeLastPitcherId,
        .awayLastPitcherId = live.awayLastPitcherId,
        .saveSituationPitchers = DistinctPlayers(live.saveSituationPitcherIds),
        .tyingRunSaveSituationPitchers = DistinctPlayers(live.tyingRunSaveSituationPitcherIds),
        .blownSavePitchers = DistinctPlayers(live.blownSavePitcherIds),
        .substituteBatters = DistinctPlayers(live.substituteBatterIds),
        .lineupPositions = live.lineupPositions,
        .decisions = {live.winningPitcherCandidateId, live.losingPitcherCandidateId},
    };
    SeedLiveLines(box, live);
    SeedLiveRunners(box, live);
    return box;
}

// Adds up the club's trips to the plate: 30 at-bats, 3 walks, 1 sacrifice hit, 1 hit by pitch and
// 1 sacrifice fly make 36. A club with no batting stats yet has 0.
int PlateAppearancesSoFar(const LiveGameStats& live, int teamId) {
    return Sum(live.batting, [&](const LiveBattingStat& stat) {
        return stat.teamId == teamId ? stat.atBats + stat.walks + stat.sacrificeHits +
                                           stat.hitByPitch + stat.sacrificeFlies
                                     : 0;
    });
}

/// Only watched play has fielding errors, so they do not travel in the box.
void RecordWithErrors(const GameBoxScore& box, const LiveGameStats& live) {
    // Each entry is one error, so an id that comes twice adds 2. The errors go in before the box
    // because `RecordGameBoxScore` ends by saving the season.
    for (const int fielderId : live.errorFielderIds) {
        if (fielderId > 0) ++GetPlayerRecord(fielderId)->errors;
    }
    RecordGameBoxScore(box);
}

}  // namespace

void RecordLiveGame(const LiveGameStats& live) {
    // `RecordGameBoxScore` checks this as well, but by then the errors would have been added a
    // second time.
    if (HasPlayedMatchupToday(live.homeTeamId, live.awayTeamId)) return;
    GameBoxScore box = BoxFromLiveForCompletion(live);
    // Must come before recording, which copies wins, losses and saves from the pitching lines into
    // the player records.
    AssignPitcherDecisions(box);
    RecordWithErrors(box, live);
}

Ref<GameResultRecord> CompleteAndRecordLiveGame(const LiveGameStats& live, int startInning,
                                                bool startTop,
                                                const RefList<PlayerData>& homeLineup,
                                                const RefList<PlayerData>& awayLineup,
                                                const PlayerRef& homeCurrentPitcher,
                                                const PlayerRef& awayCurrentPitcher) {
    if (!HasPlayedMatchupToday(live.homeTeamId, live.awayTeamId)) {
        // The plate appearances so far go along with each lineup, so that the simulation knows how
        // far the batting has come.
        const GameEntry home{live.homeTeamId, homeLineup, homeCurrentPitcher,
                             PlateAppearancesSoFar(live, live.homeTeamId)};
        const GameEntry away{live.awayTeamId, awayLineup, awayCurrentPitcher,
                             PlateAppearancesSoFar(live, live.awayTeamId)};
        const GameStartPoint start{startInning, startTop, live.currentHalfOuts};
        // The simulation may return no box; then nothing is recorded, not even the errors.
        if (const auto box =
                SimulateStatBasedBox(home, away, BoxFromLiveForCompletion(live), start))
            RecordWithErrors(*box, live);
    }
    // Looks the result up in the season instead of building it from the box, so a repeated call on
    // the same day returns the stored game and does not play it again. It is null when no such
    // result is stored.
    return GetGameResult(live.homeTeamId, live.awayTeamId, Today());
}

}  // namespace SeasonSimulationStore
