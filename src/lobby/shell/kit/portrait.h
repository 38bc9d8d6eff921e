#pragma once

#include <string_view>

#include "core/color.h"
#include "data/records/player_data.h"
#include "ui/node.h"

namespace FreshLobbyRuntime {

/// A disc with the first character of a person's name, at the left edge of its parent.
ui::Node Portrait(ui::Node parent, std::string_view personName, Color fill, float left,
                  float diameter);

/// The same in the colour of the player's club.
ui::Node Portrait(ui::Node parent, const PlayerData& player, float left, float diameter);

}  // namespace FreshLobbyRuntime
