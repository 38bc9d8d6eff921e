/*
 * Finds the lobby's pictures and club colours and turns pictures into image nodes. The node
 * builders go through Undistorted, which yields an empty node for a null picture, so a missing
 * file leaves a gap and not a blank image. Club lookups first ask SeasonSimulationStore whether
 * the id belongs to the league.
 */
#include "lobby/shell/kit/pictures.h"

#include <fmt/format.h>

#include <set>
#include <string>

#include "core/lists.h"
#include "core/log.h"
#include "lobby/shell/kit/palette.h"
#include "season/league.h"

namespace FreshLobbyRuntime {
namespace {

constexpr Color kTeamColors[] = {
    Color::Bytes(255, 255, 255), Color::Bytes(255, 210, 31), Color::Bytes(0, 134, 255),
    Color::Bytes(200, 16, 46),   Color::Bytes(0, 59, 111),   Color::Bytes(212, 41, 26),
    Color::Bytes(107, 46, 31),   Color::Bytes(5, 5, 5),      Color::Bytes(168, 176, 183),
    Color::Bytes(5, 52, 25),
};

ui::Node Undistorted(ui::Node parent, std::string_view name, const ui::Picture& picture) {
    return picture ? parent.AddImage(name, picture).KeepAspect() : ui::Node{};
}

}  // namespace

ui::Picture GetUiSprite(std::string_view name) {
    if (name.empty()) return nullptr;
    ui::Picture picture = ui::LoadPicture(fmt::format("UI/{}", name));
    static std::set<std::string> warnedAbout;
    // Inserting succeeds only the first time for a name, which limits the warning to one; names
    // whose picture loads are not recorded.
    if (!picture && warnedAbout.emplace(name).second) {
        Log::Warning("[FreshLobby] UI sprite not found at Resources/UI/{}.png", name);
    }
    return picture;
}

ui::Picture GetBallparkSprite() {
    ui::Picture picture = ui::LoadPicture("UI/lobby_ballpark_board");
    if (!picture) {
        Log::Warning(
            "[FreshLobby] Ballpark sprite not found at Resources/UI/lobby_ballpark_board.png");
    }
    return picture;
}

ui::Node LobbySpriteIcon(ui::Node parent, std::string_view name, std::string_view icon) {
    // The icon "scout" is loaded from "UI/Generated/lobby_icon_scout".
    return Undistorted(parent, name, GetUiSprite(fmt::format("Generated/lobby_icon_{}", icon)));
}

ui::Picture TeamLogoSprite(int teamId) {
    if (!SeasonSimulationStore::IsLeagueTeamId(teamId)) return nullptr;
    return ui::LoadPicture(fmt::format("Logos/{}", teamId));
}

ui::Node TeamLogo(ui::Node parent, std::string_view name, int teamId) {
    return Undistorted(parent, name, TeamLogoSprite(teamId));
}

Color TeamColor(int teamId) {
    if (!SeasonSimulationStore::IsLeagueTeamId(teamId)) return palette::kMuted;
    // Ids count from 1 and the table from 0: club 1 takes entry 0, and an id above 10 shares the
    // last entry.
    return kTeamColors[std::min(teamId, Count(kTeamColors)) - 1];
}

Color ContrastingTextColor(Color background) {
    // Club 1's white gets the dark ink, club 8's near-black the light one.
    return background.Luma() > 0.55f ? palette::kOnAccent : palette::kInk;
}

}  // namespace FreshLobbyRuntime
