/*
 * Gives the team management nodes their colours, sizes and text styles. The card and slot
 * functions find their texts by node name, so renaming a text node can change its look. They work
 * in passes: a general style goes over the whole card first, then a second pass sets the
 * exceptions, and that order has to be kept.
 */
#include "lobby/legacy/team_management_theme.h"

#include "core/text.h"
#include "lobby/legacy/panel_kit.h"

namespace legacy::TeamManagementTheme {
namespace {

ui::Node ConfigureText(ui::Node text, float size, Color color) {
    return text.FontSize(size).Tint(color).Wrap(false).Ellipsis().LetterSpacing(0.0f);
}

// Matches part of the name in either case, so both "PlayerName" and "nameText" count.
bool IsNameText(ui::Node text) {
    return ContainsIgnoreCase(text.Name(), "name");
}

bool IsPositionText(ui::Node text) {
    return ContainsIgnoreCase(text.Name(), "pos");
}

/// The name in `nameSize`, and the rest small and muted.
void StyleCard(ui::Node card, Color color, float nameSize) {
    // Texts that do not have "name" in their node name get size 14 and the muted colour.
    StylePanel(card, color, true);
    for (const ui::Node text : TextsUnder(card)) {
        ConfigureText(text, IsNameText(text) ? nameSize : 14.0f, IsNameText(text) ? kText : kMuted)
            .Align(ui::kCenter);
    }
}

void StyleTabButton(ui::Node button, bool selected) {
    button.Tint(selected ? kAccentGreen : Color::Bytes(25, 42, 36, 230))
        .Outline(selected ? Color::Bytes(65, 222, 135, 230) : kStroke);
    for (const ui::Node text : TextsUnder(button))
        ConfigureText(text, 17.0f, selected ? kText : kMuted).Bold();
}

}  // namespace

// The target takes the pointer even if its colour is fully clear. Without the outline flag, an
// outline that is already there is left as it is.
void StylePanel(ui::Node target, Color color, bool outline) {
    target.Tint(color).Hittable(true);
    if (outline) target.Outline(kStroke);
}

void StyleRoot(ui::Node batterPanel, ui::Node pitcherPanel, ui::Node batterButton,
               ui::Node pitcherButton) {
    StylePanel(batterPanel, kPage, false);
    StylePitcherPanel(pitcherPanel);
    // The batters' tab is styled as the selected one, which matches the tab that the panel opens
    // on.
    StyleTabs(batterButton, pitcherButton, true);
}

void StyleTabs(ui::Node batterButton, ui::Node pitcherButton, bool batterSelected) {
    StyleTabButton(batterButton, batterSelected);
    StyleTabButton(pitcherButton, !batterSelected);
}

void StylePositionSlot(ui::Node slot) {
    StylePanel(slot, kPanelStrong, true);
    for (const ui::Node text : TextsUnder(slot)) {
        const bool position = IsPositionText(text);
        ConfigureText(text, position ? 14.0f : 16.0f, position ? kAccent : kText)
            .Bold(position)
            .Align(ui::kCenter);
    }
}

void StylePitcherPanel(ui::Node panel) {
    StylePanel(panel, kPage, false);
}

void StyleLineupRow(ui::Node row, bool isStarter) {
    StyleCard(row.Height(58.0f), isStarter ? kRowStarter : kRow, 16.0f);
    // StyleCard has just muted these texts, so the tint must come after it. Here the whole name
    // has to match, apart from case: "PosText" does, "PosLabel" does not.
    for (const ui::Node text : TextsUnder(row)) {
        if (IsOneOf(ToLower(text.Name()), {"postext", "positiontext"}))
            text.Tint(isStarter ? kAccentGreen : kAccent).Bold();
    }
}

void StyleStarterSlot(ui::Node slot) {
    StyleCard(slot.Size(288.0f, 128.0f), kPanelStrong, 18.0f);
    for (const ui::Node text : TextsUnder(slot)) text.Bold(IsNameText(text));
}

void StyleRelieverSlot(ui::Node slot) {
    StyleCard(slot.Height(60.0f), kRow, 15.0f);
    for (const ui::Node text : TextsUnder(slot)) {
        // A name such as "PositionNameText" matches both tests. It counts as a name and keeps the
        // colour that StyleCard gave it.
        if (IsPositionText(text) && !IsNameText(text)) text.Tint(kAccent);
    }
}

// The heading's text is also its node's name.
ui::Node CreateSectionHeader(ui::Node parent, std::string_view text) {
    return parent.AddText(text, text, {18.0f, kText, true}).TopStrip(0.0f, 28.0f).Ellipsis();
}

}  // namespace legacy::TeamManagementTheme
