#include <gmock/gmock.h>

#include "data/game_state_changes.h"
#include "frontend/scene_names.h"
#include "lobby/home/home_page.h"
#include "match_screen/orders/playback_controls.h"
#include "platform/device.h"
#include "save/active_career.h"
#include "save/save_files.h"
#include "save/save_paths.h"
#include "tests/app/support/game_journey.h"
#include "ui/scene.h"

namespace {

using OpeningDay = GameJourney;

/// Moves the calendar on to the first game as a new player does, pressing the last time twice: the
/// match screen's skip button comes up where the button that starts the game was.
void StartTheFirstGame(ScreenDriver& screen) {
    Vec2 pressedAt;
    for (const char* press : {"일정 진행", "일정 진행", "경기 시작"}) {
        pressedAt = screen.Find(press).ScreenRect().Center();
        screen.Click(press);
        screen.RunUntil([&] { return !screen.Find("VacationProgressOverlay"); }, 120.0f, 0.1f);
    }
    screen.ClickAt(pressedAt);
}

/// Where the auto-save is written before it takes the place of the last one.
Files::Path AutoSaveBeingWritten() {
    return GameSaveService::TemporaryPath(
        GameSaveService::LocalPath("autosave_" + GameSaveService::Career().activeCareerId));
}

/// The next write of the auto-save finds its disk full.
void FillTheDiskForTheAutoSave() {
    std::filesystem::create_symlink("/dev/full", AutoSaveBeingWritten());
}

/// Lets the auto-save written in the background end, and the game take its outcome.
void FinishTheAutoSave(ScreenDriver& screen) {
    screen.RunFrames(1);
    GameSaveService::AwaitBackgroundWrite();
    screen.RunFrames(1);
}

TEST_F(OpeningDay, TheGameIsWatchedAndItsArticleWaitsInTheLobby) {
    StartNewGame();
    StartTheFirstGame(*screen);
    screen->RunSeconds(30.0f, 0.1f);
    ASSERT_EQ(ui::ActiveScene(), scene::kGame);
    EXPECT_FALSE(screen->Find("GameResultOverlay")) << "the second press skipped the game";
    EXPECT_TRUE(screen->Shows("km/h"));
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1920, 1080)}) {
        screen->Resize(width, height);
        ExpectLooksRight(fmt::format("match_{}", height));
    }

    // Half a match cannot be saved, so closing the window offers no save.
    platform::RequestClose();
    screen->RunFrames(2);
    EXPECT_TRUE(screen->Find("ExitWithoutSaveButton"));
    EXPECT_FALSE(screen->Find("SaveAndExitButton"));
    screen->Click("취소");
    EXPECT_FALSE(platform::QuitRequested());

    screen->Click("경기 스킵");
    const std::string mvp = screen->Find("SummaryLine").Text();
    screen->Click("확인");
    screen->RunFrames(2);
    ASSERT_EQ(ui::ActiveScene(), scene::kLobby);
    EXPECT_TRUE(screen->Shows("2026.03.27 (금) 22:00"));
    ExpectLooksRight("home_after_the_game");

    screen->Click("22:00");
    ExpectLooksRight("news_after_the_game");
    EXPECT_TRUE(screen->Shows(mvp));
}

// The auto-save after the game fails while its result card is up, where no notice can be shown: the
// player is told in the lobby, and until he has closed the notice it is not taken as seen.
TEST_F(OpeningDay, AnAutoSaveThatFailsAfterTheGameIsToldInTheLobby) {
    StartNewGame();
    StartTheFirstGame(*screen);
    ASSERT_EQ(ui::ActiveScene(), scene::kGame);
    screen->AllowError("저장 실패");
    FillTheDiskForTheAutoSave();
    screen->RunSeconds(broadcast::kSkipSettleSeconds);
    screen->Click("경기 스킵");
    FinishTheAutoSave(*screen);
    ASSERT_TRUE(screen->Find("GameResultOverlay"));
    EXPECT_FALSE(Files::IsFile(AutoSaveBeingWritten()));

    screen->Click("확인");
    screen->RunFrames(2);
    ASSERT_EQ(ui::ActiveScene(), scene::kLobby);
    const char* const kNotice = "저장하지 못했습니다. 저장 공간이 부족합니다.";
    ASSERT_TRUE(screen->Shows(kNotice));
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1920, 1080)}) {
        screen->Resize(width, height);
        ExpectLooksRight(fmt::format("home_autosave_failed_{}", height));
    }

    // A page that opens over it closes it unseen, and it comes back.
    FreshLobbyRuntime::ShowHome();
    screen->RunFrames(1);
    EXPECT_TRUE(screen->Shows(kNotice));

    // Seen once, it is not told again, but the next failure is.
    screen->Click("Ok");
    EXPECT_FALSE(screen->Shows(kNotice));
    FillTheDiskForTheAutoSave();
    GameSaveService::Career().lastAutoSaveTeamGames = -1;
    GameSaveService::NotifyGameStateChanged();
    FinishTheAutoSave(*screen);
    EXPECT_TRUE(screen->Shows(kNotice));
}

}  // namespace
