#pragma once

#include <functional>
#include <string_view>

#include "core/ref.h"
#include "data/records/player_data.h"
#include "lobby/team/player_table.h"
#include "ui/node.h"

// Carries players from one place of a page to another. What a drop means is up to the page.
namespace FreshLobbyRuntime {

enum class DragItemType { Batter, Pitcher };

/// What a draggable node stands for.
struct FreshLobbyDragItem {
    int playerId = 0;
    DragItemType itemType = DragItemType::Batter;
    /// Told when the drag begins and when it ends.
    std::function<void(bool active)> onDragging{};
};

/// A place that players can be dropped on.
struct FreshLobbyDropZone {
    DragItemType accepts = DragItemType::Batter;
    int targetPlayerId = 0;  ///< Who is there now; 0 for nobody.
    /// Gets every drop, compatible or not.
    std::function<void(int playerId)> onDrop;

    bool IsCompatible(const FreshLobbyDragItem& item) const {
        return item.itemType == accepts && item.playerId != targetPlayerId;
    }
};

/// While dragged, the node floats under the pointer and scrolls its list at the list's edges.
void MakeDragItem(ui::Node node, FreshLobbyDragItem item);
/// Under a dragged player the node is outlined green or red, and compares him with its own.
void MakeDropZone(ui::Node node, FreshLobbyDropZone zone);

/// A card with a header and a scrolling list. Unlike a table's, its rows stay when they are
/// scrolled out of sight, so that what was dragged out of one can return. A row's player may be
/// null.
ui::Node BuildDragList(
    ui::Node parent, std::string_view name, const RefList<PlayerData>& rows,
    const PlayerColumns& columns,
    const std::function<void(ui::Node row, const PlayerRef& player, int index)>& rowBuilder);

}  // namespace FreshLobbyRuntime
