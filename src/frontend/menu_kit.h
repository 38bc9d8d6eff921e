#pragma once

#include <string_view>

#include "core/color.h"
#include "ui/node.h"
#include "ui/text_field.h"

/// The look of the screens between the title and the lobby.
namespace menu {

/// The smallest size a text shrinks to: 9 pixels in a 1280 x 720 window, below which a Hangul
/// syllable no longer reads.
inline constexpr float kSmallestText = 13.5f;

inline constexpr Color kDimFill = Color::Bytes(4, 10, 8, 184);
inline constexpr Color kCardFill = Color::Bytes(18, 43, 36);
inline constexpr Color kCardBorder = Color::Bytes(83, 124, 101, 115);
inline constexpr Color kFieldFill = Color::Bytes(11, 31, 25);
inline constexpr Color kFrameFill = Color::Bytes(8, 25, 20, 210);
inline constexpr Color kInk = Color::Bytes(236, 246, 240);
inline constexpr Color kMuted = Color::Bytes(140, 163, 152);
inline constexpr Color kAccent = Color::Bytes(74, 227, 142);
inline constexpr Color kGood = Color::Bytes(61, 219, 133);
inline constexpr Color kSelectedFill = Color::Bytes(61, 219, 133, 41);
inline constexpr Color kConfirmInk = Color::Bytes(8, 18, 14);
inline constexpr Color kPlaceholder = Color::Bytes(115, 142, 128, 150);
inline constexpr Color kDangerInk = Color::Bytes(232, 110, 104);

struct ButtonLook {
    Color fill;
    Color ink;
    Color border = kClear;
};

inline constexpr ButtonLook kConfirm{kGood, kConfirmInk};
inline constexpr ButtonLook kPlain{kFieldFill, kInk, kCardBorder};
inline constexpr ButtonLook kBack{kFieldFill, kMuted, kCardBorder};
inline constexpr ButtonLook kSelected{kSelectedFill, kAccent, kGood};

/// A scene's canvas over the ballpark at night, darkened by `shade` from 0 to 1.
ui::Node BallparkCanvas(std::string_view name, float shade);

/// Dims all behind it and keeps the pointer from it.
ui::Node Overlay(ui::Node canvas, std::string_view name);
/// A rounded, outlined box.
ui::Node Frame(ui::Node parent, std::string_view name, Color fill = kFrameFill);
/// The raised box of an overlay.
ui::Node Card(ui::Node parent, std::string_view name = "Card");

/// A fixed text, translated.
ui::Node Label(ui::Node parent, std::string_view name, std::string_view text,
               const ui::TextStyle& style);
/// A text from a player or a file: drawn as it stands, and shortened to fit.
ui::Node Literal(ui::Node parent, std::string_view name, std::string_view text,
                 const ui::TextStyle& style);
/// A card's title with a line under it, `margin` in from its top left corner.
void Heading(ui::Node card, std::string_view title, std::string_view subtitle, float margin);

ui::Node Button(ui::Node parent, std::string_view name, std::string_view label, ButtonLook look,
                ui::Action action);
/// Recolours a button and its child "Label".
void Restyle(ui::Node button, ButtonLook look);

struct Input {
    std::string_view placeholder;
    int limit = 0;
    bool numeric = false;  ///< Takes only integers, and centres them.
};

ui::TextField InputField(ui::Node parent, std::string_view name, const Input& input);

}  // namespace menu
