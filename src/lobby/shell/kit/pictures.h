#pragma once

#include <string_view>

#include "core/color.h"
#include "ui/node.h"

namespace FreshLobbyRuntime {

/// The packaged picture "UI/" + name; null, with one warning a run, when it is missing.
ui::Picture GetUiSprite(std::string_view name);
/// The ballpark of the lineup and tactics boards.
ui::Picture GetBallparkSprite();
/// One of the lobby's small icons, such as "scout"; no node when its picture is missing.
ui::Node LobbySpriteIcon(ui::Node parent, std::string_view name, std::string_view icon);

/// Null for a free agent's "club" and for the clubs of other leagues.
ui::Picture TeamLogoSprite(int teamId);
/// The club's logo, undistorted; no node when it has none.
ui::Node TeamLogo(ui::Node parent, std::string_view name, int teamId);
/// Grey for anything but a club of the league.
Color TeamColor(int teamId);
/// Dark on a bright background, else light.
Color ContrastingTextColor(Color background);

}  // namespace FreshLobbyRuntime
