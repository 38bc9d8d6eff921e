/*
 * Runs the 2026 draft from its pool to its last pick, then checks the squad needs and the report
 * feed behind it. The fixture publishes the pool and opens the draft; computer clubs pick until
 * the user's turn, where the draft waits for a direct pick or for the coaches. Picks, prospects
 * and reports all live in the shared season state, so tests alter that state to imitate a load or
 * a loss.
 */
#include "career/draft/draft_board.h"
#include "career/draft/draft_day.h"
#include "career/draft/draft_picks.h"
#include "career/draft/draft_reports.h"
#include "career/draft/draft_state.h"
#include "career/draft/draft_texts.h"
#include "career/draft/draft_turns.h"
#include "career/draft/pick_ownership.h"
#include "career/draft/prospects/prospect_pool.h"
#include "core/lists.h"
#include "data/front_office_data_access.h"
#include "data/records/positions.h"
#include "season/calendar/season_calendar.h"
#include "season/season_json.h"
#include "season/season_state.h"
#include "season/staff/coach_duties.h"
#include "tests/season/support/bare_season.h"

#include <gtest/gtest.h>

#include <set>

namespace SeasonSimulationStore {
namespace {

constexpr int kUser = 1;  // Picks second in 2026, after club 10.

class DraftRoomTest : public BareSeasonTest {
protected:
    // The pool has to exist before the draft is opened, since the picks are taken from it.
    DraftRoomTest() {
        GenerateDraftPool(2026, DraftPoolDate(2026));
        ExecuteDraft(2026, DraftDate(2026));
    }

    static void PickUntilTheUsersTurn() {
        while (CompleteNextAiDraftPick(kUser)) {
        }
    }

    // The list must not be empty, because its front is read without a check.
    static int BestAvailableId() { return DraftProspectsForYear(2026).front()->player->id; }

    static int WaitingReports() {
        return CountIf(State().draftReports, [](const auto& report) {
            return report->round == 0 && report->pick == kDraftWaitingReportPick;
        });
    }

    // Pick numbers must run from 1 to 70 without a gap, and 70 distinct ids mean that no player
    // was drafted twice.
    static void ExpectAWholeDraft() {
        EXPECT_TRUE(IsDraftCompleted(2026));
        EXPECT_FALSE(CurrentDraftTurn(kUser));
        std::set<int> players;
        int number = 0;
        for (const Ref<DraftPickRecord>& pick : DraftPicksForYear(2026)) {
            EXPECT_EQ(pick->pick, ++number);
            players.insert(pick->playerId);
        }
        EXPECT_EQ(number, 70);
        EXPECT_EQ(Count(players), 70);
    }
};

TEST_F(DraftRoomTest, TheUsersPickWaitsAndIsReportedOnce) {
    // The turn still belongs to club 10, so the user's pick is refused.
    EXPECT_FALSE(CompleteUserDraftPick(kUser, BestAvailableId()));
    PickUntilTheUsersTurn();
    // Running the draft again at the same waiting pick must not file a second waiting report.
    ExecuteDraft(2026, DraftDate(2026));
    EXPECT_TRUE(DraftTurnForYear(2026, kUser, true).isUserPick);
    EXPECT_EQ(WaitingReports(), 1);
    EXPECT_EQ(PendingUserDraftText(kUser), "2026년 드래프트 보류 픽 1개: 1R");
    // The first pick has already gone to club 10, so that player cannot be chosen again.
    EXPECT_FALSE(CompleteUserDraftPick(kUser, State().draftPicks.front()->playerId));

    const int chosenId = BestAvailableId();
    ASSERT_TRUE(CompleteUserDraftPick(kUser, chosenId));
    const PlayerRef rookie = FrontOfficeDataAccess::GetPlayer(chosenId);
    ASSERT_TRUE(rookie);
    EXPECT_EQ(rookie->team_id, kUser);
    EXPECT_EQ(rookie->roster_level, "prospect");
    EXPECT_EQ(rookie->contract_until_year, 2030);
    EXPECT_EQ(State().draftReports.front()->title, "구단1, 감독 직접 지명 완료");

    PickUntilTheUsersTurn();
    // Ten clubs pick in each round, so the second place comes round again at 2 + 10 = 12. The
    // first waiting report stays in the list, which makes two.
    EXPECT_EQ(CurrentDraftTurn(kUser)->pick, 12);
    EXPECT_EQ(WaitingReports(), 2);
}

TEST_F(DraftRoomTest, DelegatingWhileAPickWaitsLetsTheDraftGoOn) {
    PickUntilTheUsersTurn();
    // The duty is handed over while pick 2 is already waiting. The next run must make that pick
    // and carry on to the end, without reporting the user's later turns as waiting.
    CoachDutyService::SetDelegated(duty_key::kDraftPick, true);
    PickUntilTheUsersTurn();
    ExpectAWholeDraft();
    EXPECT_EQ(WaitingReports(), 1);
}

TEST_F(DraftRoomTest, TheCoachesFinishALoadedDraftWithItsTradedPicks) {
    // Club 2 picks last in each round, so its third-round pick is number 30. With it the user
    // holds eight picks instead of seven.
    ASSERT_TRUE(TransferDraftPickOwnershipFromLabel(DraftPickSummaryText(2026, 2, 3), 2, kUser));
    PickUntilTheUsersTurn();
    // Saving and loading in the middle of the draft must keep the waiting turn and the traded
    // pick.
    ASSERT_TRUE(ImportSaveJson(ExportSaveJson()));

    const RefList<DraftPickRecord> ours = DelegateDraftToCoaches(kUser);
    EXPECT_EQ(Map(ours, &DraftPickRecord::pick), (std::vector{2, 12, 22, 30, 32, 42, 52, 62}));
    ExpectAWholeDraft();
    EXPECT_EQ(State().draftReports[0]->title, "구단1, 드래프트 코치 위임 완료");
    // Reports are filed newest first: the result of the draft went in before the note on the
    // delegation.
    EXPECT_EQ(State().draftReports[1]->title, "2026년 신인 드래프트 결과");
    EXPECT_TRUE(DelegateDraftToCoaches(kUser).empty());
}

TEST_F(DraftRoomTest, ALostPoolIsRebuiltWithoutThoseAlreadyPicked) {
    PickUntilTheUsersTurn();
    // One player is already drafted when the pool is lost. If the rebuilt pool offered him again,
    // the count of distinct players could fall below 70.
    State().draftProspects.clear();
    DelegateDraftToCoaches(kUser);
    ExpectAWholeDraft();
}

using DraftBoardTest = BareSeasonTest;

TEST_F(DraftBoardTest, NeedsFollowTheSquad) {
    const ClubDraftNeeds bare(1);
    EXPECT_FLOAT_EQ(bare.AtPosition("LF"), 47.5f);
    EXPECT_FLOAT_EQ(bare.AtPosition("SS"), 53.5f);
    EXPECT_FLOAT_EQ(bare.AtPosition("SP"), 55.5f);
    // Codes that are too short, too long or in lower case must give no need at all, not fail or
    // match a real position.
    for (const char* other : {"", "S", "SSS", "sp", "SP-LONGER-CODE"}) {
        EXPECT_FLOAT_EQ(bare.AtPosition(other), 0.0f) << other;
    }

    PlayerRef shortstop;
    // Two first-team shortstops and two young prospects are enough to bring the need from 53.5
    // down to 0.
    for (const char* level : {"first", "first", "prospect", "prospect"}) {
        shortstop = Sign(1, "SS", 70);
        shortstop->roster_level = level;
        shortstop->age = 22;
    }
    const ClubDraftNeeds stocked(1);
    EXPECT_FLOAT_EQ(stocked.AtPosition("SS"), 0.0f);
    shortstop->alt_positions = {"2B"};
    // His own position needs nobody, so the second one decides. It counts at 0.78 of its full
    // need: 0.78 * 47.5 = 37.05.
    EXPECT_FLOAT_EQ(stocked.ForPlayer(*shortstop), 0.78f * 47.5f);
    EXPECT_EQ(DraftNeedSummary(1), "SP 최우선 보강, C 최우선 보강, CF 최우선 보강");
}

TEST_F(DraftBoardTest, AClubTooLargeForFreeAgencyDraftsTheKindThatItIsLosing) {
    GenerateDraftPool(2026, DraftPoolDate(2026));
    for (const bool losesPitchers : {true, false}) {
        // Two different clubs are used so that the squad of the first round does not affect the
        // second.
        const int teamId = losesPitchers ? 1 : 2;
        const auto signStars = [&](const auto& positions) {
            for (const std::string_view position : positions) {
                for (int count = 0; count < 8; ++count) {
                    Sign(teamId, position, 80)->contract_until_year = 2026;
                }
            }
        };
        // Asks for a choice without recording a pick, so both calls choose from the same
        // prospects.
        const auto draftsAPitcher = [teamId] {
            return SelectDraftProspectForTeam(UndraftedProspects(2026), teamId, 1)
                ->player->IsPitcher();
        };
        losesPitchers ? signStars(Positions::kPitching) : signStars(Positions::kLineup);
        // The players who stay are weak and of the other kind than the stars who leave.
        const char* surplus = losesPitchers ? "LF" : "RP";
        // With 54 contracts running past 2026 the club still drafts the kind it is keeping. The
        // 55th, signed below, turns the choice towards the kind it is losing.
        for (int count = 0; count < 54; ++count)
            Sign(teamId, surplus, 50)->contract_until_year = 2027;
        EXPECT_NE(draftsAPitcher(), losesPitchers);

        Sign(teamId, surplus, 50)->contract_until_year = 2027;
        EXPECT_EQ(draftsAPitcher(), losesPitchers);
    }
}

using DraftFeedTest = BareSeasonTest;

TEST_F(DraftFeedTest, ListsTheSummaryThenTheLatestPickAndDropsTheOldest) {
    const DateTime day(2026, 9, 17);
    for (int i = 0; i < 180; ++i) AddDraftReport({.round = 9}, day.AddDays(-1));
    AddDraftReport({.pick = kDraftSummaryReportPick}, day);
    AddDraftReport({.round = 2, .pick = 11}, day);
    AddDraftReport({.round = 1, .pick = 3}, day);
    // The summary leads although it was filed first of the three, and pick 11 of round 2 comes
    // before pick 3 of round 1, which was filed last.
    EXPECT_EQ(Map(RecentDraftReports(3), &DraftReportRecord::pick), (std::vector{99, 11, 3}));
    // A limit of 0 still returns one report.
    EXPECT_EQ(Count(RecentDraftReports(0)), 1);
    // The 9 and the 0 after it are the round and the pick. The oldest report left ends in 4, so
    // earlier ones have dropped off the back.
    EXPECT_EQ(State().draftReports.back()->id, "draft-0-9-0-4");
}

}  // namespace
}  // namespace SeasonSimulationStore
