#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "core/log.h"
#include "tests/ui/support/screen_test.h"

namespace {

using testing::HasSubstr;
using ScreenDriverTest = ScreenTest;

TEST_F(ScreenDriverTest, FailsOnMissingOrCoveredTargetsAndOnLoggedErrors) {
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
    EXPECT_THAT(screen.Problems(),
                testing::ElementsAre(HasSubstr("Cut is cut off"), HasSubstr("Wide spills"),
                                     HasSubstr("no glyph for 😀"), HasSubstr("Logos/none")));
}

}  // namespace
