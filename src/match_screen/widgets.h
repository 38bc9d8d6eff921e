#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/color.h"
#include "data/records/player_data.h"
#include "ui/node.h"

/// The pieces of the match screen, which is laid out like a television broadcast.
namespace broadcast {

/// From 0xRRGGBB and an alpha of 0 to 255.
constexpr Color Rgb(std::uint32_t rgb, int alpha = 255) {
    return Color::Hex(rgb).WithAlpha(alpha / 255.0f);
}

inline constexpr Color kMint = Rgb(0x4AE38E);
inline constexpr Color kOnMint = Rgb(0x08120E);
inline constexpr Color kSage = Rgb(0x8CA398);

/// A box's places as the screen shows them: "PH-SS" as "대타-SS", "PR" as "대주자".
std::string ShownPlaces(std::string_view places);

/// Shares of the parent, from its bottom left.
struct Box {
    float x0 = 0.0f;
    float y0 = 0.0f;
    float x1 = 1.0f;
    float y1 = 1.0f;
};

constexpr ui::TextStyle Bold(float size, Color color = kWhite, Vec2 align = ui::kLeft) {
    return {size, color, true, align};
}
constexpr ui::TextStyle Plain(float size, Color color = kWhite, Vec2 align = ui::kLeft) {
    return {size, color, false, align};
}

/// The smallest size of the match screen's texts: 9 pixels in a window of 1280 x 720.
inline constexpr float kSmallestTextSize = 12.0f;

ui::Node Panel(ui::Node parent, std::string_view name, Color color, Box box = {});
/// One line, which shrinks to fit its box, but no further than `kSmallestTextSize`.
ui::Node Text(ui::Node parent, std::string_view name, std::string_view value,
              const ui::TextStyle& style, Box box = {});
/// A rounded button whose centred label is its child "T".
ui::Node Button(ui::Node parent, std::string_view name, std::string_view label,
                const ui::TextStyle& style, Color color, Box box, ui::Action click);
/// A disc around a point of the parent.
ui::Node Dot(ui::Node parent, std::string_view name, Color color, Vec2 point, float size);
/// Gives a button its colour, and a lighter one for the pointer.
void Paint(ui::Node button, Color color);

/// Green, amber or red for what is left of a pitcher's strength, 0 to 1.
Color StaminaColor(float ratio);
/// The mascot of "서울 울브스".
std::string ShortTeamName(std::string_view teamName);
/// "38%" for 0.375.
std::string PercentText(float ratio);
/// "김민준  SS".
std::string NameAndPosition(const PlayerRef& player);

/// Shows `prefix` and the player's name in the text, shortened as a broadcaster would when it is
/// too wide for the text's box: first without the given name ("구티에레스 카브레라"), then to the
/// first family name ("구티에레스").
ui::Node ShowName(ui::Node text, std::string_view name, std::string_view prefix = "");

}  // namespace broadcast
