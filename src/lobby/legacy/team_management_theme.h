/*
 * Holds the colours of the team management boards and declares the functions that apply them to
 * nodes built elsewhere. The fourth value of a colour is its opacity.
 */
#pragma once

#include <string_view>

#include "core/color.h"
#include "lobby/legacy/lobby_theme.h"
#include "ui/node.h"

namespace legacy::TeamManagementTheme {

/// Clear, yet it stops the pointer.
inline constexpr Color kPage = Color::Bytes(6, 12, 10, 0);
inline constexpr Color kPanel = Color::Bytes(22, 34, 30, 226);
inline constexpr Color kPanelStrong = Color::Bytes(31, 47, 41, 238);
inline constexpr Color kRow = Color::Bytes(18, 30, 26, 236);
inline constexpr Color kRowStarter = Color::Bytes(28, 46, 39, 244);
inline constexpr Color kStroke = Color::Bytes(76, 116, 95, 170);
inline constexpr Color kAccent = Color::Bytes(82, 177, 255);
// This and the two text colours below come from LobbyTheme, so a change there shows on these
// boards too.
inline constexpr Color kAccentGreen = LobbyTheme::kAccentDeep;
inline constexpr Color kMuted = LobbyTheme::kTextMuted;
inline constexpr Color kText = LobbyTheme::kText;

void StylePanel(ui::Node target, Color color, bool outline);
void StyleRoot(ui::Node batterPanel, ui::Node pitcherPanel, ui::Node batterButton,
               ui::Node pitcherButton);
// Styles both tabs in one call, so exactly one of them looks selected.
void StyleTabs(ui::Node batterButton, ui::Node pitcherButton, bool batterSelected);
void StylePositionSlot(ui::Node slot);
void StylePitcherPanel(ui::Node panel);
// Also fixes the row's height, as the starter and reliever functions do for their slots.
void StyleLineupRow(ui::Node row, bool isStarter);
void StyleStarterSlot(ui::Node slot);
void StyleRelieverSlot(ui::Node slot);
ui::Node CreateSectionHeader(ui::Node parent, std::string_view text);

}  // namespace legacy::TeamManagementTheme
