/*
 * Makes nodes draggable, lets others take drops, and builds the list that rows are dragged out of.
 * A dragged node carries its FreshLobbyDragItem as an attachment; a zone under the pointer reads
 * it there, judges the match, colours its outline and hands the player's id to the page. What must
 * last between callbacks is attached to the node, and the callbacks hold references to it. The
 * comparison pop-up opens over a compatible zone and closes on leaving, dropping or ending the
 * drag.
 */
#include "lobby/team/lineup/drag_kit.h"

#include <optional>
#include <utility>

#include "core/lists.h"
#include "core/numbers.h"
#include "core/routine.h"
#include "lobby/shell/kit/widgets.h"
#include "lobby/team/lineup/drag_comparison.h"
#include "ui/input.h"
#include "ui/scroll_view.h"

namespace FreshLobbyRuntime {
namespace {

/// The share of a list's height at either end that scrolls it.
constexpr float kAutoScrollEdgeRatio = 0.16f;
/// Whole lists a second, at the very edge.
constexpr float kAutoScrollSpeed = 1.15f;
constexpr float kDraggedOpacity = 0.72f;

/// A drop zone's own outline, kept while the highlight covers it.
struct SavedOutline {
    Color color;
    float width;
};

void AutoScroll(ui::ScrollView list, Vec2 pointer) {
    // This runs between drags too, when the handle is empty. A list without a vertical range has
    // nothing to scroll.
    if (!list || list.Range().y <= 0.0f) return;
    const float height = InverseLerp(0.0f, list.Height(), list.FromScreen(pointer).y);
    // The first term grows towards the end at 1, the second towards the end at 0, so the sign of
    // the difference gives the direction. At a height of 0.92 the first is (0.92 - 0.84) / 0.16 =
    // 0.5, half the full pull.
    const float pull = InverseLerp(1.0f - kAutoScrollEdgeRatio, 1.0f, height) -
                       InverseLerp(kAutoScrollEdgeRatio, 0.0f, height);
    if (pull == 0.0f) return;
    list.VerticalPosition(list.VerticalPosition() +
                          pull * kAutoScrollSpeed * Scheduler::Main().RealDeltaTime());
}

// Emptying `saved` makes a second call harmless, so enter, leave and drop need not know which of
// them ran before.
void RestoreOutline(ui::Node node, std::optional<SavedOutline>& saved) {
    if (saved) node.Outline(saved->color, saved->width);
    saved.reset();
    HideTeamManagementDragComparison();
}

}  // namespace

void MakeDragItem(ui::Node node, FreshLobbyDragItem item) {
    // A copy, so that `end` can still report to the page when the node and its attachments are
    // gone.
    const auto onDragging = node.Attach<FreshLobbyDragItem>(std::move(item)).onDragging;
    // The list that the node was lifted out of; empty between drags.
    ui::ScrollView& list = node.Attach<ui::ScrollView>();
    const auto begin = [node, onDragging, &list](const ui::Pointer&) {
        // Looked up before Lift, while the node still sits in its list.
        list = ui::ScrollView::Around(node);
        if (onDragging) onDragging(true);
        node.Opacity(kDraggedOpacity).Lift();
    };
    // A drag can outlast its node, and with it `list`.
    const auto end = [node, onDragging, &list](const ui::Pointer&) {
        if (node) list = {};
        if (onDragging) onDragging(false);
        HideTeamManagementDragComparison();
        node.Opacity(1.0f).PutBack();
    };
    node.OnDrag(
        {.begin = begin,
         .move = [node](const ui::Pointer& pointer) { node.MoveToScreen(pointer.position); },
         .end = end});
    // Asks for the pointer on each update instead of on each move, so the list goes on scrolling
    // while the pointer rests at its edge.
    node.OnUpdate([&list] { AutoScroll(list, ui::CurrentPointer().position); });
}

void MakeDropZone(ui::Node node, FreshLobbyDropZone dropZone) {
    const FreshLobbyDropZone& zone = node.Attach<FreshLobbyDropZone>(std::move(dropZone));
    auto& saved = node.Attach<std::optional<SavedOutline>>();
    node.OnEnter([node, &zone, &saved](const ui::Pointer& pointer) {
        const auto* item = pointer.dragged.Attached<FreshLobbyDragItem>();
        if (!item) return;
        // Must come before the next line: without it, entering again with no leave between would
        // save the highlight as the zone's own outline.
        RestoreOutline(node, saved);
        saved = SavedOutline{node.OutlineColor(), node.OutlineWidth()};
        // A player held over his own place is incompatible as well, so his zone turns red.
        const bool compatible = zone.IsCompatible(*item);
        node.Outline(compatible ? Color::Bytes(76, 238, 145) : Color::Bytes(224, 69, 72), 3);
        if (compatible) ShowTeamManagementDragComparison(item->playerId, zone.targetPlayerId);
    });
    node.OnLeave([node, &saved](const ui::Pointer&) { RestoreOutline(node, saved); });
    node.OnDrop([node, &zone, &saved](const ui::Pointer& pointer) {
        // Done before onDrop, which may refresh the page that this node belongs to.
        RestoreOutline(node, saved);
        if (const auto* item = pointer.dragged.Attached<FreshLobbyDragItem>())
            zone.onDrop(item->playerId);
    });
}

ui::Node BuildDragList(ui::Node parent, std::string_view name, const RefList<PlayerData>& rows,
                       const PlayerColumns& columns,
                       const std::function<void(ui::Node, const PlayerRef&, int)>& rowBuilder) {
    const ui::Node card = Card(parent, name, palette::kGlassStrong);
    BuildColumnHeaders(card, columns, 40);
    const ui::Node content = ui::MakeScrollView(card.AddGroup("Viewport").Inset(8, 8, 8, 52))
                                 .Content()
                                 .Column({.spacing = 5, .padding = {.bottom = 12}});
    for (int i = 0; i < Count(rows); ++i) {
        const Color fill =
            i % 2 == 0 ? Color::Bytes(18, 43, 35, 224) : Color::Bytes(22, 51, 42, 224);
        // The group holds the row's place while the row itself is dragged.
        rowBuilder(content.AddGroup("Row").Height(60).AddPanel("DragRow", fill).Rounded(kRowCorner),
                   rows[i], i);
    }
    return card;
}

}  // namespace FreshLobbyRuntime
