/*
 * Colours and shapes nodes that already exist, and keeps no state of its own. ApplyLobby walks the
 * whole scene once, from the panels to the buttons to the texts, and starts with no menu button
 * selected. Later changes of selection come back through MenuButtonUI::SetSelected, which repaints
 * a button with the same function, so both states of a button are defined in one place.
 */
#include "lobby/legacy/lobby_theme.h"

#include "core/lists.h"
#include "core/text.h"
#include "lobby/legacy/lobby_controller.h"
#include "lobby/legacy/panel_kit.h"

namespace legacy {

void MenuButtonUI::SetSelected(bool selected) const {
    LobbyTheme::StyleMenuButton(*this, selected);
}

namespace LobbyTheme {

void ApplyLobby(const LobbyController& lobby) {
    StylePanel(lobby.mainPanel, kAppBackground, false);
    for (const LobbyController::Section& section : lobby.sections) {
        StylePanel(section.panel, kSurface, true);
        StyleMenuButton(section.menuButton, false);
    }
    StyleMainPanelButtons(lobby.mainPanel);
    StyleTexts(lobby.host);
}

void StylePanel(ui::Node target, Color color, bool outline) {
    target.Tint(color).Hittable(true);
    if (outline) target.Outline(kBorder);
}

void StyleMenuButton(const MenuButtonUI& menuButton, bool selected) {
    // Each property is set for both states, so a repaint leaves nothing behind from the state
    // before.
    menuButton.background.Tint(selected ? kAccentDeep : kSurfaceRaised)
        .Hittable(true)
        .Outline(selected ? Color::Bytes(65, 222, 135, 230) : kBorder)
        .Shadow(Color::Bytes(0, 0, 0, selected ? 150 : 90), {0.0f, -3.0f})
        .Scale(1.0f);
    menuButton.selectedBar.Visible(selected).Tint(selected ? kSuccess : kAccent);
    menuButton.label.Tint(selected ? kText : kTextMuted)
        .Bold(selected)
        .FontSize(17.0f)
        .Wrap(false)
        .Ellipsis()
        .LetterSpacing(0.0f);
}

void StyleMainPanelButtons(ui::Node mainPanel) {
    for (const ui::Node button : Filter(NodesUnder(mainPanel), &ui::Node::IsButton)) {
        // The name decides, in any letter case: a button called "RestartButton" would get the
        // accent as well.
        button.Tint(ContainsIgnoreCase(button.Name(), "start") ? kAccentDeep : kSurfaceRaised)
            .Outline(kBorder)
            .Shadow(Color::Bytes(0, 0, 0, 90), {0.0f, -2.0f});
        for (const ui::Node text : TextsUnder(button))
            text.Tint(kText).Bold().Wrap(false).Ellipsis();
    }
}

void StyleTexts(ui::Node root) {
    for (const ui::Node text : TextsUnder(root)) {
        // Texts with an alpha of zero are left untouched.
        if (text.Tint().a > 0.0f) text.LetterSpacing(0.0f).Wrap(false).Ellipsis();
    }
}

void StyleRosterRow(ui::Node row, int index) {
    // Row 0 takes the lighter shade, row 1 the darker, and so on by turns.
    row.Tint(index % 2 == 1 ? Color::Bytes(18, 30, 26, 236) : Color::Bytes(24, 38, 33, 236))
        .Outline(Color::Bytes(52, 67, 84, 110));
    const std::vector<ui::Node> texts = TextsUnder(row);
    for (const ui::Node text : texts)
        text.Tint(kTextMuted).FontSize(14.0f).Wrap(false).Ellipsis().LetterSpacing(0.0f);
    // This must follow the loop, which has just muted the text it lifts out. The second text is
    // counted depth first, and empty texts don't count, so a blank first column would shift the
    // emphasis to the third.
    if (texts.size() >= 2) texts[1].Tint(kText).FontSize(15.0f).Bold();
}

}  // namespace LobbyTheme
}  // namespace legacy
