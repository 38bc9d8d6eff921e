#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/color.h"
#include "ui/node.h"

/// The panels that the lobby scene brings along. The lobby removes them as it starts.
namespace legacy {

inline constexpr Color kDotGreen = Color::Bytes(70, 211, 105);
inline constexpr Color kDotYellow = Color::Bytes(240, 210, 80);
inline constexpr Color kDotEmpty = Color::Bytes(25, 25, 25);
inline constexpr float kRowGap = 4.0f;

/// The node's name with its own and its inherited visibility, for the log; "NULL" for none.
std::string ObjInfo(ui::Node target);
/// The names from the canvas down; "NULL" for none.
std::string GetPath(ui::Node target);
const char* FlagText(bool flag);
/// A row's size and first text, for the log.
std::string DescribeRow(ui::Node row);

/// `root` and all below it, depth first, hidden ones included.
std::vector<ui::Node> NodesUnder(ui::Node root);
std::vector<ui::Node> TextsUnder(ui::Node root);

/// Runs `action` in each frame in which the node has become visible.
void OnShown(ui::Node node, ui::Action action);

/// A centred text over part of a row's width. The one called "name" stands out.
ui::Node AddColumnText(ui::Node row, std::string_view name, std::string_view text, float from,
                       float to);

/// Makes a scroll view's content a column that is as high as its rows.
void FitContentHeight(std::string_view logPrefix, ui::Node content, int rowCount, float rowHeight);

/// Five empty dots in a row.
std::vector<ui::Node> AddAbilityDots(ui::Node parent);
/// Fills one dot for each whole of `value`, and part of the next for the rest.
void ShowDots(const std::vector<ui::Node>& dots, float value, Color filled,
              Color empty = kDotEmpty);

}  // namespace legacy
