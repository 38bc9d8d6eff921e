#include <gmock/gmock.h>

#include "tests/ui/support/screen_test.h"
#include "ui/scroll_view.h"
#include "ui/text_field.h"

namespace {

using testing::ElementsAre;
using ui::Node;
using LifetimeTest = ScreenTest;

struct Farewell {
    ui::Action say;
    ~Farewell() { say(); }
};

Routine CountFrames(int* frames) {
    for (;;) {
        co_await NextFrame();
        ++*frames;
    }
}

Routine DestroySoon(Node node, bool* wentOn) {
    co_await NextFrame();
    node.Destroy();
    co_await NextFrame();
    *wentOn = true;
}

TEST_F(LifetimeTest, AStaleHandleNeverReachesTheNodeThatTookItsPlace) {
    const Node old = page.AddText("Old", "옛");
    old.Destroy();
    const Node fresh = page.AddText("Fresh", "새");

    old.Text("바뀜").Visible(false).Lift().PutBack().Focus().Destroy();
    old.Attach<int>(3) += 1;
    EXPECT_FALSE(old.AddPanel("Child", kWhite));
    EXPECT_FALSE(ui::MakeScrollView(old).Offset({0, 9}).Content());
    EXPECT_EQ(ui::MakeTextField(old).Value("값").Value(), "");
    EXPECT_THAT(screen.Texts(), ElementsAre("새"));
    EXPECT_THAT(page.Children(), ElementsAre(fresh));
}

TEST_F(LifetimeTest, AHandlerMayRebuildItsOwnPageAndStillUseItsState) {
    const Node button = page.AddPanel("Button", kWhite);
    std::string& label = button.Attach<std::string>("다시 지은 페이지의 긴 제목");
    bool freed = false;
    button.Attach<Farewell>([&] { freed = true; });
    button.OnClick([&] {
        page.DestroyChildren().AddText("Title", label);
        EXPECT_FALSE(freed);
    });
    screen.Click("Button");
    EXPECT_TRUE(freed);
    EXPECT_THAT(screen.Texts(), ElementsAre("다시 지은 페이지의 긴 제목"));
}

TEST_F(LifetimeTest, UpdatesPauseWhileHiddenAndRoutinesDieWithTheirNode) {
    int updates = 0;
    int frames = 0;
    bool wentOn = false;
    const Node card = page.AddGroup("Card");
    card.AddGroup("Timer").OnUpdate([&] { ++updates; }).Run(CountFrames(&frames));
    screen.RunFrames(2);
    card.Visible(false);
    screen.RunFrames(2);
    card.Run(DestroySoon(card, &wentOn));
    screen.RunFrames(5);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(frames, 5);
    EXPECT_FALSE(wentOn);
}

TEST_F(LifetimeTest, ScenesSwitchAtTheEndOfTheFrameOnceTheOldOneIsGone) {
    std::vector<std::string> steps;
    page.Attach<Farewell>([&] { steps.push_back("left"); });
    const Node curtain = ui::AddCanvas("Curtain", {.order = 10, .outlivesScene = true});
    ui::RegisterScene("Menu", [&] { steps.push_back(ui::AddCanvas("Menu").Name()); });

    ui::HoldScene("Menu");
    screen.RunFrames(3);
    ui::ActivateHeldScene();
    EXPECT_TRUE(page);
    screen.RunFrames();
    EXPECT_THAT(steps, ElementsAre("left", "Menu"));
    EXPECT_THAT(ui::Root().Children(), ElementsAre(ui::Find("Menu"), curtain));

    screen.AllowError("No such scene");
    ui::LoadScene("Nowhere");
    screen.RunFrames();
    EXPECT_EQ(ui::ActiveScene(), "Menu");
}

}  // namespace
