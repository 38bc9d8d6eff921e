/*
 * Provides the column layout and the summary card shared by the scouting pages.
 */
#include "lobby/staff/scouting/scout_kit.h"

#include "lobby/shell/kit/widgets.h"

namespace FreshLobbyRuntime {

ui::Node PlaceInBand(ui::Node node, int column, int columns, float bottom, float top) {
    constexpr float kHalfGap = 8.0f;
    // With three columns the middle one spans a third to two thirds and gives up 8 on both sides.
    // Neighbours thus stand 16 apart, while the outer edges stay flush with the parent.
    const float width = 1.0f / columns;
    return node.Anchor(width * column, bottom, width * (column + 1), top)
        .Inset(column > 0 ? kHalfGap : 0, 0, column < columns - 1 ? kHalfGap : 0, 0);
}

ui::Node ScoutCard(ui::Node band, int column, std::string_view title, std::string_view body) {
    const ui::Node card = PlaceInBand(Card(band, "ScoutCard", palette::kGlassStrong), column, 3);
    Text(card, "Title", title, Bold(20, kScoutGreen)).TopStrip(16, 34, 22);
    // The title ends at 16 + 34 = 50, so the body starts at 60.
    Text(card, "Body", body, Plain(17, palette::kInk, ui::kTopLeft))
        .Wrap()
        .LineHeight(1.5f)
        .Ellipsis()
        .Inset(22, 10, 22, 60);
    return card;
}

}  // namespace FreshLobbyRuntime
