/*
 * Tests the screen driver itself: that it fails a test when it should, and that Problems names the
 * right faults and no others. Expected failures are caught by gtest's own macros. The pages mix
 * faulty texts with sound ones, so a check that reports too much fails as surely as one that
 * reports too little.
 */
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "core/log.h"
#include "tests/ui/support/screen_test.h"

namespace {

using testing::HasSubstr;
using ScreenDriverTest = ScreenTest;

TEST_F(ScreenDriverTest, FailsOnMissingOrCoveredTargetsAndOnLoggedErrors) {
    // If the click got through the veil, the handler's FAIL would add a failure of its own, and
    // the macro below accepts exactly one.
    page.AddPanel("Button", kWhite).OnClick([] { FAIL(); }).AddText("Label", "저장");
    page.AddPanel("Veil", kClear);
    EXPECT_NONFATAL_FAILURE(screen.Click("저장"), "Page/Veil");
    EXPECT_NONFATAL_FAILURE(screen.Click("취소"), "not on the screen");
    EXPECT_NONFATAL_FAILURE(screen.RunUntil([] { return false; }, 1), "Still waiting");
    EXPECT_NONFATAL_FAILURE(Log::Error("[Test] Expected"), "Expected");
}

TEST_F(ScreenDriverTest, ReportsWhatAPlayerWouldSeeAsBroken) {
    page.Column({.stretch = false});
    page.AddText("Fine", "좋음 ★ → ▲");
    page.AddText("Dotted", "가나다라마").Size(40, 20).Ellipsis();
    page.AddText("Cut", "가나다라마").Size(40, 20).OnOverflow(ui::Overflow::Cut);
    page.AddText("Wide", "가나다라마").Size(40, 20);
    page.AddText("Emoji", "😀");
    page.AddImage("Logo", ui::LoadPicture("Logos/none"));
    // Faults of texts come first, in the order the texts are visited, and missing pictures last.
    // Fine and Dotted must not appear.
    EXPECT_THAT(screen.Problems(),
                testing::ElementsAre(HasSubstr("Cut is cut off"), HasSubstr("Wide spills"),
                                     HasSubstr("no glyph for 😀"), HasSubstr("Logos/none")));
}

TEST_F(ScreenDriverTest, ReportsTextsTooSmallToReadOrLyingOnEachOther) {
    const ui::Node card = page.AddPanel("Card", kBlack).Pin(ui::kTop, {0, -40}, {400, 200});
    card.AddText("Tiny", "작은 글씨", {.size = 11}).Pin(ui::kTop, {0, -10}, {200, 20});
    card.AddText("Score", "3 : 2").Pin(ui::kCenter, {}, {200, 30});
    card.AddText("Final", "경기 종료").Pin(ui::kCenter, {10, 0}, {200, 30});
    card.AddText("Apart", "관중 12,000명").Pin(ui::kBottom, {0, 10}, {200, 30});
    // A badge that lets the pointer through, drawn over a name, hides it as a label would.
    card.AddText("Number", "11").Pin(ui::kBottomLeft, {10, 10}, {30, 30});
    // Since the pointer passes through the badge, the node found at the overlap is one that holds
    // both number and badge, so the two count as meeting.
    card.AddPanel("Badge", kWhite)
        .Pin(ui::kBottomLeft, {20, 10}, {40, 30})
        .Hittable(false)
        .AddText("Name", "홀", {.align = ui::kRight});
    // A dialog lies over the page's texts without its own reading on top of them.
    page.AddPanel("Backing", kBlack)
        .Pin(ui::kBottom, {0, 40}, {400, 100})
        .AddText("Under", "아래 글씨");
    page.AddPanel("Dialog", kWhite)
        .Pin(ui::kBottom, {0, 40}, {400, 100})
        .AddText("Over", "위 글씨");
    const auto problems = testing::ElementsAre(HasSubstr("Tiny is too small to read at 1280 x 720"),
                                               HasSubstr("Score lies on Page/Card/Final"),
                                               HasSubstr("Number is hidden under Page/Card/Badge"));
    EXPECT_THAT(screen.Problems(), problems);

    // Sizes are judged as the smallest window we support would show them, in any window.
    screen.Resize(1920, 1080);
    EXPECT_THAT(screen.Problems(), problems);
    // With the limit at 8 pixels Tiny passes, which leaves the overlap and the hidden number.
    EXPECT_THAT(screen.Problems({.smallestPixels = 8.0f}), testing::SizeIs(2));
}

}  // namespace
