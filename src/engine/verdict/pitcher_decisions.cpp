/*
 * Turns the facts in a finished box into pitching credits and writes them back to the pitchers'
 * lines in the same box. Both starters' milestones come first because they don't depend on who
 * won. Then, unless the score is level or a club has no id, the winning and losing pitchers are
 * chosen, each by the recorded candidate if he qualifies and by a fallback if not. The save and
 * the holds come last, since both need to know the winner's id. Most counters are incremented, so
 * a box should pass through once.
 */
#include "engine/verdict/pitcher_decisions.h"

#include <utility>
#include <vector>

#include "core/lists.h"
#include "data/front_office_data_access.h"
#include "data/records/player_data.h"
#include "engine/game/box_score.h"
#include "season/league.h"

namespace SeasonSimulationStore {
namespace {

/// One club's side of the box.
struct Staff {
    int teamId;
    int starterId;
    int lastPitcherId;
    int runsAllowed;
};

/// The pitcher's line; an empty one when he did not pitch.
const PitchingLine& LineOf(const GameBoxScore& box, int playerId) {
    static constexpr PitchingLine kNone;
    const PitchingLine* line = box.pitching.Find(playerId);
    return line ? *line : kNone;
}

/// Only a pitcher of the club who got somebody out can be given a decision.
bool PitcherDecisionCandidateValid(const GameBoxScore& box, int playerId, int teamId) {
    const PlayerRef player = FindPlayerById(playerId);
    return player && player->team_id == teamId && LineOf(box, playerId).outs > 0;
}

void AssignStarterMilestones(GameBoxScore& box, const Staff& staff) {
    PitchingLine* line = box.pitching.Find(staff.starterId);
    // Eighteen outs are six innings, the least for any milestone; 20 outs with 3 earned runs make
    // a quality start, 17 outs with none don't.
    if (staff.starterId <= 0 || !line || line->outs < 18) return;
    if (line->earnedRuns <= 3) ++line->qualityStarts;
    // A complete game needs the same man to start and finish and to get 27 outs, so a starter who
    // goes all the way in a game of 24 outs gets none.
    if (staff.starterId != staff.lastPitcherId || line->outs < 27) return;
    ++line->completeGames;
    // The opponent's whole score counts here, so an unearned run also costs the shutout.
    if (staff.runsAllowed == 0) ++line->shutouts;
}

int EffectiveReliefScore(const PitchingLine& line, bool blownSave) {
    // Six outs with one earned run score 6 - 4 = 2, and a blown save lowers that to -4.
    return line.outs - 4 * line.earnedRuns - (blownSave ? 6 : 0);
}

/// The last reliever who came in without a lead, if he pitched decently; else the most effective.
int BestReliefPitcherId(const GameBoxScore& box, const Staff& staff) {
    std::vector<int> relievers;
    for (const PlayerRef& player : FrontOfficeDataAccess::ViewTeamPlayers(staff.teamId)) {
        if (player->IsPitcher() && player->id != staff.starterId &&
            LineOf(box, player->id).outs > 0)
            relievers.push_back(player->id);
    }
    // Blown saves weigh twice: they bar the first choice below and cost six points in the second.
    const auto blewSave = [&](int id) { return Contains(box.blownSavePitchers, id); };
    const auto enteredWithoutLead = Filter(relievers, [&](int id) {
        const int* lead = box.entryLeadByPitcher.Find(id);
        return lead && *lead <= 0;
    });
    const int lastId =
        MaxBy(enteredWithoutLead, [&](int id) { return IndexOf(box.reliefEntryOrder, id); });
    // No reliever may have come in without a lead; the test for a positive id covers that.
    if (lastId > 0 && !blewSave(lastId) && LineOf(box, lastId).earnedRuns < 2) return lastId;
    return MaxBy(relievers, [&](int id) {
        // Outs break a tie: six outs with one run and two outs with none both score 2, and the
        // longer outing is preferred.
        return std::pair(EffectiveReliefScore(LineOf(box, id), blewSave(id)), LineOf(box, id).outs);
    });
}

int MostResponsibleLosingPitcherId(const GameBoxScore& box, const Staff& staff) {
    const auto lines = Filter(box.pitching, [&](const auto& entry) {
        return PitcherDecisionCandidateValid(box, entry.first, staff.teamId);
    });
    // When nobody on the staff got an out, the starter takes the loss without having to qualify.
    if (lines.empty()) return staff.starterId;
    return MaxBy(lines,
                 [](const auto& entry) {
                     // The most earned runs decide, then the fewest outs, hence the minus: three
                     // runs in 6 outs lose to nobody with three runs in 15.
                     return std::pair(entry.second.earnedRuns, -entry.second.outs);
                 })
        .first;
}

int WinningPitcherId(const GameBoxScore& box, const Staff& staff) {
    const int candidate = box.decisions.winningPitcherCandidateId;
    // A starter named as candidate isn't accepted here, because he must first pass the five-inning
    // test below; with 14 outs the win goes to a reliever.
    if (candidate != staff.starterId && PitcherDecisionCandidateValid(box, candidate, staff.teamId))
        return candidate;
    return IsStarterWinEligible(LineOf(box, staff.starterId).outs)
               ? staff.starterId
               : BestReliefPitcherId(box, staff);
}

int LosingPitcherId(const GameBoxScore& box, const Staff& staff) {
    const int candidate = box.decisions.losingPitcherCandidateId;
    return PitcherDecisionCandidateValid(box, candidate, staff.teamId)
               ? candidate
               : MostResponsibleLosingPitcherId(box, staff);
}

void AssignSave(GameBoxScore& box, int finisherId, int winnerId) {
    const PitchingLine& line = LineOf(box, finisherId);
    if (IsSaveEligible(finisherId == winnerId, line.outs, line.earnedRuns,
                       Contains(box.saveSituationPitchers, finisherId),
                       Contains(box.tyingRunSaveSituationPitchers, finisherId),
                       Contains(box.blownSavePitchers, finisherId))) {
        // Eligibility requires an out, which the empty line lacks, so this man already has a line
        // of his own.
        ++Pitching(box, finisherId).saves;
    }
}

void AssignHolds(GameBoxScore& box, const Staff& staff, int winnerId) {
    for (const int id : box.saveSituationPitchers) {
        // The finisher can only earn a save, and the winner gets no hold beside his win.
        if (id == staff.lastPitcherId || id == winnerId || Contains(box.blownSavePitchers, id))
            continue;
        // Setting 1 rather than adding keeps it at one hold if an id is listed twice; the team
        // test drops the losing club's relievers.
        if (PitcherDecisionCandidateValid(box, id, staff.teamId)) Pitching(box, id).holds = 1;
    }
}

}  // namespace

void AssignPitcherDecisions(GameBoxScore& box) {
    const Staff home{box.homeTeamId, box.homeStarterId, box.homeLastPitcherId, box.awayScore};
    const Staff away{box.awayTeamId, box.awayStarterId, box.awayLastPitcherId, box.homeScore};
    AssignStarterMilestones(box, home);
    AssignStarterMilestones(box, away);
    // A draw stops here, with the milestones already entered.
    if (box.homeScore == box.awayScore || home.teamId <= 0 || away.teamId <= 0) return;

    const bool homeWon = box.homeScore > box.awayScore;
    const Staff& winners = homeWon ? home : away;
    const int winnerId = WinningPitcherId(box, winners);
    const int loserId = LosingPitcherId(box, homeWon ? away : home);
    if (winnerId > 0) ++Pitching(box, winnerId).wins;
    if (loserId > 0) ++Pitching(box, loserId).losses;
    AssignSave(box, winners.lastPitcherId, winnerId);
    AssignHolds(box, winners, winnerId);
}

bool IsSaveEligible(bool isWinningPitcher, int outs, int earnedRuns, bool enteredSaveSituation,
                    bool enteredWithTyingRunThreat, bool blownSave) {
    if (isWinningPitcher || outs <= 0 || blownSave) return false;
    // Three ways lead to a save: three outs after entering in a save situation, nine outs with at
    // most three earned runs, or a single out after entering with the tying run as a threat.
    const bool heldLeadForInning = enteredSaveSituation && outs >= 3;
    const bool wentThreeInnings = outs >= 9 && earnedRuns < 4;
    return heldLeadForInning || wentThreeInnings || enteredWithTyingRunThreat;
}

}  // namespace SeasonSimulationStore
