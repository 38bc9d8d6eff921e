/*
 * The steps lobby tests share: start a career and build the frame, check how a page looks, and
 * read what the open dialog says.
 */
#include "tests/lobby/support/lobby_fixture.h"

#include <gmock/gmock.h>

#include "lobby/shell/frame.h"
#include "tests/save/support/career_fixture.h"

void LobbyTest::OpenLobby(std::string_view leagueId, int teamId,
                          const std::vector<std::string>& databaseCountries) {
    StartCareer(leagueId, teamId, databaseCountries);
    FreshLobbyRuntime::BuildFrame();
    screen.RunFrames();
}

void LobbyTest::ExpectLooksRight(std::string_view screenshotName) {
    // Frames run first, so changes made by direct page calls are on screen before the picture is
    // taken.
    screen.RunFrames();
    screen.Screenshot(screenshotName);
    EXPECT_THAT(screen.Problems(), testing::IsEmpty()) << screenshotName;
}

std::string LobbyTest::DialogMessage() const {
    for (const char* box : {"NoticeBox", "ConfirmBox", "ChoiceBox"}) {
        if (const ui::Node dialog = screen.Find(box)) return dialog.Child("Message").PlainText();
    }
    return "";
}
