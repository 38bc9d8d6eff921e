/*
 * Exercises the older lobby panels: roster, batters' and pitchers' boards, and the player's
 * detail. A test builds the panels in a started career, opens one by its menu button, then clicks
 * or drags rows and compares columns of text with the front office data. The last test starts the
 * current lobby instead and checks that the old canvases are absent.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "core/lists.h"
#include "data/front_office_data_access.h"
#include "lobby/legacy/lobby_controller.h"
#include "lobby/legacy/pitchers_board.h"
#include "lobby/legacy/roster_panel.h"
#include "lobby/legacy/scene_panels.h"
#include "tests/lobby/support/lobby_fixture.h"
#include "tests/save/support/career_fixture.h"
#include "ui/scene.h"

namespace {

using testing::ElementsAre;

class LegacyPanels : public LobbyTest {
protected:
    // Starts a career without opening the lobby, so a test decides for itself which panels are
    // built.
    void SetUp() override { StartCareer("KBO", 1); }

    legacy::LobbyController& Open(const char* menuButton) {
        legacy::LobbyController& lobby = legacy::BuildScenePanels();
        screen.Click(menuButton);
        return lobby;
    }

    // Searches from the root of the whole UI. Tests call it again after a click or drag instead of
    // keeping rows from before the change.
    static std::vector<ui::Node> Rows(const char* name) { return ui::Root().FindAll(name); }

    static std::vector<std::string> Column(const char* rows, const char* column) {
        return Map(Rows(rows), [column](ui::Node row) { return row.Find(column).Text(); });
    }
};

TEST_F(LegacyPanels, TheRosterSortsAndOpensAPlayer) {
    Open("RosterMenuButton");
    screen.Click("나이");
    const std::vector<std::string> ages = Column("RosterRow", "age");
    EXPECT_EQ(ages.size(), FrontOfficeDataAccess::ViewTeamPlayers(1).size());
    // The ages are compared as strings, which agrees with their order as numbers as long as they
    // have the same number of digits. A second click on the heading turns the order round, so the
    // last age comes first.
    EXPECT_TRUE(std::is_sorted(ages.begin(), ages.end()));
    screen.Click("나이");
    EXPECT_EQ(Column("RosterRow", "age").front(), ages.back());
    ExpectLooksRight("legacy_roster");

    const std::string name = Column("RosterRow", "name").front();
    screen.Click(Rows("RosterRow").front());
    EXPECT_THAT(screen.Texts("Breadcrumbs"), ElementsAre("선수단", ">", name));
    EXPECT_THAT(screen.Find("heightText").Text(), testing::EndsWith("cm"));
    ExpectLooksRight("legacy_player");

    screen.Click("Crumb");
    EXPECT_TRUE(screen.Find("RosterRow"));
    EXPECT_FALSE(screen.Find("PlayerDetailPanel"));
}

TEST_F(LegacyPanels, TakingASquadNumberLeavesItsWearerWithout) {
    const legacy::LobbyController& lobby = Open("RosterMenuButton");
    const RefList<PlayerData> squad = FrontOfficeDataAccess::GetTeamPlayers(1);
    // Kept before the click, since taking the number sets its former wearer's to 0.
    const int number = squad[1]->number;
    lobby.rosterUIController->OpenNumberDropdown(squad[0], Rows("RosterRow").front());
    screen.Click(fmt::format("{}  {}", number, squad[1]->name));
    EXPECT_EQ(squad[0]->number, number);
    EXPECT_EQ(squad[1]->number, 0);
}

TEST_F(LegacyPanels, DraggingChangesPositionsAndTheOrder) {
    Open("TeamManagementMenuButton");
    const auto positions = [] { return Take(Column("HitterRow", "position"), 9); };
    EXPECT_THAT(positions(), ElementsAre("C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"));
    const std::vector<std::string> before = Column("HitterRow", "name");
    ExpectLooksRight("legacy_batters");

    // The dragged hitter and the holder of the slot swap positions: row 0 becomes SS and row 4
    // becomes C, while both keep their place in the order.
    screen.Drag(Rows("HitterRow")[0].Child("order"), "SSSlot");
    EXPECT_THAT(positions(), ElementsAre("SS", "1B", "2B", "3B", "C", "LF", "CF", "RF", "DH"));

    // Row 9 is the first after the nine starters. Dropping him on the pitcher's slot changes
    // nothing; dropping him on first base puts him into row 1, whose hitter played there.
    screen.Drag(Rows("HitterRow")[9].Child("order"), "PSlot");
    EXPECT_EQ(Column("HitterRow", "name"), before);
    screen.Drag(Rows("HitterRow")[9].Child("order"), "1BSlot");
    EXPECT_EQ(Column("HitterRow", "name")[1], before[9]);

    const float top = Rows("HitterRow")[0].ScreenRect().Top();
    const ui::Node third = Rows("HitterRow")[2].Child("order");
    // The handle is dropped level with the top edge of the first row. The order 0, 9, 2, 3 then
    // becomes 2, 0, 9, 3: the hitter is inserted and the others move down, with none lost.
    screen.DragBy(third, {0.0f, top - third.ScreenRect().Center().y});
    EXPECT_THAT(Take(Column("HitterRow", "name"), 4),
                ElementsAre(before[2], before[0], before[9], before[3]));
    EXPECT_EQ(Rows("HitterRow").size(), before.size());
}

TEST_F(LegacyPanels, ThePitchersTabShowsEachPitcherOnce) {
    Open("TeamManagementMenuButton");
    screen.Click("PitcherButton");
    // The second click opens a tab already open and must not add its rows twice. Five starters and
    // the relievers together have to equal the club's pitchers.
    screen.Click("PitcherButton");
    EXPECT_FALSE(screen.Find("HitterRow"));
    EXPECT_EQ(Count(Rows("StarterRow")), 5);
    EXPECT_EQ(Count(Rows("RelieverRow")) + 5,
              CountIf(FrontOfficeDataAccess::ViewTeamPlayers(1), &PlayerData::IsPitcher));
    ExpectLooksRight("legacy_pitchers");

    screen.Click("BatterButton");
    EXPECT_TRUE(screen.Find("HitterRow"));
    EXPECT_FALSE(screen.Find("StarterRow"));
}

TEST_F(LegacyPanels, ThePitchersBoardFillsFiveSlotsThatItFinds) {
    // Just five slots are used as the rotation; with 4 or 6 the starters go into a
    // StartingPitchers group instead.
    for (const int slots : {4, 5, 6}) {
        const ui::Node panel = ui::AddCanvas("Board").AddPanel("Panel", kClear);
        const ui::Node rotation = panel.AddGroup("Rotation");
        for (int slot = 0; slot < slots; ++slot)
            rotation.AddGroup("Column").AddPanel("Slot", kClear);
        legacy::TeamManagementPitcherController(panel).LoadPitchers();
        EXPECT_EQ(panel.Find("StarterRow").Parent().Name(),
                  slots == 5 ? "Slot" : "StartingPitchers");
    }
}

TEST_F(LegacyPanels, NoneIsLeftOnceTheLobbyStarts) {
    BuildLobbyScene();
    screen.RunFrames();
    EXPECT_FALSE(ui::Find("LegacyLobbyCanvas"));
    EXPECT_FALSE(ui::Find("GlassLobbyRoot"));
    EXPECT_TRUE(screen.Find("QuillFreshLobbyCanvas"));
}

}  // namespace
