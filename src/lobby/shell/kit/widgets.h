#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "core/color.h"
#include "lobby/shell/kit/palette.h"
#include "ui/node.h"
#include "ui/text_field.h"

// What every lobby page is made of. A widget fills its parent until the caller places it:
//
//     ui::Node card = Card(page, "Injuries").Anchor(0.0f, 0.5f, 0.5f, 1.0f);
//     SectionTitle(card, "부상자 명단");
//     Text(card, "Empty", "없음", Bold(16, palette::kMuted, ui::kCenter));
//
// A plain panel is `parent.AddPanel(name, colour)`. Widgets translate the texts they are given.
namespace FreshLobbyRuntime {

/// Corner radii of buttons and of list rows.
inline constexpr float kButtonCorner = 11.0f;
inline constexpr float kRowCorner = 6.0f;

/// The smallest size of a lobby text, 9 pixels in a 1280 x 720 window: below that a Hangul
/// syllable no longer reads. The styles below raise smaller sizes to it, and no text shrinks past
/// it.
inline constexpr float kSmallestText = 13.5f;

constexpr ui::TextStyle Bold(float size, Color color = palette::kInk, Vec2 align = ui::kLeft) {
    return {std::max(size, kSmallestText), color, true, align};
}

constexpr ui::TextStyle Plain(float size, Color color = palette::kInk, Vec2 align = ui::kLeft) {
    return {std::max(size, kSmallestText), color, false, align};
}

/// One line, cut off at the end of its box.
ui::Node Text(ui::Node parent, std::string_view name, std::string_view value,
              const ui::TextStyle& style);
/// One line that shrinks to fit, down to `smallest` or `kSmallestText`, whichever is larger, and
/// then ends in an ellipsis.
ui::Node FitText(ui::Node parent, std::string_view name, std::string_view value,
                 const ui::TextStyle& style, float smallest = kSmallestText);
/// Marks up a text in another colour.
std::string Colored(std::string_view text, Color color);
/// A main text followed by a muted remark.
std::string ScoutMutedRich(std::string_view main, std::string_view sub);

/// A page's box. The colour shows only where the surface picture is missing.
ui::Node Card(ui::Node parent, std::string_view name, Color color = palette::kHomeCardGlass);
/// The brighter, opaque box of a pop-up.
ui::Node ModalCard(ui::Node parent, std::string_view name,
                   Color color = Color::Bytes(18, 38, 31, 252));
/// A rounded, outlined box inside a card.
ui::Node Tile(ui::Node parent, std::string_view name, Color fill,
              Color outline = palette::kHomeCardBorder);
/// A darker tile, sunk into its card, for a chart or a table.
ui::Node Well(ui::Node parent, std::string_view name);

/// A dot, badge or marker. It lets the pointer through.
ui::Node Circle(ui::Node parent, std::string_view name, Color color);
/// A black drop shadow, from 0 to 255.
ui::Node AddShadow(ui::Node node, int alpha);
/// Gives a panel a nine-sliced picture from "UI/", if that exists.
ui::Node ApplyLobbySurface(ui::Node panel, std::string_view spriteName, Color tint = kWhite);

/// A card's heading, with its icon if it has one, and a remark at the right.
void SectionTitle(ui::Node card, std::string_view title, std::string_view sub = "");
/// Empty for a title without an icon.
std::string_view SectionTitleIconName(std::string_view title);

/// A filled button with the child "Label".
ui::Node ActionButton(ui::Node parent, std::string_view name, std::string_view label,
                      ui::Action action, Color color = palette::kActionGreen,
                      Color textColor = kWhite, float fontSize = 17.0f);
/// Makes any panel a button that brightens under the pointer.
ui::Node MakeButton(ui::Node panel, ui::Action action);
/// Changes the colour of a button, and with it the colour under the pointer.
ui::Node RecolorButton(ui::Node button, Color color);
/// Makes a text a link.
ui::Node MakeCellButton(ui::Node text, ui::Action action);
/// The link "더보기 >" in a card's top right corner.
ui::Node MoreButton(ui::Node card, ui::Action action);

struct InputLook {
    std::string_view placeholder{};
    float fontSize = kSmallestText;
    Color fill = palette::kSearchBoxFill;
    Color border = palette::kHomeCardBorder;
    float leftPadding = 12.0f;
    int limit = 0;  ///< In characters; 0 for none.
    bool integer = false;
};

/// A text field that lights up while it has the keyboard.
ui::TextField InputField(ui::Node parent, std::string_view name, const InputLook& look = {});

/// A bar filled from 0 to 1.
ui::Node HealthBar(ui::Node parent, float fraction);
/// Five dots, filled from the left: 3.5 is three and a half.
ui::Node AbilityDots(ui::Node parent, float dots);
/// Eight dots that chase each other in real time, around the node's centre.
ui::Node ProgressSpinner(ui::Node parent);

}  // namespace FreshLobbyRuntime
