#pragma once

namespace FreshLobbyRuntime {

void ShowScout();
void ShowScoutDatabase();
void ShowScoutContracts();
void ShowScoutFocus();
void ShowScoutFeedback();
void ShowRosterDepthMap();

void ShowCoaches();
void ShowCoachDuties();
void ShowCoachDatabase();
void ShowCoachMarket();
void ShowCoachOfferPage();
/// The page of the employed coach who was selected last, or else the coaches page.
void ShowSelectedCoachDetail();

}  // namespace FreshLobbyRuntime
