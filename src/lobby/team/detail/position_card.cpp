/*
 * Fills the left card of the player's page with two views of where he can play. The map puts a
 * coloured dot on the ballpark picture for each fielding position and the pitcher, placed by
 * FieldPoint and coloured by preference. The list below shows his roles with ability dots, and a
 * click on one is handed to the caller's onRoleClick, which decides what the highlight does.
 */
#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/lists.h"
#include "engine/ratings/position_ratings.h"
#include "lobby/shell/kit/pictures.h"
#include "lobby/shell/kit/widgets.h"
#include "lobby/team/detail/detail_cards.h"
#include "lobby/team/field_positions.h"
#include "office/squad/player_profile.h"

namespace FreshLobbyRuntime {
namespace {

Color PositionDotColor(const PlayerData& player, std::string_view position) {
    constexpr Color kByPreference[] = {Color::Bytes(112, 224, 91), Color::Bytes(241, 217, 79),
                                       Color::Bytes(244, 143, 53), Color::Bytes(183, 93, 44)};
    const int preference = PositionPreference(player, position);
    // Negative means a position he does not play and gives the dark colour. From 0 on, the colours
    // run from green to brown, and the last one serves for everything beyond: a preference of 5 is
    // cut to index 3.
    return preference < 0 ? Color::Bytes(30, 24, 25)
                          : kByPreference[std::min(preference, Count(kByPreference) - 1)];
}

void PositionDot(ui::Node field, const PlayerData& player, std::string_view position) {
    const Color color = PositionDotColor(player, position);
    // The centre scales with the picture through its anchor, while the dot keeps a fixed size of
    // 34.
    const ui::Node dot = Circle(field, fmt::format("PosDot_{}", position), color)
                             .Outline(Color::Bytes(220, 240, 230, 160))
                             .Anchor(FieldPoint(position))
                             .Size(34, 34);
    Text(dot, "Label", position, Bold(12, ContrastingTextColor(color), ui::kCenter));
}

}  // namespace

void BuildPlayerPositionMap(ui::Node card, const PlayerData& player) {
    FitText(card, "PositionMapTitle", "포지션 적합도", Bold(20)).TopStrip(18, 38, 22);
    const ui::Node field = card.AddImage("DetailField", GetBallparkSprite())
                               .Outline(Color::Bytes(128, 220, 170, 160))
                               .Anchor(0.06f, 0.46f, 0.94f, 0.88f);
    for (const std::string_view position : Positions::kLineup) {
        // The designated hitter has no place in the field, so he gets no dot. The pitcher's dot is
        // added after the loop.
        if (position != Positions::kDesignatedHitter) PositionDot(field, player, position);
    }
    PositionDot(field, player, kAnyPitcherPosition);
}

void BuildPlayerSuitabilityList(ui::Node card, const PlayerData& player, std::string_view focusRole,
                                const std::function<void(const std::string& role)>& onRoleClick) {
    FitText(card, "SuitabilityTitle", "포지션 적합도", Bold(16, palette::kMuted))
        .Anchor(0.06f, 0.31f, 0.54f, 0.36f);
    const std::vector<std::string> roles = SuitabilityRoles(player);
    for (int i = 0; i < Count(roles); ++i) {
        const std::string role = roles[i];
        const bool focused = role == focusRole;
        // Rows go down by 0.065: the third spans 0.11 to 0.17, still clear of the hint, which
        // begins at 0.055.
        const ui::Node row =
            Tile(card, "SuitabilityRow", focused ? palette::kHomeSelected : palette::kHomeRowB,
                 focused ? palette::kAccent : palette::kBorder)
                .Anchor(0.06f, 0.24f - 0.065f * i, 0.94f, 0.30f - 0.065f * i);
        Text(row, "Role", role, Bold(14)).Anchor(0, 0, 0.56f, 1).Inset(12, 0, 0, 0);
        AbilityDots(row, RosterRoleSuitabilityDots(player, role))
            .Anchor(0.58f, 0.22f, 0.96f, 0.78f);
        // The handler keeps its own copies of the role and the callback, since both the list and
        // the parameter may be gone by the time of a click. The placeholder kNoRole gets no
        // button, as there is nothing to highlight.
        if (role != kNoRole) MakeButton(row, [onRoleClick, role] { onRoleClick(role); });
    }
    FitText(card, "SuitabilityHint", "포지션을 누르면 관련 능력치가 강조됩니다",
            Plain(13, palette::kMuted))
        .Anchor(0.06f, 0.015f, 0.94f, 0.055f);
}

}  // namespace FreshLobbyRuntime
