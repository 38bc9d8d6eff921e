/*
 * Drags players between the batting list, the field positions and the rotation, and compares the
 * outcome with the lineup the engine gives for the next game. Each test starts on the team page,
 * which the constructor opens. Where the middle of a drag matters it is split into picking up,
 * holding over a target and releasing; elsewhere one call does it all. Tests that change rosters
 * or injuries directly call ShowTeamBatters afterwards, so that the page is built from the new
 * state.
 */
#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "core/lists.h"
#include "data/records/roster_levels.h"
#include "engine/lineup/game_lineup.h"
#include "engine/lineup/lineup_editing.h"
#include "engine/lineup/lineup_state.h"
#include "engine/lineup/picking.h"
#include "lobby/shell/frame.h"
#include "lobby/shell/kit/palette.h"
#include "lobby/team/team_pages.h"
#include "office/day/blockers.h"
#include "office/day/day_advance.h"
#include "office/day/todays_games.h"
#include "office/squad/roster.h"
#include "office/squad/team_sheets.h"
#include "save/loading.h"
#include "save/save_list.h"
#include "save/saving.h"
#include "season/clock.h"
#include "season/lookups/player_lookups.h"
#include "tests/lobby/support/lobby_fixture.h"
#include "tests/season/support/season_fixture.h"
#include "ui/scroll_view.h"

namespace FreshLobbyRuntime {
namespace {

class LineupEditorTest : public LobbyTest {
protected:
    LineupEditorTest() {
        OpenLobby();
        screen.Click("팀관리");
    }

    // Rows are looked up anew on each call, so an index stays usable after a drop has rebuilt the
    // list. An index past the last row throws.
    static ui::Node ListRow(int index) { return ContentRoot().FindAll("DragRow").at(index); }
    static ui::Node Plate(int index) { return ListRow(index).Child("BattingPlayerSlot"); }
    static ui::ScrollView List() { return ui::ScrollView::Around(ListRow(0)); }

    // Presses the middle of the node and moves a little sideways, which starts the drag and leaves
    // it held. The caller has to end it with Release.
    void PickUp(ui::Node node) {
        const Vec2 start = screen.Reveal(node).ScreenRect().Center();
        screen.PressAt(start);
        screen.MoveTo(start + Vec2{12, 0});
    }

    void HoldOver(const ScreenDriver::Target& target) {
        screen.MoveTo(screen.Find(target).ScreenRect().Center());
    }

    // Reads the lineup from the engine and not from the page. Plain ids and positions can be
    // compared across a load without holding on to player records.
    static std::vector<std::pair<int, std::string>> NextNine() {
        return Map(GetGameLineup(1),
                   [](const PlayerRef& batter) { return std::pair(batter->id, batter->position); });
    }
};

TEST_F(LineupEditorTest, TheNextGameUsesWhatWasDraggedAlsoAfterALoad) {
    ExpectLooksRight("team_batters");
    auto expected = NextNine();
    // The starters fill rows 0 to kLineupSlots - 1, so this is the first substitute.
    const PlayerRef substitute = BattingListRows()[kLineupSlots];
    PickUp(Plate(kLineupSlots));
    HoldOver(ListRow(3));
    EXPECT_TRUE(screen.Find("ComparisonRadar"));
    // Only the first two characters are compared, since the cell may hold more than the rating.
    EXPECT_EQ(screen.Find("Value_0").PlainText().substr(0, 2),
              std::to_string(substitute->stats.contact));
    ExpectLooksRight("team_drag");
    screen.Release();
    EXPECT_FALSE(screen.Find("ComparisonRadar"));
    // A drop on a row changes who bats there, but the place in the order and the position stay; so
    // only the id is replaced.
    expected[3].first = substitute->id;

    // A drop on another position swaps the two fielders' positions and leaves the batting order
    // alone.
    screen.Drag(screen.Find("Pos_LF").Child("PositionPlayerSlot"), "Pos_RF");
    for (auto& [id, position] : expected) {
        if (position == "LF" || position == "RF") position = position == "LF" ? "RF" : "LF";
    }

    screen.Click("투수");
    ExpectLooksRight("team_pitchers");
    const int relieverId = BullpenListRows().front()->id;
    screen.Drag(ListRow(0), "Starter_1");
    const std::vector<int> before = UserLineup().starterPitchers;
    // With the reliever in front the rotation is r, b1, b2, b3, b4. Dragging the second card to
    // the fifth swaps the two and gives r, b4, b2, b3, b1; the cards between do not move up.
    screen.Drag("Starter_2", "Starter_5");
    EXPECT_THAT(UserLineup().starterPitchers,
                testing::ElementsAre(relieverId, before[4], before[2], before[3], before[1]));
    EXPECT_EQ(NextNine(), expected);

    ASSERT_TRUE(GameSaveService::SaveSlot("lineup", "lineup"));
    // Clears the lineup in memory, so what is compared below must have come from the save.
    ResetLineupState();
    ASSERT_TRUE(GameSaveService::LoadSlot(FirstWhere(
        GameSaveService::ListSlots(), [](const auto& slot) { return slot.slotId == "lineup"; })));
    EXPECT_EQ(NextNine(), expected);
    EXPECT_EQ(GetGameStartingPitcher(1)->id, relieverId);
}

TEST_F(LineupEditorTest, ADragThatEndsNowhereLeavesThePageAsItWas) {
    const auto nine = NextNine();
    const ui::Node plate = Plate(4);
    const ui::Rect home = plate.ScreenRect();
    const ui::Node slot = screen.Find("Pos_2B");
    PickUp(plate);
    // A position that could take the batter is outlined as soon as he is picked up, before the
    // pointer reaches it.
    const Color preview = slot.OutlineColor();
    EXPECT_NE(preview, palette::kBorder);
    HoldOver(slot);
    EXPECT_EQ(slot.OutlineColor(), Color::Bytes(76, 238, 145));
    // Over his own row the batter has no valid target: the row gets the refusing colour, the
    // position goes back to its preview outline, and he is not compared with himself.
    HoldOver(ListRow(4));
    EXPECT_EQ(slot.OutlineColor(), preview);
    EXPECT_EQ(ListRow(4).OutlineColor(), Color::Bytes(224, 69, 72));
    EXPECT_FALSE(screen.Find("DragPlayerComparison"));

    // The pitcher's place takes no batter, so the release must put the plate back and clear the
    // outlines.
    HoldOver("Pos_P");
    screen.Release();
    EXPECT_EQ(plate.ScreenRect(), home);
    EXPECT_EQ(slot.OutlineColor(), palette::kBorder);
    EXPECT_EQ(NextNine(), nine);
}

TEST_F(LineupEditorTest, TheListScrollsAtItsEdgeAndStaysThereAfterTheDrop) {
    const PlayerRef starter = BattingListRows()[4];
    const PlayerRef reserve = BattingListRows().back();
    PickUp(Plate(4));
    screen.RunSeconds(0.5f);
    // Position 1 is the top of the list. Holding a player away from the edge must not scroll it.
    EXPECT_EQ(List().VerticalPosition(), 1);
    screen.MoveTo(List().ScreenRect().At(ui::kBottom));
    screen.RunSeconds(0.4f);
    // At the edge the list moves 1.15 of its range per second: after 0.4 seconds it is near 1 -
    // 0.46 = 0.54. After the further 0.6 seconds it would have passed the end, so it stops at 0.
    EXPECT_NEAR(List().VerticalPosition(), 1 - 0.4f * 1.15f, 0.06f);
    screen.RunSeconds(0.6f);

    // The last row holds a player from outside the first team. Swapping with him takes the
    // starter's first team place too.
    HoldOver(ListRow(Count(BattingListRows()) - 1));
    screen.Release();
    EXPECT_EQ(BattingListRows()[4], reserve);
    EXPECT_FALSE(IsFirstTeamPlayer(starter));
    EXPECT_NEAR(List().VerticalPosition(), 0, 0.001f);
}

TEST_F(LineupEditorTest, ARefusedCallUpIsSaidOverTheRebuiltPage) {
    // Benching the starter empties row 4 without removing him from the first team. The loop then
    // fills the team up, so calling up the player in the last row must be refused and the row stay
    // empty.
    MoveBatterToRoster(BattingListRows()[4]->id, BatterList::Bench);
    while (!IsFirstTeamFull())
        RosterRows(RosterFilter::SecondTeam).back()->roster_level = RosterLevels::kFirstTeam;
    ShowTeamBatters();
    screen.Drag(Plate(Count(BattingListRows()) - 1), ListRow(4));
    EXPECT_EQ(DialogMessage(), "1군 엔트리가 28명으로 가득 찼습니다.");
    EXPECT_EQ(BattingListRows()[4], nullptr);
}

TEST_F(LineupEditorTest, ReplacingAnInjuredStarterFreesTheAdvanceButton) {
    // The limit of five presses ends the loop even if game time never comes; the button text below
    // then fails the test.
    for (int press = 0; press < 5 && CurrentAdvanceButtonState() != AdvanceButtonState::GameTime;
         ++press)
        ExecuteScheduledGame();
    Injure(*BattingListRows()[2], 10);
    ShowTeamBatters();
    EXPECT_TRUE(screen.Shows("부상 해결"));
    EXPECT_TRUE(Plate(2).Find("InjuryBadge"));
    ExpectLooksRight("team_injured");
    screen.Drag(Plate(kLineupSlots), ListRow(2));
    EXPECT_TRUE(screen.Shows("경기 시작"));
}

// A player who leaves the first team leaves his place empty, and the game cannot start until the
// manager fills it: the button says where, the page marks the place, and a drop mends it.
TEST_F(LineupEditorTest, AnEmptyPlaceTurnsTheButtonRedNamesItsPageAndADropMendsIt) {
    struct Case {
        bool pitcher;
        const char* label;
        const char* said;
        const char* screenshot;
    };
    for (const Case& hole :
         {Case{false, "팀관리 → 타자", "빈 타순", "team_batting_hole"},
          Case{true, "팀관리 → 투수", "비어 있는 1선발 카드", "team_rotation_hole"}}) {
        SCOPED_TRACE(hole.label);
        // Starts a new career for each case, so the hole of the first case is not carried into the
        // second.
        OpenLobby();
        ExecuteScheduledGame();
        ASSERT_TRUE(HasPendingSelectedTeamGameToday());
        // Lineup and rotation must be filled while the player is still in the first team. Only
        // then does his leaving make a hole in them.
        EnsureLineupState();
        EnsurePitcherState();
        const PlayerRef leaving =
            hole.pitcher ? PlayerById(UserLineup().starterPitchers[0]) : BattingListRows()[3];
        ASSERT_TRUE(leaving);
        leaving->roster_level = RosterLevels::kSecondTeam;
        const DateTime before = SeasonSimulationStore::CurrentDate();
        ShowTeamBatters();
        const ui::Node button = screen.Find("AdvanceSchedule");
        EXPECT_EQ(button.Child("Label").Text(), hole.label);
        EXPECT_EQ(button.Tint(), Color::Bytes(203, 54, 62));

        screen.Click(hole.label);
        // Waits for the progress overlay to go, so the date is not compared in the middle of an
        // advance.
        screen.RunUntil([&] { return !screen.Find("VacationProgressOverlay"); }, 10, 0.1f);
        EXPECT_THAT(DialogMessage(), testing::HasSubstr(hole.said));
        EXPECT_EQ(SeasonSimulationStore::CurrentDate(), before);
        ExpectLooksRight(std::string(hole.screenshot) + "_notice");
        screen.Click("Ok");
        if (hole.pitcher) {
            // The batters' page was shown before the click, so finding this card also proves that
            // the button led to the pitchers' page.
            EXPECT_EQ(screen.Find("Starter_1").Child("Name").Text(), "비어 있음");
            ExpectLooksRight(hole.screenshot);
            screen.Drag(ListRow(0), "Starter_1");
        } else {
            EXPECT_EQ(ListRow(3).Child("Order").Tint(), palette::kWarningRed);
            ExpectLooksRight(hole.screenshot);
            screen.Drag(Plate(kLineupSlots), ListRow(3));
        }
        EXPECT_TRUE(screen.Shows("일정 진행"));
        EXPECT_EQ(CurrentUserLineupBlockMessage(), "");
    }
}

}  // namespace
}  // namespace FreshLobbyRuntime
