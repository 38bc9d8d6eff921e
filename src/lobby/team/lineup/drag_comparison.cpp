/*
 * Shows a small popup during a drag that compares the dragged player with the one he would
 * replace. The show function removes the previous popup, checks that the pair can be compared, and
 * then draws a radar and a row per axis from the same values. The popup is found again by its name
 * under the content root, so no handle is kept between calls.
 */
#include "lobby/team/lineup/drag_comparison.h"

#include <fmt/format.h>

#include <string>

#include "lobby/shell/frame.h"
#include "lobby/shell/kit/widgets.h"
#include "lobby/team/radar_graphic.h"
#include "office/squad/comparison.h"
#include "season/lookups/player_lookups.h"

namespace FreshLobbyRuntime {
namespace {

constexpr char kPopupName[] = "DragPlayerComparison";

// The sign is always printed except for zero: 80 coming in for 74 gives a green "+6", 70 for 75 a
// red "-5".
std::string DifferenceText(int difference) {
    if (difference == 0) return Colored("0", palette::kMuted);
    return Colored(fmt::format("{:+}", difference),
                   difference > 0 ? palette::kAccent : Color::Hex(0xE65A60));
}

void BuildAxisRow(ui::Node popup, const ComparedValue& axis, int index) {
    // Row 0 spans 0.59 to 0.68 and each further row lies 0.125 lower.
    const float top = 0.68f - 0.125f * index;
    const std::string values =
        fmt::format("{}  →  {}  {}", Colored(std::to_string(axis.left), palette::kAccent),
                    axis.right, DifferenceText(axis.left - axis.right));
    FitText(popup, fmt::format("Stat_{}", index), axis.label, Plain(15, palette::kMuted))
        .Anchor(0.53f, top - 0.09f, 0.72f, top);
    FitText(popup, fmt::format("Value_{}", index), values, Bold(15, palette::kInk, ui::kRight))
        .Anchor(0.71f, top - 0.09f, 0.96f, top);
}

}  // namespace

void ShowTeamManagementDragComparison(int incomingPlayerId, int currentPlayerId) {
    // Hiding comes before the checks, so moving on to a pair that cannot be compared leaves no old
    // popup behind.
    HideTeamManagementDragComparison();
    const PlayerRef incoming = PlayerById(incomingPlayerId);
    const PlayerRef current = PlayerById(currentPlayerId);
    // Pitchers and hitters are not mixed, and a player held over his own slot has nothing to
    // compare.
    if (!incoming || !current || incoming == current ||
        incoming->IsPitcher() != current->IsPitcher())
        return;

    const ui::Node popup = Tile(ContentRoot(), kPopupName, Color::Bytes(8, 20, 16, 248),
                                Color::Bytes(74, 227, 142, 180))
                               .Anchor(0.32f, 0.04f, 0.68f, 0.37f)
                               .PassThrough();
    const std::string names = fmt::format("{}  →  {}", Colored(incoming->name, palette::kAccent),
                                          Colored(current->name, Color::Hex(0xB9C4BE)));
    Text(popup, "Title", "선수 비교", Bold(17)).Anchor(0.04f, 0.83f, 0.96f, 0.98f);
    FitText(popup, "Names", names, Bold(14)).Anchor(0.04f, 0.70f, 0.96f, 0.84f);
    const ComparisonAxes axes = ComparisonValues(*incoming, *current);
    PlayerComparisonRadarGraphic(popup, "ComparisonRadar", axes).Anchor(0.03f, 0.05f, 0.49f, 0.70f);
    for (int i = 0; i < kComparisonAxes; ++i) BuildAxisRow(popup, axes[i], i);
}

void HideTeamManagementDragComparison() {
    // Also runs when no popup is up, since each show starts with it.
    ContentRoot().Child(kPopupName).Destroy();
}

}  // namespace FreshLobbyRuntime
