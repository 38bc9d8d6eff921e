/*
 * Draws the ballpark with one panel for each lineup position, listing the first-team players
 * available there. ShowRosterDepthMap fetches the pool of players once, picks each position's
 * players from it and pins the finished panel to its spot on the field. The outline colour of a
 * panel shows how thin the position is, and its dots show the average suitability of the players
 * in it.
 */
#include <fmt/format.h>

#include <string_view>

#include "core/lists.h"
#include "data/localization.h"
#include "data/records/positions.h"
#include "engine/ratings/position_ratings.h"
#include "lobby/shell/kit/pictures.h"
#include "lobby/shell/kit/widgets.h"
#include "lobby/shell/pages.h"
#include "lobby/staff/staff_pages.h"
#include "lobby/team/player_table.h"
#include "office/scouting/roster_depth.h"
#include "ui/scroll_view.h"

namespace FreshLobbyRuntime {
namespace {

/// The centre of each position's panel, in the order of `Positions::kLineup`.
constexpr Vec2 kPanelCentres[] = {{0.5f, 0.12f},  {0.78f, 0.35f}, {0.64f, 0.57f},
                                  {0.22f, 0.35f}, {0.36f, 0.57f}, {0.14f, 0.79f},
                                  {0.5f, 0.87f},  {0.86f, 0.79f}, {0.86f, 0.12f}};

// Nobody or a single player gives red, two give orange, and three or more give green.
Color RosterDepthColor(int heads) {
    if (heads <= 1) return Color::Bytes(214, 81, 66, 220);
    return heads == 2 ? Color::Bytes(218, 150, 55, 220) : Color::Bytes(97, 230, 145, 170);
}

void RosterDepthPlayerRow(ui::Node slot, const PlayerRef& player, std::string_view position,
                          int index) {
    // Odd rows get the lighter fill, so that neighbouring rows can be told apart.
    const ui::Node row =
        slot.AddPanel("DepthPlayer", index % 2 == 1 ? Color::Bytes(16, 36, 29, 180)
                                                    : Color::Bytes(8, 24, 19, 180));
    LinkToPlayer(FitText(row, "Name", player->name, Bold(14), 11), player)
        .Anchor(0.02f, 0, 0.56f, 1);
    AbilityDots(row, PositionSuitabilityDots(*player, position)).Anchor(0.57f, 0.2f, 0.96f, 0.8f);
}

void RosterDepthEmptyRow(ui::Node list) {
    const ui::Node row = list.AddPanel("DepthEmpty", Color::Bytes(8, 24, 19, 170)).TopStrip(0, 44);
    Text(row, "Text", "가용 선수 없음", Bold(14, palette::kGold, ui::kCenter));
}

// The panel has a fixed size but no place yet; the caller has to anchor it to its centre. The
// number of players decides the outline, the head count in the title and whether a list or the
// empty row follows.
ui::Node RosterDepthPositionPanel(ui::Node field, std::string_view position,
                                  const RefList<PlayerData>& players) {
    const ui::Node panel =
        Tile(field, fmt::format("Depth_{}", position), Color::Bytes(13, 36, 28, 232))
            .Outline(RosterDepthColor(Count(players)), 2)
            .Size(240, 168);
    FitText(panel, "Position", fmt::format("{} ({}{})", position, Count(players), T("명")),
            Bold(16))
        .Anchor(0.06f, 0.78f, 0.52f, 0.96f);
    // Runs before the test for an empty list, so RosterDepthAverageDots has to cope with a
    // position that has no players.
    AbilityDots(panel, RosterDepthAverageDots(players, position))
        .Anchor(0.54f, 0.79f, 0.94f, 0.94f);
    panel.AddPanel("Line", Color::Bytes(118, 160, 140, 130)).Anchor(0.06f, 0.74f, 0.94f, 0.752f);

    const ui::Node list = panel.AddGroup("Viewport").Anchor(0.05f, 0.06f, 0.95f, 0.72f);
    if (players.empty()) {
        RosterDepthEmptyRow(list);
    } else {
        // The wheel step of 24 equals the 22 and 2 given to Rows, so one notch moves by one row
        // with its gap; change the three together. The row callback captures by value and so keeps
        // its own copy of the list after this function returns.
        ui::MakeScrollView(list, {.wheelStep = 24})
            .Rows(Count(players), 22, 2, [=](ui::Node slot, int i) {
                RosterDepthPlayerRow(slot, players[i], position, i);
            });
    }
    return panel;
}

}  // namespace

void ShowRosterDepthMap() {
    const ui::Node page = BeginPage(page_id::kRosterDepthMap, "선수층", "포지션별 1군 가용 선수");
    const ui::Node card =
        Card(page, "RosterDepthMap", palette::kGlassStrong).Anchor(0.025f, 0.04f, 0.975f, 0.96f);
    SectionTitle(card, "선수층", "포지션별 평균 수행능력 / 백업 현황");

    // The field is centred and always 1280 wide, whatever the width of the card, because the
    // panels do not scale. A centre at 0.14 lies at about 179, so its panel of 240 spans roughly
    // 59 to 299 and stays inside the left edge.
    const ui::Node field = card.AddGroup("DepthViewport")
                               .Inset(24, 24, 24, 72)
                               .AddPanel("DepthField", kWhite)
                               .Image(GetBallparkSprite())
                               .Outline(Color::Bytes(78, 190, 132, 150))
                               .Anchor(0.5f, 0, 0.5f, 1)
                               .Width(1280);
    const RefList<PlayerData> pool = FirstTeamPositionPlayers();
    // The loop runs over kLineup but also indexes kPanelCentres, which has nine entries. A
    // position added to the lineup needs a centre at the same index, or the read goes past the end
    // of the array.
    for (int i = 0; i < Count(Positions::kLineup); ++i) {
        const std::string_view position = Positions::kLineup[i];
        RosterDepthPositionPanel(field, position, RosterDepthPlayers(pool, position))
            .Anchor(kPanelCentres[i]);
    }
}

}  // namespace FreshLobbyRuntime
