#include <gmock/gmock.h>

#include "tests/ui/support/screen_test.h"
#include "ui/frame.h"

namespace {

using ui::FitOf;
using ui::Node;

class TextTest : public ScreenTest {
protected:
    /// At this size a Hangul syllable is 18.4 wide.
    Node Label(std::string_view text, float width, float height) {
        return page.DestroyChildren()
            .AddText("Label", text, {.size = 20})
            .Anchor(ui::kCenter)
            .Size(width, height);
    }

    static std::size_t GlyphsDrawn() { return ui::Paint().vertices.size() / 4; }

    /// White letters on black, `size` pixels high, starting `shift` pixels right of a pixel edge:
    /// which columns have ink, as '#' and '.', from the first with ink to the last.
    std::string InkColumns(std::string_view text, float size, float shift) {
        page.DestroyChildren().AddPanel("Night", kBlack);
        page.AddText("Label", text, {.size = size, .bold = true})
            .Pin(ui::kBottomLeft, {10.0f + shift, 10.0f}, {400, 3 * size});
        const platform::Bitmap shot = screen.Capture();
        std::string columns;
        for (int x = 0; x < 420; ++x) {
            bool ink = false;
            for (int y = shot.height - 15 - static_cast<int>(3 * size); y < shot.height; ++y)
                ink = ink || shot.rgba[4 * (y * shot.width + x)] > 40;
            columns += ink ? '#' : '.';
        }
        return columns.substr(columns.find('#'), columns.rfind('#') - columns.find('#') + 1);
    }
};

TEST_F(TextTest, OnlyRealTagsAreTakenOutOfTheText) {
    const std::pair<std::string, std::string> cases[] = {
        {"울브스 <size=68%><color=#8FE1BD>(MY)</color></size>", "울브스 (MY)"},
        {"1 < 2 > 0 <", "1 < 2 > 0 <"},
        {"<color=초록>가<size=0>나<size=9999999999>", "<color=초록>가<size=0>나<size=9999999999>"},
        {"</color>가<color=#FFF>", "가"},
        {"<color=#FFF>" + ui::Escape("</color><size=900>감독") + "</color>",
         "</color><size=900>감독"},
    };
    for (const auto& [source, shown] : cases) EXPECT_EQ(Label(source, 100, 30).PlainText(), shown);
    EXPECT_EQ(Label("<size=9>가", 100, 30).Markup(false).PlainText(), "<size=9>가");
    EXPECT_FLOAT_EQ(Label("<size=50%>가</size>가<size=40>가", 100, 30).NeededWidth(), 3.5f * 18.4f);
}

TEST_F(TextTest, WrapsAtSpacesAndInsideAWordOnlyWhenItMust) {
    EXPECT_EQ(FitOf(Label("가나다 라마바 사아자", 100, 200).Wrap()).lines, 3);
    EXPECT_EQ(FitOf(Label("가나다라마바사아자차", 100, 200).Wrap()).lines, 2);
    EXPECT_EQ(FitOf(Label("가\n\n나", 100, 200)).lines, 3);
    EXPECT_EQ(FitOf(Label("가나", 0, 200).Wrap()).lines, 2);
}

TEST_F(TextTest, OverflowIsSpilledCutOrEndedWithAnEllipsis) {
    const Node label = Label("가나다라마바사", 80, 30);
    EXPECT_TRUE(FitOf(label).spills);
    EXPECT_EQ(GlyphsDrawn(), 7u);
    label.OnOverflow(ui::Overflow::Cut);
    EXPECT_EQ(GlyphsDrawn(), 4u);
    label.Ellipsis();
    EXPECT_TRUE(FitOf(label).ellipsis && !FitOf(label).spills);

    const Node body = Label("가나다 라마바 사아자 차카타", 100, 200).Wrap().Ellipsis().MaxLines(2);
    EXPECT_EQ(GlyphsDrawn(), 7u);
    body.Height(5);
    EXPECT_EQ(GlyphsDrawn(), 4u) << "the first line stays however low the box is";
}

TEST_F(TextTest, AutoSizeTakesTheLargestSizeThatFits) {
    EXPECT_EQ(FitOf(Label("가나다라마", 200, 30).AutoSize(9, 20)).fontSize, 20);
    EXPECT_EQ(FitOf(Label("가나다라마", 70, 30).AutoSize(9, 20)).fontSize, 15);
    EXPECT_EQ(FitOf(Label("가나다라마", 200, 12).AutoSize(9, 20)).fontSize, 12);
    EXPECT_EQ(FitOf(Label("가나다라마", 10, 30).AutoSize(9, 20)).fontSize, 9);
}

TEST_F(TextTest, RevealingCharactersDoesNotMoveThem) {
    const Node label =
        Label("가<color=#F00>나</color>다라", 200, 30).Align(ui::kCenter).LetterSpacing(10);
    EXPECT_FLOAT_EQ(label.NeededWidth(), 4 * 20.4f);
    const Vec2 first = ui::Paint().vertices[0].position;
    label.VisibleCharacters(2);
    EXPECT_EQ(GlyphsDrawn(), 2u);
    EXPECT_EQ(ui::Paint().vertices[0].position, first);
}

TEST_F(TextTest, SmallWordsKeepTheirShapeAndTheirSpacesWhereverTheyLie) {
    for (const float size : {8.0f, 9.0f, 10.0f, 11.0f, 13.0f}) {
        const std::string era = InkColumns("ERA", size, 0.0f);
        for (const float shift : {0.25f, 0.5f, 0.75f}) {
            SCOPED_TRACE(testing::Message() << size << " pixels, " << shift << " to the right");
            EXPECT_EQ(InkColumns("ERA", size, shift), era) << "no letter splits off";
            const std::string both = InkColumns("NEXT MATCH", size, shift);
            const std::string next = InkColumns("NEXT", size, shift);
            EXPECT_EQ(both.substr(0, next.size()), next);
            EXPECT_EQ(both.substr(next.size(), 2), "..") << "the space stays: " << both;
        }
    }
}

TEST_F(TextTest, ALongLineOfSmallWordsEndsWhereItWasMeasuredToEnd) {
    for (const char* text : {"E RA E RA E RA E RA E RA E RA", "1 2 3 4 5 6 7 8 9 1 2 3 4 5 6 7 8 9",
                             "가 나 다 라 마 바 사 아 자 차 카 타"}) {
        for (const float size : {8.0f, 9.0f, 9.5f, 11.0f, 13.0f}) {
            for (const float shift : {0.0f, 0.5f}) {
                SCOPED_TRACE(testing::Message() << text << ", " << size << " pixels, " << shift);
                page.DestroyChildren().AddPanel("Night", kBlack);
                page.AddText("Label", text, {.size = size, .bold = true, .align = ui::kRight})
                    .Pin(ui::kBottomLeft, {10.0f + shift, 10.0f}, {400, 3 * size});
                const platform::Bitmap shot = screen.Capture();
                int lastInk = 0;
                for (int x = 0; x < shot.width; ++x) {
                    for (int y = shot.height - 15 - static_cast<int>(3 * size); y < shot.height;
                         ++y)
                        if (shot.rgba[4 * (y * shot.width + x)] > 40) lastInk = x;
                }
                // A word may be pushed on by a pixel to keep its space, and its letters round.
                EXPECT_LT(static_cast<float>(lastInk + 1) - (410.0f + shift), 2.0f);
            }
        }
    }
}

TEST_F(TextTest, AfterAResetTextIsDrawnFromTheSamePlacesOnTheGlyphSheet) {
    const auto texels = [this](std::string_view text) {
        Label(text, 300, 40);
        std::vector<Vec2> drawn;
        for (const platform::Vertex& vertex : ui::Paint().vertices) drawn.push_back(vertex.texel);
        return drawn;
    };
    const auto reset = [this] {
        ui::Reset();
        page = ui::AddCanvas("Page", {.reference = kWindow});
    };
    const std::vector<Vec2> alone = texels("감독 울브스");
    reset();
    texels("타자 투수 전술");
    EXPECT_NE(texels("감독 울브스"), alone);  // its glyphs went on the sheet after the others'
    reset();
    EXPECT_EQ(texels("감독 울브스"), alone);
}

}  // namespace
