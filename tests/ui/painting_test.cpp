/*
 * Paints small pages and checks the outcome, either by reading single pixels from a capture or by
 * asking the draw list for its revision, vertices and glyph sheet. Squares of 100 stand side by
 * side along the bottom edge, so an expected colour can be worked out from x and y alone. The last
 * test fills one large page with many kinds of content by way of SampleCard, then has the screen
 * driver look for faults at three window sizes.
 */
#include <gmock/gmock.h>

#include <array>

#include "core/text.h"
#include "tests/ui/support/screen_test.h"
#include "ui/frame.h"
#include "ui/scroll_view.h"
#include "ui/sketch.h"
#include "ui/text_field.h"

namespace {

using ui::Node;
using PaintingTest = ScreenTest;

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};

/// Red, green and blue to the nearest tenth, as three digits: 900 is red.
int Shade(const platform::Bitmap& shot, int x, int y) {
    // The bitmap holds its top row first while y counts up from the bottom, hence the flip. Each
    // pixel takes four bytes.
    const std::uint8_t* pixel = &shot.rgba[4 * ((shot.height - 1 - y) * shot.width + x)];
    // Dividing by 26 turns 255 into 9 and 0 into 0, so no channel can carry into the next digit.
    return pixel[0] / 26 * 100 + pixel[1] / 26 * 10 + pixel[2] / 26;
}

Node Square(Node parent, float x, Color color) {
    return parent.AddPanel("Square", color).Pin(ui::kBottomLeft, {x, 0}, {100, 100});
}

TEST_F(PaintingTest, BoxesBlendClipRoundAndFill) {
    Square(page, 0, kBlue).Opacity(0.5f);
    Square(page, 100, kBlue).Clip().AddPanel("Tall", kRed).Inset(50, 0, 0, -100);
    Square(page, 200, kRed).Rounded(40).Outline(kBlue, 2);
    Square(page, 300, kRed).Filled(0.25f, ui::FillFrom::Right);
    Square(page, 400, kRed).Circle().Filled(0.25f, ui::FillFrom::BottomClockwise);
    const platform::Bitmap shot = screen.Capture();

    // Blue at half opacity is about 127, and 127 / 26 gives 4. The clipped child starts 50 in, so
    // x = 149 is still blue and 150 is red, with nothing left at y = 100. A quarter filled from
    // the right begins at 375; clockwise from the bottom, it takes the lower left of the circle.
    const std::array<int, 3> expected[] = {
        {50, 50, 4},   {149, 99, 9}, {150, 99, 900}, {150, 100, 0},  {202, 2, 0},  {250, 1, 9},
        {250, 2, 900}, {374, 50, 0}, {375, 50, 900}, {430, 30, 900}, {430, 70, 0}, {470, 30, 0}};
    for (const auto& [x, y, shade] : expected)
        EXPECT_EQ(Shade(shot, x, y), shade) << x << ", " << y;
}

TEST_F(PaintingTest, PicturesStandUprightSliceAndFollowNewPixels) {
    const ui::Picture flag =
        ui::MakePicture(32, 16, [](int, int y) { return y < 4 ? kRed : kBlue; });
    Square(page, 0, kWhite).Image(flag).KeepAspect();
    Square(page, 100, kWhite).Image(flag).Sliced(6, 6);
    const platform::Bitmap shot = screen.Capture();
    // Kept at 2:1, the flag is 100 by 50 and spans y = 25 to 75, with its red quarter at the
    // bottom: row 0 of a picture is its lowest.
    EXPECT_EQ(Shade(shot, 50, 20), 0);
    EXPECT_EQ(Shade(shot, 50, 30), 900);
    EXPECT_EQ(Shade(shot, 50, 70), 9);
    // Stretched whole, the red quarter would reach up to 25 and cover y = 8 as well. Slicing keeps
    // the edge from growing with the square.
    EXPECT_EQ(Shade(shot, 150, 2), 900);
    EXPECT_EQ(Shade(shot, 150, 8), 9);

    // The square holds the same picture, so the new pixels show without another call to Image.
    flag->Replace({2, 1, {0, 255, 0, 255, 0, 255, 0, 255}});
    EXPECT_EQ(Shade(screen.Capture(), 50, 50), 90);
}

TEST_F(PaintingTest, AnUnchangedPageIsNotPaintedAgain) {
    const Node label = page.AddText("Clock", "08:00");
    // Each setter repeats what the label already has. MoveTo runs a frame and with it this update,
    // which must not raise the revision.
    label.OnUpdate([label] { label.Text("08:00").Tint(kWhite).Anchor(0, 0, 1, 1).Visible(true); });
    const std::uint64_t painted = ui::Paint().revision;
    screen.MoveTo({10, 10});
    EXPECT_EQ(ui::Paint().revision, painted);
    label.Tint(kRed);
    EXPECT_NE(ui::Paint().revision, painted);
}

TEST_F(PaintingTest, TextOutlastsAFullGlyphAtlas) {
    const Node label = page.AddText("Label", "", {.size = 300});
    const int sheet = ui::Paint().glyphs.Sheet();
    // Three new syllables a pass fill the atlas until its sheet changes. The body paints before
    // the condition compares, so the pass that changes the sheet is checked too: 3 glyphs of 4
    // vertices, 12 in all.
    for (char32_t first = U'가'; ui::Paint().glyphs.Sheet() == sheet; first += 3) {
        label.Text(EncodeUtf8(std::u32string{first, first + 1, first + 2}));
        ASSERT_EQ(ui::Paint().vertices.size(), 3u * 4u);
    }
}

constexpr Color kAccent = Color::Hex(0x4AE38E);

// Returns the body rather than the card, so whatever a caller chains on leaves the title and the
// frame alone.
Node SampleCard(Node grid, std::string_view title) {
    const Node card = grid.AddPanel("Card", Color::Hex(0x14261F))
                          .Rounded(14)
                          .Outline(Color::Hex(0x2F4A3E))
                          .Shadow(kBlack.WithAlpha(0.5f));
    card.AddText("Title", title, {.size = 24, .bold = true}).TopStrip(14, 38, 24);
    return card.AddGroup("Body").Inset(24, 24, 24, 64);
}

void DrawRadar(ui::Sketch& sketch) {
    const Vec2 center = sketch.Area().Center();
    const auto points = [&](std::array<float, 5> radii) {
        std::array<Vec2, 5> corners;
        for (int axis = 0; axis < 5; ++axis) {
            // Axis 0 points straight up and the others follow clockwise at 18, -54, -126 and -198
            // degrees. A radius of 80 on axis 1 lands about 76 right of the centre and 25 above
            // it.
            const float angle = static_cast<float>(90 - 72 * axis) * kRadiansPerDegree;
            corners[axis] = center + Vec2{std::cos(angle), std::sin(angle)} * radii[axis];
        }
        return corners;
    };
    for (const float ring : {50.0f, 100.0f, 150.0f})
        sketch.Loop(points({ring, ring, ring, ring, ring}), kWhite.WithAlpha(0.25f), 1.25f);
    sketch.Fan(center, points({90, 130, 70, 120, 60}), kWhite.WithAlpha(0.3f));
    sketch.Fan(center, points({140, 80, 120, 60, 110}), kAccent.WithAlpha(0.3f));
    sketch.Loop(points({140, 80, 120, 60, 110}), kAccent, 2.5f);
}

TEST_F(PaintingTest, SamplePageHasNoFaultsAtAnyWindowSize) {
    const Node grid = page.AddPanel("Sample", Color::Hex(0x0A120F));
    grid.Grid({.size = {0, 420}, .spacing = {20, 20}, .columns = 3, .padding = ui::Edges::All(20)});

    const Node texts = SampleCard(grid, "글자").Column({.spacing = 6});
    for (const float size : {12.0f, 13.0f, 15.0f, 20.0f})
        texts.AddText("Line", "서울 울브스 3위 (10승 5패 1무) .312 Pennantry", {.size = size});
    texts.AddText("Tags", "울브스 <size=68%><color=#8FE1BD>(MY)</color></size> 72 → 65",
                  {.size = 28, .bold = true});
    // Too long for two lines on purpose: a text that ends in an ellipsis is no fault unless the
    // checks ask for ellipses to count.
    texts
        .AddText("Body",
                 "선발 투수가 7이닝 동안 삼진 아홉 개를 잡으며 무실점으로 막았고, 타선은 8회에 넉 "
                 "점을 뽑아 승부를 갈랐다. 감독은 경기 뒤 수비를 칭찬했다.")
        .Wrap()
        .MaxLines(2)
        .Ellipsis();
    texts.AddText("Call", "홈런!", {.size = 44, .bold = true, .align = ui::kCenter})
        .Outline(kRed, 2)
        .Rotate(8);

    ui::MakeScrollView(SampleCard(grid, "긴 목록"))
        .Rows(500, 44, 4,
              [](Node row, int index) {
                  const Node box = row.AddPanel("Box", Color::Hex(0x1B3329))
                                       .Inset(0, 0, 12, 0)
                                       .Rounded(6)
                                       .HoverTint(Color::Hex(0x208654));
                  box.AddImage("Logo", ui::LoadPicture(fmt::format("Logos/{}", index % 10 + 1)))
                      .Pin(ui::kLeft, {8, 0}, {32, 32})
                      .KeepAspect();
                  box.AddText("Name", fmt::format("{}번 김민수", index + 1)).Inset(52, 0, 0, 0);
              })
        .Offset({0, 70});

    SampleCard(grid, "도형").Draw(DrawRadar);

    const Node dots = SampleCard(grid, "채우기").Grid({.size = {56, 56}, .spacing = {14, 14}});
    for (const ui::FillFrom from :
         {ui::FillFrom::Left, ui::FillFrom::Bottom, ui::FillFrom::TopClockwise}) {
        for (int sixth = 1; sixth <= 6; ++sixth) {
            dots.AddPanel("Dot", Color::Hex(0x60706C))
                .Circle()
                .AddPanel("Fill", kAccent)
                .Circle()
                .Filled(static_cast<float>(sixth) / 6, from);
        }
    }
    for (const float degrees : {5.0f, 45.0f})
        dots.AddPanel("Base", kWhite).Rotate(degrees).Scale(0.6f);

    const Node form = SampleCard(grid, "입력").Column({.spacing = 12});
    for (const char* name : {"Manager", "Search"}) {
        ui::MakeTextField(form.AddPanel(name, kBlack).Height(44).Rounded(8).Outline(kAccent),
                          {.placeholder = "선수 검색"});
    }
    // The driver leaves the last syllable in composition, so the screenshots show a field in the
    // middle of typing, with the placeholder in the other one.
    screen.Fill("Manager", "김 감독");
    SampleCard(grid, "그림").Image(ui::LoadPicture("Logos/3")).KeepAspect();

    for (const int height : {720, 900, 1440}) {
        // Multiplying first keeps the whole-number division exact: 720 gives 1280, 900 gives 1600
        // and 1440 gives 2560.
        screen.Resize(height * 16 / 9, height);
        screen.Screenshot(fmt::format("toolkit/sample_{}", height));
        EXPECT_THAT(screen.Problems(), testing::IsEmpty());
    }
}

}  // namespace
