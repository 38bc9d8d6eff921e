/*
 * Tests the lobby's shared building blocks: ability dots, club logos and colours, dialogs, popups,
 * dropdown lists, page state and page history. The tests put widgets straight onto the content
 * root or call the shell's functions, then click and measure screen rectangles. Popups, dialogs
 * and history belong to the open lobby, so several tests check what a page change or a new career
 * clears away.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "core/lists.h"
#include "lobby/shell/frame.h"
#include "lobby/shell/kit/pictures.h"
#include "lobby/shell/kit/widgets.h"
#include "lobby/shell/page_state.h"
#include "lobby/shell/pages.h"
#include "lobby/shell/popups.h"
#include "tests/lobby/support/lobby_fixture.h"
#include "tests/save/support/career_fixture.h"

namespace FreshLobbyRuntime {
namespace {

using KitTest = LobbyTest;

TEST_F(KitTest, AbilityDotsFillFromTheLeft) {
    OpenLobby();
    // Returns how full each drawn dot is. The search starts from the node just made, so dots left
    // on the page by earlier calls are not counted. 2.25 gives two full dots and a quarter; 5.7
    // stops at five full ones.
    const auto fills = [](float dots) {
        return Map(AbilityDots(ContentRoot(), dots).FindAll("Fill"),
                   [](ui::Node fill) { return fill.Filled(); });
    };
    EXPECT_THAT(fills(0.0f), testing::IsEmpty());
    EXPECT_THAT(fills(2.25f), testing::ElementsAre(1.0f, 1.0f, 0.25f));
    EXPECT_THAT(fills(5.7f), testing::ElementsAre(1.0f, 1.0f, 1.0f, 1.0f, 1.0f));
}

TEST_F(KitTest, OnlyTheLeaguesClubsHaveALogoAndAColour) {
    OpenLobby();
    EXPECT_TRUE(TeamLogoSprite(10));
    // 0 and 11 lie just outside the clubs' range on either side, and 1001 far outside it.
    for (const int outsider : {0, 11, 1001}) {
        EXPECT_FALSE(TeamLogoSprite(outsider));
        EXPECT_EQ(TeamColor(outsider), palette::kMuted);
    }
}

TEST_F(KitTest, ADialogClosesBeforeItsActionAndReplacesAnother) {
    OpenLobby();
    ShowNotice("첫째");
    // The action opens a dialog of its own. Were the confirmation closed after running its action,
    // it would take that new notice down with it.
    ShowConfirmation("방출하시겠습니까?",
                     [] { ShowNotice("한 줄\n\n· 둘\n· 셋\n· 넷\n\n마지막 줄"); });
    EXPECT_FALSE(screen.Shows("첫째"));
    ExpectLooksRight("shell_confirmation");
    screen.Click("Confirm");
    EXPECT_THAT(DialogMessage(), testing::EndsWith("마지막 줄"));
    ExpectLooksRight("shell_notice");
    screen.Click("Ok");
    EXPECT_EQ(DialogMessage(), "");
}

TEST_F(KitTest, APageChangeDiscardsPopupsUnanswered) {
    OpenLobby();
    OpenPopup("Sheet");
    // The action fails the test if it runs, so being discarded must not count as a yes.
    ShowConfirmation("방출하시겠습니까?", [] { ADD_FAILURE() << "confirmed"; });
    BeginPage(page_id::kRoster, "선수단");
    EXPECT_FALSE(FindPopup("Sheet"));
    EXPECT_EQ(DialogMessage(), "");
}

TEST_F(KitTest, ADropdownStaysOnScreenAndClosesOnAnyClick) {
    OpenLobby();
    const ui::Node opener = ContentRoot().AddGroup("Opener").Pin(ui::kBottomRight, {}, {80, 40});
    int chosen = 0;
    std::vector<DropdownOption> options;
    for (int i = 1; i <= 40; ++i)
        options.push_back({"번호 " + std::to_string(i), [&chosen, i] { chosen = i; }});

    const ui::Rect box = OpenDropdownList("Numbers", opener, options, "Option", 300).ScreenRect();
    // Screen y grows upwards, so box.y is the lower edge: the list has to open above an opener
    // that sits in the bottom corner.
    EXPECT_GE(box.y, opener.ScreenRect().Top());
    EXPECT_LE(box.Right(), LobbyCanvas().ScreenRect().Right());
    screen.Click("번호 33");
    EXPECT_EQ(chosen, 33);
    EXPECT_FALSE(FindPopup("Numbers"));

    OpenDropdownList("Numbers", opener, options);
    screen.ClickAt({600, 600});
    EXPECT_FALSE(FindPopup("Numbers"));
}

// The rows of a list lie a little apart; a press between two of them must still choose one, at any
// window size, and must never reach what lies under the list.
TEST_F(KitTest, EveryPressOnTheRowsOfAnOpenListChoosesOne) {
    for (const Vec2 window : {Vec2{1280, 720}, Vec2{1920, 1080}}) {
        screen.Resize(static_cast<int>(window.x), static_cast<int>(window.y));
        OpenLobby();
        int under = 0;
        MakeButton(ContentRoot().AddPanel("Under", kClear), [&under] { ++under; });
        const ui::Node opener =
            ContentRoot().AddGroup("Opener").Pin(ui::kTopLeft, {100, -100}, {300, 40});
        int chosen = 0;
        std::vector<DropdownOption> options;
        for (int i = 1; i <= 5; ++i)
            options.push_back({"번호 " + std::to_string(i), [&chosen, i] { chosen = i; }});
        const auto open = [&] {
            screen.RunFrames();
            return OpenDropdownList("Numbers", opener, options).Child("Options").ScreenRect();
        };

        const ui::Rect rows = open();
        screen.RunFrames();
        const float x = rows.x + rows.width * 0.2f;
        // Steps through the height of the rows one unit at a time, gaps included, one unit in from
        // both ends. The rectangle is measured once, so the list must reopen in the same place
        // each time.
        for (float y = rows.y + 1.0f; y < rows.Top() - 1.0f; y += 1.0f) {
            chosen = 0;
            screen.ClickAt({x, y});
            EXPECT_NE(chosen, 0) << window.x << " x " << window.y << " at " << y;
            // A press that chose nothing can leave the list open; closing it gives the next press
            // a fresh list, so one miss does not spoil the rest.
            if (FindPopup("Numbers")) {
                ClosePopup("Numbers");
                screen.RunFrames();
            }
            open();
            screen.RunFrames();
        }
        EXPECT_EQ(under, 0);
        ClosePopup("Numbers");
    }
}

// State is looked up by type: it starts with the struct's own default of 2, keeps the 5 across
// page changes and is back at 2 after a new career starts, when the history is empty as well.
TEST_F(KitTest, PageStateAndHistoryEndWithTheCareer) {
    struct Choice {
        int tab = 2;
    };
    OpenLobby();
    PageState<Choice>().tab = 5;
    BeginPage(page_id::kHome, "");
    BeginPage(page_id::kRoster, "");
    EXPECT_EQ(PageState<Choice>().tab, 5);
    EXPECT_TRUE(CanNavigateBack());

    StartCareer("KBO", 2);
    EXPECT_EQ(PageState<Choice>().tab, 2);
    EXPECT_FALSE(CanNavigateBack());
}

}  // namespace
}  // namespace FreshLobbyRuntime
