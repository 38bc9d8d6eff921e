/*
 * Provides the pieces that show positions: points on the field, a line with a position's rating,
 * and a lineup slot that takes dropped players. Both slot classes create their nodes in the
 * constructor and later only change text and dots, so they can be updated repeatedly without
 * rebuilding.
 */
#include "lobby/legacy/position_slots.h"

#include <string>
#include <utility>

#include "core/text.h"
#include "lobby/legacy/batters_board.h"
#include "lobby/legacy/lineup_rows.h"
#include "lobby/legacy/panel_kit.h"
#include "lobby/legacy/team_management_theme.h"

namespace legacy {

Vec2 FieldPoint(std::string_view position) {
    // Shares of the field's width and height: the catcher stands at 0.12 and the centre fielder at
    // 0.88.
    static constexpr std::pair<std::string_view, Vec2> kPoints[] = {
        {"C", {0.5f, 0.12f}},   {"1B", {0.82f, 0.38f}}, {"2B", {0.66f, 0.58f}},
        {"3B", {0.18f, 0.38f}}, {"SS", {0.34f, 0.58f}}, {"LF", {0.17f, 0.78f}},
        {"CF", {0.5f, 0.88f}},  {"RF", {0.83f, 0.78f}}, {"DH", {0.84f, 0.12f}},
    };
    for (const auto& [code, point] : kPoints) {
        if (code == position) return point;
    }
    // Codes that aren't listed land midway between first and third base.
    return {0.5f, 0.38f};
}

PositionAbilitySlotUI::PositionAbilitySlotUI(ui::Node line)
    : positionNameText_(AddColumnText(line, "name", "", 0.0f, 0.5f)),
      abilityDots_(AddAbilityDots(line.AddGroup("Dots").Anchor(0.5f, 0.0f, 1.0f, 1.0f))) {}

void PositionAbilitySlotUI::SetSlot(std::string_view positionName, float rating) const {
    positionNameText_.Text(positionName);
    ShowDots(abilityDots_, rating, GetColor(rating));
}

Color PositionAbilitySlotUI::GetColor(float rating) {
    // One colour holds for the whole line: 4.5 turns all its filled dots green, while 4.4 leaves
    // them yellow.
    return rating >= 4.5f ? kDotGreen : kDotYellow;
}

PositionSlotUI::PositionSlotUI(ui::Node slot, std::string_view position) {
    const ui::Node visual = slot.AddGroup("PositionSlotVisual").PassThrough();
    visual.AddText("postext", position).Pin(ui::kLeft, {8.0f, 0.0f}, {38.0f, 44.0f});
    nameText_ = visual.AddText("nametext", "-").Inset(48.0f, 18.0f, 10.0f, 4.0f);
    abilityDots_ = AddAbilityDots(visual.AddGroup("수행능력").Inset(48.0f, 4.0f, 10.0f, 34.0f));
    TeamManagementTheme::StylePositionSlot(slot);
}

void PositionSlotUI::SetData(std::string_view playerName, float ability) const {
    // An empty name shows as a dash, which is also how the slot starts out.
    nameText_.Text(TextOr(playerName, "-"));
    ShowDots(abilityDots_, ability, kDotGreen);
}

void PositionSlotDropHandler::Setup(ui::Node slot, TeamManagementBatterController& controller,
                                    std::string_view positionCode) {
    // The code is copied into a string because the view may be gone by the time of a drop. The
    // controller is held by reference and must outlive this handler.
    slot.OnDrop([&controller, position = std::string(positionCode)](const ui::Pointer& pointer) {
        auto* row = pointer.dragged.Attached<LineupRowDragHandler>();
        // Anything dragged here that isn't a lineup row is ignored.
        if (!row) return;
        row->MarkDroppedOnPositionSlot();
        // The row redraws the board when its drag ends.
        controller.AssignPlayerToPosition(row->PlayerId(), position, false);
    });
}

}  // namespace legacy
