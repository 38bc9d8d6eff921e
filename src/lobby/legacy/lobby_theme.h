/*
 * Holds the lobby's shared palette and the functions that apply it, along with the node bundle for
 * a menu button.
 */
#pragma once

#include "core/color.h"
#include "ui/node.h"

namespace legacy {

// Declared and not included, because lobby_controller.h includes this header to hold MenuButtonUI
// by value.
class LobbyController;

/// A button of the side menu. Any of its nodes may be missing.
struct MenuButtonUI {
    ui::Node background;
    ui::Node selectedBar;
    ui::Node label;

    void SetSelected(bool selected) const;
};

namespace LobbyTheme {

inline constexpr Color kAppBackground = Color::Bytes(6, 11, 9);
// The fourth number is the alpha, so surfaces let a little of the background through.
inline constexpr Color kSurface = Color::Bytes(15, 27, 23, 235);
inline constexpr Color kSurfaceRaised = Color::Bytes(22, 38, 32, 242);
inline constexpr Color kSurfaceHover = Color::Bytes(30, 52, 44, 248);
inline constexpr Color kBorder = Color::Bytes(116, 158, 136, 70);
inline constexpr Color kAccent = Color::Bytes(74, 227, 142);
inline constexpr Color kAccentDeep = Color::Bytes(65, 222, 135);
// Tied to the accent: a change to kAccentDeep also recolours the bar of the selected menu button.
inline constexpr Color kSuccess = kAccentDeep;
inline constexpr Color kText = Color::Bytes(239, 246, 241);
inline constexpr Color kTextMuted = Color::Bytes(160, 180, 169);

void ApplyLobby(const LobbyController& lobby);
void StylePanel(ui::Node target, Color color, bool outline);
void StyleMenuButton(const MenuButtonUI& menuButton, bool selected);
void StyleMainPanelButtons(ui::Node mainPanel);
void StyleTexts(ui::Node root);
void StyleRosterRow(ui::Node row, int index);

}  // namespace LobbyTheme
}  // namespace legacy
