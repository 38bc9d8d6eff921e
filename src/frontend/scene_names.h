/*
 * Names the scenes for `ui::LoadScene`, so that callers share one spelling of each.
 */
#pragma once

namespace scene {

inline constexpr char kMainMenu[] = "MainMenu";
inline constexpr char kModeSelect[] = "ModeSelect";
inline constexpr char kTeamSelect[] = "TeamSelect";
inline constexpr char kLobby[] = "Lobby";
inline constexpr char kGame[] = "Game";

}  // namespace scene
