#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>

#include "core/color.h"
#include "lobby/shell/kit/palette.h"
#include "ui/node.h"
#include "ui/scroll_view.h"

// What the tables of the coaches section are made of.
namespace FreshLobbyRuntime {

inline constexpr Color kCoachEdge = Color::Bytes(76, 116, 96, 90);
/// The fill of a button that leads back or takes away.
inline constexpr Color kCoachQuietButton = Color::Bytes(30, 50, 46, 245);

/// A column, in shares of a row's width; its header and its cells are placed alike.
struct CoachColumn {
    std::string_view label;
    float left = 0.0f;
    float right = 0.0f;
    Vec2 align = ui::kLeft;
};

Color CoachRoleColor(std::string_view role);
/// The alternating shades of rows that can be clicked, and of those that cannot.
Color CoachRowShade(int index);
Color QuietCoachRowShade(int index);

/// The strip of column labels under a card's title.
void CoachHeader(ui::Node card, std::string_view name, std::initializer_list<CoachColumn> columns);
/// A scrolling list that fills a card below its header.
ui::ScrollView CoachRows(ui::Node card, std::string_view name, int count, float rowHeight,
                         std::function<void(ui::Node slot, int index)> buildRow);

ui::Node CoachCell(ui::Node row, const CoachColumn& column, std::string_view value, float size,
                   Color color = palette::kInk);
void CoachAbilityDots(ui::Node row, const CoachColumn& column, int ability);

}  // namespace FreshLobbyRuntime
