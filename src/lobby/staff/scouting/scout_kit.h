#pragma once

#include <string_view>

#include "lobby/shell/kit/palette.h"
#include "ui/node.h"

// What the scout department's pages share.
namespace FreshLobbyRuntime {

inline constexpr Color kScoutGreen = Color::Bytes(97, 230, 145);

/// Puts a node into one of `columns` equal columns of its parent, with a gap to its neighbours.
ui::Node PlaceInBand(ui::Node node, int column, int columns, float bottom = 0.0f, float top = 1.0f);

/// One of three summary cards side by side.
ui::Node ScoutCard(ui::Node band, int column, std::string_view title, std::string_view body);

}  // namespace FreshLobbyRuntime
