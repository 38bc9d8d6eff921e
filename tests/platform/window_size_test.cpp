/*
 * Checks which texts are read as a window size.
 */
#include <gmock/gmock.h>

#include "platform/window.h"

namespace {

TEST(WindowSize, ReadsWidthTimesHeightAndNothingElse) {
    EXPECT_EQ(platform::ReadWindowSize("1280x720"), Vec2(1280.0f, 720.0f));
    EXPECT_EQ(platform::ReadWindowSize("2560x1440"), Vec2(2560.0f, 1440.0f));
    // Zero, signs, missing or extra parts and sizes far too large all give no size, rather than a
    // corrected one.
    for (const char* text : {"", "1280", "1280x", "x720", "0x720", "1280x-720", "1280x720x1",
                             "1280*720", "big", "99999x720", "2147483647x2147483647"}) {
        EXPECT_EQ(platform::ReadWindowSize(text), std::nullopt) << text;
    }
}

}  // namespace
