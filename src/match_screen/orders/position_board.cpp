/*
 * Draws nine name slots over a picture of the field and lets the user swap two fielders by
 * dragging one slot onto another. A drop reads the position attached to the dragged slot, asks the
 * manager for the swap, then rewrites the names from the manager's current positions. The slots
 * find each other by names made in SlotName, and the manager must outlive the board because the
 * drop handlers keep a reference to it.
 */
#include "match_screen/orders/position_board.h"

#include <string>

#include "match/field/field_view.h"
#include "match_screen/widgets.h"

namespace broadcast {
namespace {

// Anchors are fractions of the board, with y growing upwards.
constexpr ByFieldPosition<Vec2> kSlotPoints{{{{0.5f, 0.33f},
                                              {0.5f, 0.11f},
                                              {0.74f, 0.36f},
                                              {0.62f, 0.52f},
                                              {0.26f, 0.36f},
                                              {0.38f, 0.52f},
                                              {0.2f, 0.72f},
                                              {0.5f, 0.82f},
                                              {0.8f, 0.72f}}}};

/// Marks a slot that can be dragged.
struct LiveDefensivePositionDrag {
    FieldPosition position;
};

std::string SlotName(FieldPosition position) {
    return fmt::format("LivePos_{}", PositionKey(position));
}

/// The slots stay where they are; the names move.
void RefreshDefensivePositionBoard(ui::Node board, ManagerControls& manager) {
    const DefensivePositions fielders = manager.CurrentDefensivePositions();
    for (const FieldPosition position : kDefensiveKeys) {
        // The slot is looked up by name from the canvas, so this does not depend on where a
        // dragged slot hangs at that moment.
        board.Canvas().Find(SlotName(position)).Child("Name").Text(NameOf(fielders[position]));
    }
}

void MakeSwappable(ui::Node board, ui::Node slot, FieldPosition position,
                   ManagerControls& manager) {
    // The drop target learns what was dragged from this attachment, so it must be set before any
    // drag can start.
    slot.Attach<LiveDefensivePositionDrag>().position = position;
    slot.OnDrag({
        .begin = [slot](const ui::Pointer&) { slot.Lift().Opacity(0.82f); },
        .move = [slot](const ui::Pointer& pointer) { slot.MoveToScreen(pointer.position); },
        .end = [slot](const ui::Pointer&) { slot.PutBack().Opacity(1.0f); },
    });
    slot.OnDrop([board, position, &manager](const ui::Pointer& pointer) {
        const auto* dragged = pointer.dragged.Attached<LiveDefensivePositionDrag>();
        // Dragging something without the marker, or dropping a slot on itself, changes nothing.
        if (!dragged || dragged->position == position) return;
        manager.SwapLiveDefensivePositions(dragged->position, position);
        RefreshDefensivePositionBoard(board, manager);
    });
}

}  // namespace

ui::Node BuildLivePositionBoard(ui::Node parent, ManagerControls& manager) {
    const ui::Node board =
        Panel(parent, "LivePositionBoard", Rgb(0xFFFFFF, 190), {0.02f, 0.04f, 0.54f, 0.96f})
            .Image(ui::LoadPicture("UI/ballpark_sim_background"));
    const DefensivePositions fielders = manager.CurrentDefensivePositions();
    for (const FieldPosition position : kDefensiveKeys) {
        const ui::Node slot = board.AddPanel(SlotName(position), Rgb(0x0A1D17, 240))
                                  .Anchor(kSlotPoints[position])
                                  .Size(132, 48)
                                  .Rounded(6)
                                  .Outline(Rgb(0x49E197, 70));
        Text(slot, "Position", PositionKey(position), Bold(13, Rgb(0x49E197)),
             {0.06f, 0, 0.26f, 1});
        Text(slot, "Name", NameOf(fielders[position]), Bold(14, kWhite, ui::kCenter),
             {0.26f, 0, 0.96f, 1});
        // The pitcher and unfilled positions get neither handler, so they can be neither dragged
        // nor dropped on.
        if (fielders[position] && position != FieldPosition::Pitcher)
            MakeSwappable(board, slot, position, manager);
    }
    return board;
}

}  // namespace broadcast
