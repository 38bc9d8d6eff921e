#include <gmock/gmock.h>

#include "frontend/scene_names.h"
#include "platform/device.h"
#include "tests/app/support/game_journey.h"
#include "ui/scene.h"

namespace {

using OpeningDay = GameJourney;

TEST_F(OpeningDay, TheGameIsWatchedAndItsArticleWaitsInTheLobby) {
    StartNewGame();
    for (const char* press : {"일정 진행", "일정 진행", "경기 시작"}) {
        screen->Click(press);
        screen->RunUntil([&] { return !screen->Find("VacationProgressOverlay"); }, 120.0f, 0.1f);
    }
    screen->RunSeconds(30.0f, 0.1f);
    ASSERT_EQ(ui::ActiveScene(), scene::kGame);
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

}  // namespace
