/*
 * Builds the shared pieces of the menu screens as chains of calls on ui nodes. Card, Button and
 * InputField all start from Frame and then override what differs. Text goes through Label when it
 * is to be translated and through Literal when it must stay as it is. Restyle sets a button's
 * colours both when it is made and later, and finds the text by the child name "Label".
 */
#include "frontend/menu_kit.h"

#include <algorithm>

#include "data/localization.h"
#include "ui/frame.h"
#include "ui/picture.h"
#include "ui/scene.h"

namespace menu {
namespace {

constexpr float kCornerRadius = 10.0f;
constexpr Color kFocusedFieldFill = Color::Bytes(18, 48, 38);

/// Scales the picture until it fills a window of any shape.
void CoverWindow(ui::Node picture) {
    const Vec2 room = picture.Parent().Frame().Size();
    // The larger ratio wins, so the 16:9 picture overflows one side instead of leaving a gap. A
    // 1920 x 1200 window gives max(120, 133.3) and a picture about 2133 x 1200.
    const float scale = std::max(room.x / 16.0f, room.y / 9.0f);
    picture.Pin(ui::kCenter, {}, Vec2{16.0f, 9.0f} * scale);
}

}  // namespace

ui::Node BallparkCanvas(std::string_view name, float shade) {
    const ui::Node canvas = ui::AddCanvas(name);
    const ui::Node art = canvas.AddImage("Background", ui::LoadPicture("UI/title_art"));
    CoverWindow(art);
    art.OnUpdate([art, fittedTo = ui::WindowSize()]() mutable {
        if (std::exchange(fittedTo, ui::WindowSize()) != fittedTo) CoverWindow(art);
    });
    // Added after the picture so that it lies over it; a shade of 0 leaves the art undimmed.
    canvas.AddPanel("Shade", kDimFill.WithAlpha(shade));
    return canvas;
}

ui::Node Overlay(ui::Node canvas, std::string_view name) {
    return canvas.AddPanel(name, kDimFill);
}

ui::Node Frame(ui::Node parent, std::string_view name, Color fill) {
    return parent.AddPanel(name, fill).Rounded(kCornerRadius).Outline(kCardBorder);
}

ui::Node Card(ui::Node parent, std::string_view name) {
    // These calls come after Frame, so the radius of 18 replaces its 10.
    return Frame(parent, name, kCardFill)
        .Rounded(18.0f)
        .Shadow(kBlack.WithAlpha(0.45f), {0.0f, -12.0f}, 36.0f);
}

ui::Node Label(ui::Node parent, std::string_view name, std::string_view text,
               const ui::TextStyle& style) {
    return parent.AddText(name, T(text), style);
}

ui::Node Literal(ui::Node parent, std::string_view name, std::string_view text,
                 const ui::TextStyle& style) {
    // With markup off, a name containing tag characters is drawn as typed.
    return parent.AddText(name, text, style).Markup(false).Ellipsis();
}

void Heading(ui::Node card, std::string_view title, std::string_view subtitle, float margin) {
    // With a margin of 48 the title takes 40 to 92 from the top and the subtitle 94 to 124, so a
    // card's content has to start below that.
    Label(card, "Title", title, {36.0f, kInk, true}).TopStrip(margin - 8.0f, 52.0f, margin);
    Label(card, "Subtitle", subtitle, {18.0f, kMuted}).TopStrip(margin + 46.0f, 30.0f, margin);
}

ui::Node Button(ui::Node parent, std::string_view name, std::string_view label, ButtonLook look,
                ui::Action action) {
    const ui::Node button = Frame(parent, name).OnClick(std::move(action));
    Label(button, "Label", label, {20.0f, look.ink, true, ui::kCenter});
    // Must follow the Label call, because Restyle looks that child up.
    Restyle(button, look);
    return button;
}

void Restyle(ui::Node button, ButtonLook look) {
    // The hover colours are mixed from the fill, so they are computed again with each new look:
    // one 8% towards the ink, the other 15% towards black.
    button.Tint(look.fill)
        .Outline(look.border)
        .HoverTint(Lerp(look.fill, kInk, 0.08f), Lerp(look.fill, kBlack, 0.15f));
    button.Child("Label").Tint(look.ink);
}

ui::TextField InputField(ui::Node parent, std::string_view name, const Input& input) {
    const float inset = input.numeric ? 4.0f : 18.0f;
    const ui::TextField field =
        ui::MakeTextField(Frame(parent, name, kFieldFill),
                          {.style = {20.0f, kInk, false, input.numeric ? ui::kCenter : ui::kLeft},
                           .placeholder = T(input.placeholder),
                           .placeholderColor = kPlaceholder,
                           .limit = input.limit,
                           .integer = input.numeric,
                           .padding = {inset, 0.0f, inset, 0.0f},
                           .caretColor = kAccent});
    // Losing focus restores the same fill and border that Frame gave the field. The handle is
    // captured by value because the callback outlives this function.
    field.OnFocus([field](bool focused) {
        field.Tint(focused ? kFocusedFieldFill : kFieldFill)
            .Outline(focused ? kAccent : kCardBorder);
    });
    return field;
}

}  // namespace menu
