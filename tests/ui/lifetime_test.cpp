/*
 * Checks what becomes of nodes, their attached state and their routines once the nodes are
 * destroyed or the scene changes. The tests keep handles past the end of a node and look at what
 * those handles still answer. Frames matter throughout, since a destroyed node keeps its memory
 * until the frame is over. Farewell, attached to a node, makes the end of that node's state
 * visible, and the two routines show when running stops.
 */
#include <gmock/gmock.h>

#include <memory>
#include <vector>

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

// The count goes up after the wait, so it tells how often the routine was resumed, not that it was
// started. The loop has no exit: it ends only when the routine itself is destroyed.
Routine CountFrames(int* frames) {
    for (;;) {
        co_await NextFrame();
        ++*frames;
    }
}

// Run on the very node it is given, this routine destroys its own owner. Nothing resumes it from
// the second wait, so wentOn stays false.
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

TEST_F(LifetimeTest, APageBuiltAnewMovesIntoTheMemoryOfThePageBefore) {
    const auto build = [&] {
        std::vector<Node> nodes;
        for (const char* name : {"Row", "Cell", "Label"}) {
            nodes.push_back(page.AddText(name, "한 줄의 글, 길게 적은 이름"));
        }
        return nodes;
    };
    const auto memoryOf = [](const std::vector<Node>& nodes) {
        std::vector<const void*> memory;
        for (const Node node : nodes) memory.push_back(node.Data());
        return memory;
    };
    const std::vector<Node> first = build();
    page.DestroyChildren();
    const std::vector<Node> second = build();  // The first page lives on to the end of the frame.
    for (const void* node : memoryOf(second)) {
        EXPECT_THAT(memoryOf(first), testing::Not(testing::Contains(node)));
    }
    // Noted while the second page still stands, because its handles are stale once the frame has
    // ended.
    const std::vector<const void*> secondMemory = memoryOf(second);
    // Memory of every size that the rest of the game frees meanwhile comes first in line.
    std::vector<std::unique_ptr<char[]>> elsewhere;
    for (std::size_t size = 16; size <= 1024; size += 8) {
        for (int copy = 0; copy < 8; ++copy) elsewhere.push_back(std::make_unique<char[]>(size));
    }
    page.DestroyChildren();
    // The end of the frame frees the second page, and the blocks go after it: 127 sizes with 8
    // copies each, 1016 in all. An allocator that hands out the latest freed memory first would
    // give those to the third page.
    screen.RunFrames(1);
    elsewhere.clear();
    const std::vector<Node> third = build();

    EXPECT_THAT(memoryOf(third), testing::UnorderedElementsAreArray(secondMemory));
    for (const Node stale : second) {
        EXPECT_FALSE(stale);
        EXPECT_EQ(stale.Text(), "");
        EXPECT_FALSE(stale.AddPanel("Child", kWhite));
    }
    EXPECT_THAT(page.Children(), ElementsAre(third[0], third[1], third[2]));
    EXPECT_THAT(screen.Texts(), testing::Each("한 줄의 글, 길게 적은 이름"));
}

TEST_F(LifetimeTest, AHandlerMayRebuildItsOwnPageAndStillUseItsState) {
    const Node button = page.AddPanel("Button", kWhite);
    // The handler reads this reference after destroying the button that holds the string. At 37
    // bytes the title outgrows the small-string buffers of the common standard libraries, so its
    // separate memory has to survive too.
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
    // Two frames shown, two hidden and the one in which the card is destroyed: routines run on
    // while hidden, updates do not.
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
