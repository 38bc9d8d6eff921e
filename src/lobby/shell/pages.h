#pragma once

#include <string_view>

#include "ui/node.h"

/// The ids under which pages enter the history.
namespace page_id {
inline constexpr int kHome = 0;
inline constexpr int kRoster = 1;
inline constexpr int kScout = 3;
inline constexpr int kTeamBatters = 20;
inline constexpr int kTeamPitchers = 21;
inline constexpr int kTeamTactics = 22;
inline constexpr int kScoutDatabase = 31;
inline constexpr int kScoutContracts = 32;
inline constexpr int kScoutFocus = 33;
inline constexpr int kScoutFeedback = 34;
inline constexpr int kRosterDepthMap = 35;
inline constexpr int kCoaches = 44;
inline constexpr int kTraining = 45;
inline constexpr int kMedicalCenter = 46;
inline constexpr int kRecordsRoom = 47;
inline constexpr int kClubOperations = 48;
inline constexpr int kSettings = 49;
inline constexpr int kCoachDuties = 440;
inline constexpr int kCoachDatabase = 441;
inline constexpr int kCoachMarket = 442;
inline constexpr int kCoachOffer = 443;
inline constexpr int kEmployedCoachDetail = 444;
inline constexpr int kIndividualTraining = 451;
inline constexpr int kMedicalRiskAssessment = 460;

constexpr int ReadOnlyTeam(int teamId) {
    return 40'000 + teamId;
}
constexpr int PlayerDetail(int playerId) {
    return 100'000 + playerId;
}
}  // namespace page_id

/// The entries of the navigation rail, from the top.
enum class LobbySection {
    Home,
    Roster,
    TeamManagement,
    Scout,
    Coaches,
    Training,
    Medical,
    Records,
    Operations,
    Settings,
};

namespace FreshLobbyRuntime {

/// How every page starts: highlights its section, enters it in the history, refreshes the frame and
/// closes all pop-ups. Gives the emptied content area to build in.
ui::Node BeginPage(int pageId, std::string_view title, std::string_view subtitle = "");

/// The page on show; home before the first.
int CurrentPageId();
/// The highlighted section. A player's page keeps the one that it was opened from.
LobbySection ActiveTab();

/// Builds the page on show again from current data.
void RefreshPage();
void NavigateBack();
void NavigateForward();
bool CanNavigateBack();
bool CanNavigateForward();

}  // namespace FreshLobbyRuntime
