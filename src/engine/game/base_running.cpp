/*
 * Moves runners around the bases and settles what each run does to the box score. Hits, walks and
 * plain advances all bring their runs to ScoreRun, which reads two records in the box: the pitcher
 * responsible for each runner and the list of unearned runners. TrackRunnerResponsibility sets
 * both for a batter who reaches base, and ScoreRun clears both once he is home. The runner ahead
 * is dealt with before the one behind, so that nobody is overwritten.
 */
#include "engine/game/base_running.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/lists.h"
#include "core/numbers.h"
#include "core/random.h"
#include "engine/game/box_score.h"

namespace SeasonSimulationStore {
namespace {

constexpr int kHomePlate = 4;

int ResponsiblePitcherId(const GameBoxScore& box, int runnerId, int fallbackPitcherId) {
    // A recorded id of 0 counts as no record, so the fallback is charged then too.
    const int* charged = box.responsiblePitcherByRunner.Find(runnerId);
    return charged && *charged > 0 ? *charged : fallbackPitcherId;
}

int CurrentPitcherOfRecordForTeam(const GameBoxScore& box, int teamId) {
    const bool home = teamId == box.homeTeamId;
    const int lastPitcherId = home ? box.homeLastPitcherId : box.awayLastPitcherId;
    if (lastPitcherId > 0) return lastPitcherId;
    return home ? box.homeStarterId : box.awayStarterId;
}

/// The save is blown by the pitcher on the mound, even when the runner was another's.
void ChargeBlownSave(HalfInning& half) {
    PitcherRuntime& mound = half.fielding.mound;
    // A pitcher blows at most one save per entry, however often the game is tied again while he is
    // in.
    if (!mound.pitcher || !mound.enteredInSaveSituation || mound.blownSaveCharged) return;
    mound.blownSaveCharged = true;
    ++half.PitcherLine().blownSaves;
    AddUnique(half.box.blownSavePitchers, mound.pitcher->id);
}

bool TakesExtraBase(const HalfInning& half, const PlayerData& runner, int startBase, int hitBases) {
    const int boldness = static_cast<int>(half.batting.dugout.tactics.runningMentality) -
                         static_cast<int>(RunningMentality::Normal);
    const float urge = boldness * 0.045f;
    // A defence of 70 is neutral; 90 gives 0.5, which takes 0.06 off the chance of scoring from
    // second on a single. The effect stops growing at 100 and at 56.
    const float defense = Clamp((half.defenseScore - 70.0f) / 40.0f, -0.35f, 0.75f);
    const int speed = runner.stats.speed;
    // With normal tactics, a neutral defence and speed 60, a runner on second scores on a single
    // with a chance of 0.18 + 0.42 = 0.60.
    if (hitBases == 1 && startBase == 2)
        return Random::Chance(Clamp(urge + speed * 0.003f + 0.42f - 0.12f * defense, 0.24f, 0.82f));
    if (hitBases == 1 && startBase == 1)
        return Random::Chance(
            Clamp(urge + (speed - 55) * 0.004f + 0.27f - 0.12f * defense, 0.08f, 0.66f));
    if (hitBases == 2 && startBase == 1)
        return Random::Chance(
            Clamp(urge + (speed - 55) * 0.0045f + 0.48f - 0.14f * defense, 0.22f, 0.84f));
    return false;
}

void AdvanceSingleRunner(HalfInning& half, int startBase, const PlayerRef& batter, int hitBases) {
    PlayerRef runner = std::exchange(half.bases.At(startBase), nullptr);
    if (!runner) return;
    int target = startBase + hitBases;
    if (TakesExtraBase(half, *runner, startBase, hitBases)) ++target;
    if (target >= kHomePlate) return ScoreRun(half, runner, batter);
    // This happens on a single when the man from second stops at third and the man from first
    // tries for third as well. He then stays at second, which is already empty.
    const bool heldUpByRunnerAhead = half.bases.At(target) != nullptr;
    half.bases.At(heldUpByRunnerAhead ? target - 1 : target) = std::move(runner);
}

}  // namespace

void ScoreRun(HalfInning& half, const PlayerRef& runner, const PlayerRef& credited) {
    GameBoxScore& box = half.box;
    const int moundId = PlayerIdOf(half.Pitcher());
    const int chargedId = ResponsiblePitcherId(box, runner->id, moundId);
    // Erasing the mark also tells whether it was there: nothing erased means that the run is
    // earned.
    const bool earned = std::erase(box.unearnedRunnerIds, runner->id) == 0;
    box.responsiblePitcherByRunner.erase(runner->id);

    ++(half.bottom ? box.homeScore : box.awayScore);
    ++half.LineOf(runner).runs;
    if (credited) ++half.LineOf(credited).rbi;
    if (earned && chargedId > 0) ++Pitching(box, chargedId).earnedRuns;
    // The mound's own count leaves out runners inherited from an earlier pitcher, but takes in
    // unearned runs.
    if (chargedId == moundId) ++half.fielding.mound.runs;

    // Read after the run is added. Runs come in one at a time, so 0 means that this one tied the
    // game and 1 that it broke a tie.
    const int lead = half.BattingTeamScoreDiff();
    if (lead == 0) ChargeBlownSave(half);
    if (lead == 1 && half.Pitcher()) {
        box.decisions = {
            .winningPitcherCandidateId = CurrentPitcherOfRecordForTeam(box, half.batting.teamId),
            .losingPitcherCandidateId = chargedId};
    }
}

void ScoreExistingRunner(HalfInning& half, PlayerRef& base, const PlayerRef& credited) {
    if (const PlayerRef runner = std::exchange(base, nullptr)) ScoreRun(half, runner, credited);
}

void AdvanceAllRunnersOneBase(HalfInning& half) {
    Bases& bases = half.bases;
    ScoreExistingRunner(half, bases.third, nullptr);
    // The inner exchange runs first: second takes the man from first, and third takes the man who
    // was on second. Third must have been emptied by then.
    bases.third = std::exchange(bases.second, std::exchange(bases.first, nullptr));
}

void AwardFirstBase(HalfInning& half, const PlayerRef& batter, const PlayerRef& credited) {
    Bases& bases = half.bases;
    // Only with first and second both taken is the man on third forced. With men on first and
    // third, the one on third stays and the other goes to second.
    if (bases.first && bases.second) {
        ScoreExistingRunner(half, bases.third, credited);
        bases.third = bases.second;
    }
    if (bases.first) bases.second = bases.first;
    bases.first = batter;
    TrackRunnerResponsibility(half, *batter);
}

void AdvanceRunners(HalfInning& half, const PlayerRef& batter, int hitBases) {
    // Done before anybody moves, because on a home run the batter scores below and an old unearned
    // mark must not count against him.
    TrackRunnerResponsibility(half, *batter);
    for (const int base : {3, 2, 1}) AdvanceSingleRunner(half, base, batter, hitBases);
    if (hitBases >= kHomePlate) return ScoreRun(half, batter, batter);
    // This base is free by now, since every runner has moved up at least as many bases as the
    // batter.
    half.bases.At(hitBases) = batter;
}

void TrackRunnerResponsibility(HalfInning& half, const PlayerData& runner) {
    if (!half.Pitcher()) return;
    std::erase(half.box.unearnedRunnerIds, runner.id);
    half.box.responsiblePitcherByRunner[runner.id] = half.Pitcher()->id;
}

void TransferRunnerResponsibility(GameBoxScore& box, int outgoingId, int replacementId) {
    // A runner without a recorded pitcher passes on 0, which leaves the run to whoever is on the
    // mound when it scores.
    box.responsiblePitcherByRunner[replacementId] = ResponsiblePitcherId(box, outgoingId, 0);
    box.responsiblePitcherByRunner.erase(outgoingId);
    std::ranges::replace(box.unearnedRunnerIds, outgoingId, replacementId);
}

}  // namespace SeasonSimulationStore
