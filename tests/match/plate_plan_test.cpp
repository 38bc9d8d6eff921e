/*
 * Checks two things that happen around a pitch: that a plate appearance planned in advance ends as
 * planned although its pitches are random, and that the commentary picks the right situation to
 * tell. PlayOut keeps the count itself and relies on ApplyLivePlatePlanToPitch to bend each pitch.
 */
#include "match/plate/plate_plan.h"

#include <gtest/gtest.h>

#include "core/random.h"
#include "engine/outcome/outcome_engine.h"
#include "match/plate/commentary.h"

namespace {

using enum UnifiedPlateResult;

/// Pitches at random, bent toward the plan, and tells how the plate appearance ends.
UnifiedPlateResult PlayOut(const UnifiedPlateAppearanceResult& plan) {
    // Has no limit of its own but must end: every pitch that does not return adds a ball or a
    // strike, and the sixth at the latest makes four balls or three strikes.
    for (PitchInCount count;; ++count.number) {
        PitchDecision pitch{.pitchResult = static_cast<PitchResult>(Random::Range(0, 3))};
        ApplyLivePlatePlanToPitch(pitch, plan, count);
        // A hit batter is read from the plan, not from the pitch, so he is looked for before the
        // pitch can count as a ball, a strike or contact.
        if (plan.result == HitByPitch && IsLivePlatePlanFinal(plan, count)) return HitByPitch;
        if (pitch.pitchResult == PitchResult::Contact) return BallInPlayOut;
        ++(pitch.pitchResult == PitchResult::Ball ? count.balls : count.strikes);
        if (count.balls == 4) return Walk;
        if (count.strikes == 3) return Strikeout;
    }
}

TEST(PlatePlan, EveryPlanComesTrueWhateverThePitches) {
    for (int balls = 0; balls <= 3; ++balls) {
        for (int strikes = 0; strikes <= 2; ++strikes) {
            for (int round = 0; round < 40; ++round) {
                // Every other round plans one pitch more than the count needs. With 2 balls, 1
                // strike and the extra pitch, the strikeout is planned for 6 pitches. Only the
                // result is compared, not the number of pitches.
                const int extra = round % 2;
                for (const UnifiedPlateAppearanceResult& plan : {
                         UnifiedPlateAppearanceResult{Strikeout, {}, 3 + balls + extra, balls, 3},
                         UnifiedPlateAppearanceResult{Walk, {}, 4 + strikes + extra, 4, strikes},
                         UnifiedPlateAppearanceResult{
                             HitByPitch, {}, balls + strikes + 1, balls, strikes},
                         UnifiedPlateAppearanceResult{
                             BallInPlayOut, {}, balls + strikes + 1, balls, strikes},
                     }) {
                    ASSERT_EQ(PlayOut(plan), plan.result)
                        << plan.balls << "-" << plan.strikes << " in " << plan.pitches;
                }
            }
        }
    }
}

TEST(Commentary, TheMostPressingSituationIsTheOneToldBeforeAPitch) {
    struct Case {
        Scoreboard board;
        std::array<bool, 3> bases;
        std::string_view opening;
    };
    // Most cases fit several situations, and the opening shows which one wins. With two outs and
    // the bases loaded the two outs are told; with none out the full bases are.
    for (const Case& test : {
             Case{{.awayScore = 1, .inning = 9, .top = false, .outs = 2},
                  {false, true, false},
                  "9회말, 한 점이"},
             Case{{.inning = 3, .outs = 2}, {true, true, true}, "3회초 2아웃 득점권"},
             Case{{.homeScore = 4, .inning = 8}, {true, true, true}, "8회초 만루"},
             Case{{.homeScore = 1, .inning = 7}, {true, false, false}, "7회초, 추격하는"},
             Case{{.inning = 2}, {true, true, false}, "선두 주자가"},
         }) {
        const std::string line =
            MatchCommentaryDirector::BeforePitch("투수", "타자", test.board, test.bases);
        EXPECT_TRUE(line.starts_with(test.opening)) << line;
    }
    EXPECT_TRUE(MatchCommentaryDirector::HomeRun("타자", -0.3f, 171.4f)
                    .ends_with("왼쪽 담장을 넘어갑니다! 160m 홈런입니다."));
}

}  // namespace
