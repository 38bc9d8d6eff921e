#pragma once

#include <string_view>

#include "core/vec2.h"
#include "data/team_tactics.h"
#include "ui/node.h"

/// The play that the board acts out after its frequency was changed.
enum class TacticsDemo { None, Bunt, Steal };

/// The ballpark of the tactics board. Points are shares of the ballpark from its bottom left.
namespace FreshLobbyRuntime {

/// Puts the nine fielders where `before` had them, and slides them to where `now` wants them.
void BuildTacticsMarkers(ui::Node ballpark, const TeamTacticsData& before,
                         const TeamTacticsData& now);

/// Acts the play out once and then removes itself.
void BuildTacticsPlayDemo(ui::Node ballpark, TacticsDemo demo);

/// The board's button picture.
ui::Node TacticsSurface(ui::Node parent, std::string_view name, bool selected = false);

}  // namespace FreshLobbyRuntime
