#pragma once

#include <string_view>

#include "core/color.h"
#include "core/ref.h"
#include "data/records/team_data.h"
#include "ui/node.h"

/// The blue kit of the panels that a scene brings along, and the built-in Korean clubs. The kit is
/// kept whole for the scenes to draw on, so some of its colours and `StyleCard` have no caller yet.
namespace FrontOfficeSceneUI {

inline constexpr Color kBackground = Color::Bytes(5, 9, 15);
inline constexpr Color kSurface = Color::Bytes(14, 22, 34, 242);
inline constexpr Color kSurface2 = Color::Bytes(22, 33, 49, 248);
inline constexpr Color kSurface3 = Color::Bytes(29, 43, 62);
inline constexpr Color kBorder = Color::Bytes(75, 97, 124, 160);
inline constexpr Color kText = Color::Bytes(241, 247, 253);
inline constexpr Color kMuted = Color::Bytes(165, 183, 202);
inline constexpr Color kAccent = Color::Bytes(68, 177, 255);
inline constexpr Color kGreen = Color::Bytes(78, 218, 126);
inline constexpr Color kGold = Color::Bytes(247, 194, 86);

/// The main colour of a built-in club; other ids go round the ten.
Color TeamColor(int teamId);
/// The loaded clubs in id order, or the built-in ones while fewer than ten are loaded.
RefList<TeamData> GetTeams();

ui::Node PrepareCanvas(std::string_view name);
/// A panel over the whole canvas, with the kit's backdrop.
ui::Node CreateRoot(ui::Node canvas, std::string_view name);
ui::Node CreateText(ui::Node parent, std::string_view name, std::string_view value,
                    const ui::TextStyle& style);
ui::Node CreateButton(ui::Node parent, std::string_view name, std::string_view label,
                      ui::Action action, Color color, Color accent);
ui::Node StyleCard(ui::Node card, Color accent);

}  // namespace FrontOfficeSceneUI
