/*
 * Works the settings page by its buttons and reads the feedback line, whose text and colour tell
 * the player how the last action went. The tests also change things behind the page's back, namely
 * the save folder and the window mode, to see that the line still tells the truth. The interval
 * buttons for automatic saving depend on its switch, so a test that needs them turns it on first.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "lobby/settings/settings_page.h"
#include "lobby/shell/kit/palette.h"
#include "platform/device.h"
#include "save/save_paths.h"
#include "save/save_settings.h"
#include "tests/lobby/support/lobby_fixture.h"

namespace FreshLobbyRuntime {
namespace {

class SettingsTest : public LobbyTest {
protected:
    std::string Feedback() const { return screen.Find("Feedback").PlainText(); }
    Color FeedbackTone() const { return screen.Find("Feedback").Tint(); }
};

TEST_F(SettingsTest, AManualSaveThatFailsSaysSoInRedAndOneThatWorksInTheAccent) {
    OpenLobby();
    screen.Click("설정");
    screen.Click("저장하기");
    screen.Click("저장");
    EXPECT_EQ(FeedbackTone(), palette::kAccent);

    // Every file of the folder now goes nowhere.
    const Files::Path folder = GameSaveService::LocalDirectory();
    // The path has to be free before the link can take its place. /dev/full is a device and not a
    // directory, so no file can be opened beneath it and the save must fail.
    std::filesystem::remove_all(folder);
    std::filesystem::create_symlink("/dev/full", folder);
    screen.AllowError("저장 실패");
    screen.Click("저장하기");
    screen.Click("저장");
    EXPECT_NE(Feedback().find("저장하지 못했습니다."), std::string::npos) << Feedback();
    EXPECT_EQ(FeedbackTone(), palette::kWarningRed);
    // Removes the link itself and not the device it points to.
    std::filesystem::remove(folder);
}

TEST_F(SettingsTest, TheDisplayNoticeNamesTheModeTheWindowIsIn) {
    OpenLobby();
    screen.Click("설정");
    ExpectLooksRight("settings");
    screen.Click("전체화면");
    EXPECT_EQ(Feedback(), "전체화면으로 전환했습니다.");

    // As when the window manager takes the game out of full screen.
    platform::EnterWindowedMode(1600, 900);
    // The mode was changed outside the page, which takes notice only as frames run.
    screen.RunFrames();
    EXPECT_EQ(Feedback(), "창 모드로 전환했습니다.");

    screen.Click("홈");
    screen.Click("설정");
    EXPECT_EQ(Feedback(), "창 모드로 전환했습니다.");
    // The intervals take no press while automatic saving is off, so it is switched on before one
    // is chosen.
    screen.Click("자동 저장 사용");
    screen.Click("1주");
    EXPECT_EQ(Feedback(), "자동 저장 간격을 1주로 설정했습니다.");
    platform::EnterFullScreen();
    screen.RunFrames();
    // A change of mode rewrites the line only when it holds a display notice. A message about
    // something else stays.
    EXPECT_EQ(Feedback(), "자동 저장 간격을 1주로 설정했습니다.");
    platform::EnterWindowedMode(1600, 900);
}

TEST_F(SettingsTest, WithTheAutoSaveOffItsIntervalsAreDimmedAndTakeNoPress) {
    OpenLobby();
    screen.Click("설정");
    // Looks the buttons up anew at each call, so the checks after the switch read the page as it
    // then stands.
    const auto intervals = [&] { return screen.Find("AutoSaveSettings").Find("Buttons"); };
    ASSERT_FALSE(GameSaveSettings::AutoSaveEnabled()) << "as every test's career starts";
    ExpectLooksRight("settings_auto_save_off");
    EXPECT_LT(intervals().Opacity(), 1.0f);
    for (const ui::Node button : intervals().Children()) EXPECT_FALSE(button.IsEnabled());
    // Both the stored interval and the feedback are kept, to show that the presses below have no
    // effect at all.
    const GameSaveSettings::AutoSaveCadence kept = GameSaveSettings::Cadence();
    const std::string feedback = Feedback();
    screen.Click("1주");
    screen.Click("1경기");
    EXPECT_EQ(GameSaveSettings::Cadence(), kept);
    EXPECT_EQ(Feedback(), feedback);

    screen.Click("자동 저장 사용");
    EXPECT_EQ(intervals().Opacity(), 1.0f);
    for (const ui::Node button : intervals().Children()) EXPECT_TRUE(button.IsEnabled());
    screen.Click("1주");
    EXPECT_EQ(Feedback(), "자동 저장 간격을 1주로 설정했습니다.");
}

}  // namespace
}  // namespace FreshLobbyRuntime
