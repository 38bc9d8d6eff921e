#include <gtest/gtest.h>

#include "lobby/settings/settings_page.h"
#include "platform/device.h"
#include "tests/lobby/support/lobby_fixture.h"

namespace FreshLobbyRuntime {
namespace {

class SettingsTest : public LobbyTest {
protected:
    std::string Feedback() const { return screen.Find("Feedback").PlainText(); }
};

TEST_F(SettingsTest, TheDisplayNoticeNamesTheModeTheWindowIsIn) {
    OpenLobby();
    screen.Click("설정");
    screen.Click("전체화면");
    EXPECT_EQ(Feedback(), "전체화면으로 전환했습니다.");

    // As when the window manager takes the game out of full screen.
    platform::EnterWindowedMode(1600, 900);
    screen.RunFrames();
    EXPECT_EQ(Feedback(), "창 모드로 전환했습니다.");

    screen.Click("홈");
    screen.Click("설정");
    EXPECT_EQ(Feedback(), "창 모드로 전환했습니다.");
    screen.Click("1주");
    EXPECT_EQ(Feedback(), "자동 저장 간격을 1주로 설정했습니다.");
    platform::EnterFullScreen();
    screen.RunFrames();
    EXPECT_EQ(Feedback(), "자동 저장 간격을 1주로 설정했습니다.");
    platform::EnterWindowedMode(1600, 900);
}

}  // namespace
}  // namespace FreshLobbyRuntime
