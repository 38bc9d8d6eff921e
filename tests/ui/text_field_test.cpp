#include "ui/text_field.h"

#include <gmock/gmock.h>

#include "platform/device.h"
#include "tests/ui/support/screen_test.h"
#include "ui/input.h"

namespace {

using testing::ElementsAre;
using ui::Key;
using ui::TextField;

class TextFieldTest : public ScreenTest {
protected:
    TextField Field(const ui::TextFieldOptions& options = {}) {
        return ui::MakeTextField(
            page.Column({.stretch = false}).AddPanel("Field", kBlack).Size(200, 40), options);
    }
};

TEST_F(TextFieldTest, HangulIsComposedInPlaceAndCountsAtOnce) {
    std::vector<std::string> changes;
    const TextField field = Field({.placeholder = "이름"}).OnChange([&](const std::string& value) {
        changes.push_back(value);
    });
    EXPECT_THAT(screen.Texts(), ElementsAre("이름"));
    screen.Fill(field, "김한");
    EXPECT_THAT(changes, ElementsAre("기", "김", "김하", "김한"));
    EXPECT_THAT(screen.Texts(), ElementsAre("김한"));
}

TEST_F(TextFieldTest, AnOpenSyllableStaysInItsFieldWhenTheFocusLeaves) {
    const TextField first = Field();
    const TextField second = Field();
    first.Focus();
    screen.Send(platform::TextComposed{"민"});
    screen.Send(platform::KeyPressed{Key::Tab});
    screen.Send(platform::TextTyped{"민"});
    EXPECT_EQ(first.Value(), "민");
    EXPECT_EQ(second.Value(), "");
    screen.Type("민수");
    EXPECT_EQ(second.Value(), "민수");
}

TEST_F(TextFieldTest, LimitAndIntegerModeHoldForTypingAndPasting) {
    const TextField name = Field({.limit = 3});
    screen.Fill(name, "남궁민수");
    EXPECT_EQ(name.Value(), "남궁민");
    platform::SetClipboardText("a\n\xFF나다라");
    screen.Press(Key::SelectAll);
    screen.Press(Key::Paste);
    EXPECT_EQ(name.Value(), "a나다");

    const TextField year = Field({.limit = 4, .integer = true});
    screen.Fill(year, "-1가9-x857");
    EXPECT_EQ(year.Value(), "-198");
}

TEST_F(TextFieldTest, CaretAndSelectionMoveByCharacters) {
    std::string submitted;
    const TextField field = Field().OnSubmit([&](const std::string& value) { submitted = value; });
    screen.Fill(field, "서울 울브스");
    screen.Press(Key::Left);
    screen.Press(Key::Backspace);
    screen.Press(Key::Home, true);
    screen.Press(Key::Cut);
    screen.Press(Key::End);
    screen.Press(Key::Delete);
    screen.Press(Key::Paste);
    EXPECT_EQ(field.Value(), "스서울 울");

    screen.PressAt(field.ToScreen({13, 20}));
    screen.MoveTo(field.ToScreen({42, 20}));
    screen.Release();
    screen.Type("<size=9>");
    screen.Press(Key::Enter);
    EXPECT_EQ(submitted, "<size=9>울 울");
    EXPECT_TRUE(screen.Shows(submitted));
    EXPECT_FALSE(ui::Focused() || ui::AnyKeyWentDown());
}

TEST_F(TextFieldTest, ALongTextSlidesToKeepTheCaretInSight) {
    const TextField field = Field();
    screen.Fill(field, std::string(60, 'W'));
    EXPECT_TRUE(field.ScreenRect().Contains(field.Find("Caret").ScreenRect().Center()));
}

}  // namespace
