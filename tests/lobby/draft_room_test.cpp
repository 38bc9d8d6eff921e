/*
 * Plays the draft in its room and checks who picks when, what leaving the room does and what the
 * lobby shows afterwards. A test first brings a club to an open draft day, then enters the room
 * through the answer in the news or directly. Picks by other clubs come with simulated time, so
 * the tests count the picks in the store before and after a wait, while the user's turn waits for
 * a click. The screen and the store describe the same draft, and picks made through the store
 * before entering count in the room as well.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "career/draft/draft_day.h"
#include "career/draft/draft_picks.h"
#include "career/draft/draft_state.h"
#include "career/draft/pick_order.h"
#include "career/draft/pick_ownership.h"
#include "core/lists.h"
#include "lobby/news/responses.h"
#include "lobby/records/draft_room.h"
#include "lobby/shell/frame.h"
#include "lobby/shell/pages.h"
#include "season/lookups/club_lookups.h"
#include "season/lookups/player_lookups.h"
#include "season/season_state.h"
#include "tests/lobby/support/lobby_fixture.h"
#include "tests/season/support/season_fixture.h"

namespace FreshLobbyRuntime {
namespace {

namespace Store = SeasonSimulationStore;

constexpr int kYear = 2026;
constexpr char kRoom[] = "DraftParticipationOverlay";

class DraftRoomTest : public LobbyTest {
protected:
    // The regular season has to be over before the draft day can open, and the news with its
    // answers is made visible before Home is shown. The last wait lets the reading time pass
    // before a test clicks an answer. A failed ASSERT_TRUE leaves only this helper, not the test
    // that called it.
    void ReachDraftDay(int teamId, std::string_view leagueId = "KBO") {
        OpenLobby(leagueId, teamId);
        FinishRegularSeason();
        ASSERT_TRUE(Store::OpenDraftDayIfDue());
        Store::EnsureDraftDecisionNewsVisible();
        screen.Click("Home");
        screen.RunSeconds(kAnswerReadingSeconds);
    }

    // Opens the room without going through the news, which also works for a draft already in
    // progress.
    void EnterRoom() {
        OpenDraftParticipationPanel();
        screen.RunFrames();
    }

    // Lets the other clubs pick until the store declines, which means that the user's club is up;
    // it then takes the first prospect left. With 50 picks the loop would stop at 49. The
    // assertion also ends the loop if the user's pick fails, since the count would then stand
    // still.
    void MakeAllPicksButTheLast() {
        while (Store::DraftPicksMade(kYear) < Store::DraftPickCount() - 1) {
            if (Store::CompleteNextAiDraftPick(SelectedTeamId())) continue;
            ASSERT_TRUE(Store::CompleteUserDraftPick(
                SelectedTeamId(), Store::UndraftedProspects(kYear).front()->player->id));
        }
    }
};

TEST_F(DraftRoomTest, ManagerPicksOnceAndLeavesTheRestToHisCoaches) {
    const std::vector<int> order = Store::FirstSeasonDraftOrder();
    // The seller holds the second pick, the user the third and the buyer the sixth. Once the
    // seller's first-round pick is transferred, the buyer is up second, just before the user.
    const int seller = order[1], user = order[2], buyer = order[5];
    ReachDraftDay(user);
    ASSERT_TRUE(Store::TransferDraftPickOwnershipFromLabel(
        Store::DraftPickSummaryText(kYear, seller, 1), seller, buyer));
    screen.Click("참여하기");
    EXPECT_FALSE(screen.Find("지명"));
    // The two waits frame the pace of the room: no pick after 1.2 seconds, one after 1.4. This is
    // why the later waits for a single pick last 1.4 seconds.
    screen.RunSeconds(1.2f);
    EXPECT_EQ(Store::DraftPicksMade(kYear), 0);
    screen.RunSeconds(0.2f);
    EXPECT_EQ(Store::DraftPicksMade(kYear), 1);
    EXPECT_TRUE(
        screen.Shows(fmt::format("{} 보유 / 원소속 {}", GetTeamName(buyer), GetTeamName(seller))));

    // At that pace ten seconds would bring several picks, but the room has to stop at the third,
    // which is the user's.
    screen.RunSeconds(10, 0.1f);
    EXPECT_TRUE(screen.Shows("2026년 / 1R 전체 3순위 / 우리 차례 / 보류 1"));
    EXPECT_TRUE(
        screen.Shows(fmt::format("2순위 {}({}권) - ", GetTeamName(buyer), GetTeamName(seller))));
    EXPECT_EQ(screen.Find("ActiveSlot").Child("Number").Text(), "3");
    ExpectLooksRight("draft_our_turn");

    const PlayerRef best = Store::DraftProspectsForYear(kYear).front()->player;
    // No prospect is chosen first, so the button has to take the one at the top of the list.
    screen.Click("지명");
    EXPECT_EQ(Store::DraftPicksForYear(kYear).back()->playerId, best->id);

    screen.Click("X");
    // The question about leaving holds the draft: after five seconds there are still three picks.
    // Going on brings the fourth within the usual 1.4 seconds.
    screen.RunSeconds(5, 0.1f);
    EXPECT_EQ(Store::DraftPicksMade(kYear), 3);
    ExpectLooksRight("draft_exit");
    screen.Click("계속 진행하기");
    screen.RunSeconds(1.4f);
    EXPECT_EQ(Store::DraftPicksMade(kYear), 4);

    screen.Click("X");
    screen.RunSeconds(kReadingSeconds);
    screen.Click("코치에게 맡기기");
    EXPECT_FALSE(screen.Find(kRoom));
    EXPECT_TRUE(Store::IsDraftCompleted(kYear));
    // Of all the players drafted, PlayerById finds only those picked by the user's club, so
    // finding one and being the club's pick have to agree for every pick.
    for (const auto& pick : Store::DraftPicksForYear(kYear)) {
        EXPECT_EQ(PlayerById(pick->playerId) != nullptr, pick->teamId == user) << pick->pick;
    }

    EnterRoom();
    EXPECT_EQ(DialogMessage(), "진행 중인 드래프트 지명이 없습니다.");
}

TEST_F(DraftRoomTest, LastPickByAnyClubFreesTheLobby) {
    const std::vector<int> order = Store::FirstSeasonDraftOrder();
    // The club at the end of the order makes the last pick itself, with a click. For the club at
    // the front another club makes it, and it comes with time alone. Both ways have to close the
    // room and free the button.
    for (const int teamId : {order.back(), order.front()}) {
        ReachDraftDay(teamId);
        // An overseas bid for one of the club's players would hold the button as well.
        Store::State().frontOfficeOffers.clear();
        MakeAllPicksButTheLast();
        // Leaves Home, so that finding Home at the end shows that the last pick led back there.
        screen.Click("Records");
        ASSERT_TRUE(screen.Shows("응답필요"));
        EnterRoom();
        EXPECT_EQ(LobbyCanvas().FindAll("PickLine").size(), 9u);
        if (teamId == order.back()) screen.Click("지명");
        screen.RunSeconds(1.4f);

        EXPECT_FALSE(screen.Find(kRoom));
        EXPECT_EQ(CurrentPageId(), page_id::kHome);
        EXPECT_FALSE(screen.Shows("응답필요"));
        EXPECT_EQ(DialogMessage(), "");
    }
}

TEST_F(DraftRoomTest, ThirtyClubsFitTheStrip) {
    ReachDraftDay(1, "MLB");
    EnterRoom();
    // Long enough for a number of picks, so the strip is pictured in the middle of a draft.
    screen.RunSeconds(17, 0.15f);
    ExpectLooksRight("draft_thirty_clubs");
    // This button stands in the room itself, so the draft is completed without the question about
    // leaving.
    screen.Click("코치 위임");
    EXPECT_TRUE(Store::IsDraftCompleted(kYear));
}

}  // namespace
}  // namespace FreshLobbyRuntime
