/*
 * Builds the pieces from which the lineup pages are put together: the field with its position
 * boxes, the rotation's slots, the name line and the injury badge. The builders return their node,
 * so that a page can place it or add dots and badges to it. The names given to child nodes matter
 * outside this code, since the pitchers page finds a slot's "Name" and "Title" by them.
 */
#include "lobby/team/lineup/sheet_parts.h"

#include <fmt/format.h>

#include <string>

#include "data/localization.h"
#include "lobby/shell/kit/pictures.h"
#include "lobby/shell/kit/widgets.h"
#include "lobby/team/field_positions.h"
#include "season/competition/player_records.h"
#include "season/health/availability.h"

namespace FreshLobbyRuntime {

ui::Node BuildBoardField(ui::Node card) {
    return card.AddImage("Field", GetBallparkSprite())
        .Outline(Color::Bytes(78, 190, 132, 150))
        .Anchor(0.03f, 0.03f, 0.97f, 0.91f);
}

ui::Node BoardSlot(ui::Node field, std::string_view namePrefix, std::string_view position,
                   Color codeColor) {
    const Color fill = position == Positions::kDesignatedHitter ? Color::Bytes(11, 27, 22, 210)
                                                                : Color::Bytes(13, 36, 28, 232);
    // The prefix keeps node names apart between pages that use the same position codes.
    const ui::Node slot =
        Tile(field, fmt::format("{}{}", namePrefix, position), fill, palette::kBorder)
            .Anchor(FieldPoint(position))
            .Size(164, 66);
    Text(slot, "Code", position, Bold(15, codeColor, ui::kCenter)).Anchor(0, 0, 0.24f, 1);
    return slot;
}

ui::Node RotationSlot(ui::Node card, std::string_view name, int index, const PlayerRef& pitcher,
                      bool startsNext) {
    // Slots repeat every 0.196 of the card and are 0.176 wide, which leaves gaps of 0.02. Index 0
    // covers 0.02 to 0.196 and index 4 covers 0.804 to 0.98; an index of 5 would begin at the
    // card's right edge.
    const ui::Node slot =
        (startsNext
             ? Tile(card, name, Color::Bytes(21, 52, 41, 245), Color::Bytes(97, 230, 145, 170))
             : Tile(card, name, Color::Bytes(18, 44, 36, 232), palette::kBorder))
            .Anchor(0.02f + 0.196f * index, 0.08f, 0.196f + 0.196f * index, 0.76f);
    // The index counts from 0 and the turn from 1, so index 0 is shown as the first starter.
    const std::string turn =
        fmt::format("{}{}", index + 1, T(startsNext ? "선발 · 다음 등판" : "선발"));
    FitText(slot, "Title", turn,
            Bold(16, startsNext ? palette::kGood : palette::kMuted, ui::kCenter))
        .Anchor(0.04f, 0.78f, 0.96f, 0.96f);
    LinkToPlayer(SlotName(slot, pitcher, 18), pitcher).Anchor(0.04f, 0.57f, 0.96f, 0.78f);
    Text(slot, "Era", "ERA " + (pitcher ? SeasonSimulationStore::EraText(*pitcher) : "-"),
         Plain(14, palette::kMuted, ui::kCenter))
        .Anchor(0, 0.41f, 1, 0.57f);
    return slot;
}

ui::Node SlotName(ui::Node parent, const PlayerRef& player, float fontSize) {
    return FitText(parent, "Name", player ? player->name : "-",
                   Bold(fontSize, palette::kInk, ui::kCenter));
}

ui::Node AddTeamManagementInjuryBadge(ui::Node parent, const PlayerRef& player) {
    // The null test guards the id behind it. Callers chain their placing onto the empty node too.
    if (!player || !SeasonSimulationStore::GetActiveInjury(player->id)) return {};
    // Only the size is set here. The caller chooses the place, such as a slot's top right corner
    // or the left of a name cell.
    const ui::Node badge =
        parent.AddPanel("InjuryBadge", Color::Bytes(190, 49, 52)).Rounded(kRowCorner).Size(38, 20);
    FitText(badge, "Label", "부상", Bold(12, kWhite, ui::kCenter));
    return badge;
}

void AverageCell(const PlayerCell& cell) {
    cell.Text(cell.player ? SeasonSimulationStore::AverageText(*cell.player) : "-");
}

}  // namespace FreshLobbyRuntime
