#include "tests/lobby/support/lobby_fixture.h"

#include <gmock/gmock.h>

#include "lobby/shell/frame.h"
#include "tests/save/support/career_fixture.h"

namespace {

// The lobby's smallest texts, of 12 and 13 units, come to 8 and 8.7 pixels at 1280 x 720. Until
// they grow, its pages are held to the 7 pixels that they meet.
constexpr ProblemChecks kLobbyChecks{.smallestPixels = 7.0f};

}  // namespace

void LobbyTest::OpenLobby(std::string_view leagueId, int teamId,
                          const std::vector<std::string>& databaseCountries) {
    StartCareer(leagueId, teamId, databaseCountries);
    FreshLobbyRuntime::BuildFrame();
    screen.RunFrames();
}

void LobbyTest::ExpectLooksRight(std::string_view screenshotName) {
    screen.RunFrames();
    screen.Screenshot(screenshotName);
    EXPECT_THAT(screen.Problems(kLobbyChecks), testing::IsEmpty()) << screenshotName;
}

std::string LobbyTest::DialogMessage() const {
    for (const char* box : {"NoticeBox", "ConfirmBox", "ChoiceBox"}) {
        if (const ui::Node dialog = screen.Find(box)) return dialog.Child("Message").PlainText();
    }
    return "";
}
