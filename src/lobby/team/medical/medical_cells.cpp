/*
 * Lays names, texts and risk badges into a row of a medical table, and gives a risk its colour.
 * Cells are placed by shares of the row's width, except that a name starts after a portrait of
 * fixed size.
 */
#include "lobby/team/medical/medical_cells.h"

#include "lobby/shell/kit/pictures.h"
#include "lobby/shell/kit/portrait.h"
#include "lobby/shell/kit/widgets.h"
#include "office/clubhouse/injury_risk.h"

namespace FreshLobbyRuntime {

Color MedicalRiskColor(float risk) {
    // Indexed by the value of the risk level, so the order and number of colours must match that
    // enum.
    constexpr Color kByLevel[] = {palette::kGood, kRiskOrange, palette::kWarningRed};
    return kByLevel[static_cast<int>(MedicalRiskLevel(risk))];
}

void MedicalNameCell(ui::Node row, const PlayerData& player, float right, float portraitSize) {
    // The same margin stands on both sides of the portrait: at a size of 36 it is 14.4, and the
    // name starts at 64.8.
    const float margin = 0.4f * portraitSize;
    Portrait(row, player, margin, portraitSize);
    Text(row, "Name", player.name, Bold(15))
        .Ellipsis()
        .Anchor(0, 0, right, 1)
        .Inset(portraitSize + 2.0f * margin, 0, 4, 0);
}

void MedicalTextCell(ui::Node row, std::string_view text, float left, float right, Color color) {
    FitText(row, "MedicalCell", text, Bold(14, color), 11).Anchor(left, 0, right, 1);
}

void MedicalBadge(ui::Node row, float risk, float left, float right) {
    const Color fill = MedicalRiskColor(risk);
    // Top and bottom are both anchored at the row's middle, so the height is 22 whatever the row's
    // own.
    const ui::Node badge = row.AddPanel("RiskBadge", fill)
                               .Rounded(kRowCorner)
                               .Anchor(left, 0.5f, right, 0.5f)
                               .Height(22);
    FitText(badge, "Label", MedicalRiskLabel(risk),
            Bold(13, ContrastingTextColor(fill), ui::kCenter));
}

}  // namespace FreshLobbyRuntime
