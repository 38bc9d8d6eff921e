/*
 * Keeps the books of a live game: outs, plate results and runs go into the board, the box score
 * and the display, and the whole can be copied into the season's format. At the end of a play
 * CommitRunners must come before RecordLiveBatterResult, because its runs raise the pending count
 * that the batter's label then uses up. Outs made on the play must be on the board before either,
 * since they decide whether a runner who is home still counts.
 */
#include "match/live/scoring.h"

#include "core/lists.h"
#include "match/live/live_game.h"

#include <fmt/format.h>
#include <utility>

namespace {

std::string ConsumePlateRbiSuffix(LiveBoxScore& box) {
    // Reading the count also clears it, so the next batter's label cannot show these runs. Two
    // pending give " (2타점)", none an empty text.
    const int rbi = std::exchange(box.pendingPlateRbi, 0);
    return rbi > 0 ? fmt::format(" ({}타점)", rbi) : "";
}

void CountResult(PlateLabel label, LiveBattingStat& batting, LivePitchingStat& pitching) {
    // Both tests go by the order of the labels in PlateLabel, so moving one there, or adding one
    // in the wrong group, changes these counts.
    batting.atBats += IsOfficialAtBat(label) ? 1 : 0;
    batting.hits += IsHit(label) ? 1 : 0;
    pitching.hitsAllowed += IsHit(label) ? 1 : 0;
    switch (label) {
        case PlateLabel::Double:
            ++batting.doubles;
            break;
        case PlateLabel::Triple:
            ++batting.triples;
            break;
        case PlateLabel::HomeRun:
            ++batting.homeRuns;
            ++pitching.homeRunsAllowed;
            break;
        case PlateLabel::Strikeout:
        // Counts as a strikeout whether or not the batter is put out at first; the out itself is
        // booked apart, by RecordOut.
        case PlateLabel::DroppedThirdStrike:
            ++pitching.strikeouts;
            break;
        case PlateLabel::IntentionalWalk:
            ++batting.intentionalWalks;
            // An intentional walk is also one of the ordinary walks, for the batter and the
            // pitcher alike.
            [[fallthrough]];
        case PlateLabel::Walk:
            ++batting.walks;
            ++pitching.walks;
            break;
        case PlateLabel::HitByPitch:
            ++batting.hitByPitch;
            ++pitching.hitByPitch;
            break;
        case PlateLabel::SacrificeBunt:
            ++batting.sacrificeHits;
            break;
        case PlateLabel::SacrificeFly:
            ++batting.sacrificeFlies;
            break;
        default:
            break;
    }
}

void ScoreRun(LiveGame& game, const Runner& runner, const PlayerRef& rbiBatter) {
    LiveBoxScore& box = game.box;
    game.board.AddRun();
    // This run goes to the man on the mound, as it bears on when he needs relief. The earned run
    // below goes to the pitcher responsible for the runner, who may have left long ago.
    ++game.Fielding().pitching.outing.runsAllowed;
    ++box.LiveBatter(*runner.player).runs;
    if (runner.earnedRunEligible) {
        ++box.pitching[runner.responsiblePitcherId].earnedRuns;
    }
    // Runs are added one at a time, so a lead of exactly 1 means that this run broke a tie. Going
    // from 3–3 to 4–3 names new candidates, and the next run, to 5–3, leaves them alone.
    if (game.board.BattingLead() == 1) {
        box.winningPitcherCandidateId = game.Batting().pitching.Current()->id;
        box.losingPitcherCandidateId = runner.responsiblePitcherId;
    }
    if (rbiBatter) {
        ++box.LiveBatter(*rbiBatter).rbi;
        ++box.pendingPlateRbi;
    }
}

template <typename Line>
std::vector<Line> LinesInOrder(const OrderedMap<int, Line>& lines) {
    return Map(lines, [](const auto& entry) { return entry.second; });
}

}  // namespace

PlateLabel HitLabel(int reachedBase) {
    switch (reachedBase) {
        case Base::kSecond:
            return PlateLabel::Double;
        case Base::kThird:
            return PlateLabel::Triple;
        case Base::kHome:
            return PlateLabel::HomeRun;
        // First base lands here, and so does a number that is no base at all.
        default:
            return PlateLabel::Single;
    }
}

std::string_view PlateLabelText(PlateLabel label) {
    switch (label) {
        case PlateLabel::Single:
            return "안타";
        case PlateLabel::Double:
            return "2루타";
        case PlateLabel::Triple:
            return "3루타";
        case PlateLabel::HomeRun:
            return "홈런";
        case PlateLabel::Strikeout:
            return "삼진";
        case PlateLabel::DroppedThirdStrike:
            return "낫아웃";
        case PlateLabel::GroundOut:
            return "땅볼";
        case PlateLabel::FlyOut:
            return "뜬공";
        case PlateLabel::FieldersChoice:
            return "야수선택";
        case PlateLabel::ReachedOnError:
            return "실책 출루";
        case PlateLabel::Walk:
            return "볼넷";
        case PlateLabel::IntentionalWalk:
            return "고의4구";
        case PlateLabel::HitByPitch:
            return "사구";
        case PlateLabel::SacrificeBunt:
            return "희생번트";
        case PlateLabel::SacrificeFly:
            return "희생플라이";
        // Shares the text below the switch. Without a default, compilers can warn when a new label
        // has no case here.
        case PlateLabel::Out:
            break;
    }
    return "아웃";
}

void RecordOut(LiveGame& game) {
    ++game.board.outs;
    ++game.box.LivePitcher(*game.Pitcher()).outs;
    game.ui.ShowFieldCall(FieldCall::Out);
    game.ui.UpdateOutUI(game.board.outs);
}

void RecordLiveBatterResult(LiveGame& game, const PlayerRef& batter, PlateLabel label) {
    // The pitcher is whoever is on the mound at this moment, so a change made before this call
    // would charge the newcomer with the result.
    CountResult(label, game.box.LiveBatter(*batter), game.box.LivePitcher(*game.Pitcher()));

    game.ui.RecordBatterResult(batter, IsOfficialAtBat(label), IsHit(label));
    game.ui.RecordBatterPlateResult(
        batter, fmt::format("{}{}", PlateLabelText(label), ConsumePlateRbiSuffix(game.box)));
    // A batter hit by a pitch adds to neither of the team's tallies.
    if (IsHit(label)) {
        game.ui.RecordTeamHit(game.Batting().isHome);
    } else if (label == PlateLabel::Walk || label == PlateLabel::IntentionalWalk) {
        game.ui.RecordTeamWalk(game.Batting().isHome);
    }
    game.RefreshBattingLineupPanel();
}

void CommitRunners(LiveGame& game, const RunCredit& credit) {
    RunnerList& runners = game.field.runners;
    for (RunnerAgent& runner : runners) {
        // The steps below go by target bases alone, so a runner caught between two is first given
        // the one he holds.
        if (!runner.ArrivedAtTarget()) {
            runner.HoldAtCurrentBase();
        }
    }
    // Each base has room for one entry, so two runners with the same target must be parted before
    // the loop below, or the later would overwrite the other.
    SendRunnersToOwnBases(runners);

    for (RunnerAgent& runner : runners) {
        if (runner.IsOut()) {
            continue;
        }
        if (runner.TargetBase() != Base::kHome) {
            // Set before the copy, or the runner stored on the base would lack the flag.
            runner.reachedBase = true;
            game.field.bases[runner.TargetBase()] = runner;
        } else if (game.board.HalfIsOver() && !credit.creditAllWalkoffRuns) {
            // The half is checked anew for each runner. At 4–4 in the bottom of the ninth the
            // first man home makes it 5–4 and ends the half, so a second is left on base unless
            // creditAllWalkoffRuns lets him score too. After a third out the check holds from the
            // first runner on.
            ++game.Batting().leftOnBase;
        } else {
            ScoreRun(game, runner, credit.rbiBatter);
        }
    }
    // The others have scored or now stand in field.bases; kept here as well, they would be
    // committed again by the next call.
    std::erase_if(runners, [](const RunnerAgent& runner) { return !runner.IsOut(); });

    game.ShowBases();
    game.ShowScore();
    game.ShowLineScore();
    game.UpdatePitcherMarker();
}

LiveGameStats BuildLiveGameStats(const LiveGame& game) {
    const BaseRunners& bases = game.field.bases;
    // An empty base gives 0 for both ids and false for the earned run, so readers must take 0 as
    // nobody.
    const auto runnerId = [&](int base) { return bases[base] ? bases[base]->player->id : 0; };
    const auto pitcherId = [&](int base) {
        return bases[base] ? bases[base]->responsiblePitcherId : 0;
    };
    const auto earned = [&](int base) { return bases[base] && bases[base]->earnedRunEligible; };
    const LiveBoxScore& box = game.box;
    // The last pitcher is whoever is on the mound now, so his id equals the starter's until a
    // reliever comes in.
    return {
        .homeTeamId = game.home.teamId,
        .awayTeamId = game.away.teamId,
        .homeScore = game.board.homeScore,
        .awayScore = game.board.awayScore,
        .homeStarterId = game.home.pitching.Starter()->id,
        .awayStarterId = game.away.pitching.Starter()->id,
        .homeLastPitcherId = game.home.pitching.Current()->id,
        .awayLastPitcherId = game.away.pitching.Current()->id,
        .currentHalfOuts = game.board.outs,
        .firstBaseRunnerId = runnerId(Base::kFirst),
        .secondBaseRunnerId = runnerId(Base::kSecond),
        .thirdBaseRunnerId = runnerId(Base::kThird),
        .firstBaseResponsiblePitcherId = pitcherId(Base::kFirst),
        .secondBaseResponsiblePitcherId = pitcherId(Base::kSecond),
        .thirdBaseResponsiblePitcherId = pitcherId(Base::kThird),
        .firstBaseEarnedRunEligible = earned(Base::kFirst),
        .secondBaseEarnedRunEligible = earned(Base::kSecond),
        .thirdBaseEarnedRunEligible = earned(Base::kThird),
        .winningPitcherCandidateId = box.winningPitcherCandidateId,
        .losingPitcherCandidateId = box.losingPitcherCandidateId,
        .batting = LinesInOrder(box.batting),
        .pitching = LinesInOrder(box.pitching),
        .passedBallCatcherIds = box.passedBallCatchers,
        .saveSituationPitcherIds = box.saveSituationPitchers,
        .tyingRunSaveSituationPitcherIds = box.tyingRunSaveSituationPitchers,
        .blownSavePitcherIds = box.blownSavePitchers,
        .errorFielderIds = box.errorFielders,
        .substituteBatterIds = box.substituteBatters,
        .lineupPositions = box.lineupPositions,
    };
}
