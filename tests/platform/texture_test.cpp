/*
 * Checks that a picture written as PNG reads back unchanged and is premultiplied for drawing.
 */
#include "platform/texture.h"

#include <gmock/gmock.h>

#include "core/files.h"

namespace {

TEST(Texture, APictureSurvivesAFileAndIsPremultipliedForDrawing) {
    const platform::Bitmap bitmap{1, 2, {255, 100, 0, 128, 9, 8, 7, 255}};
    const Files::Path file = Files::DataFolder() / "picture.png";
    ASSERT_TRUE(platform::WritePng(bitmap, file));
    const std::string bytes = *Files::Read(file);

    const platform::Texture texture(platform::DecodeBitmap(bytes).value());
    // At alpha 128, 255 becomes 128 and 100 becomes 100 × 128 / 255 = 50; the opaque pixel keeps
    // its values.
    EXPECT_THAT(std::vector(texture.Premultiplied(), texture.Premultiplied() + 8),
                testing::ElementsAre(128, 50, 0, 128, 9, 8, 7, 255));
    // A file cut short gives no picture.
    EXPECT_FALSE(platform::DecodeBitmap(bytes.substr(0, 30)));
    EXPECT_FALSE(platform::DecodeBitmap(""));
}

}  // namespace
