/*
 * Sets up a running career for the save tests and turns its state into values that can be compared
 * before and after a load.
 */
#include "tests/save/support/career_fixture.h"

#include "save/active_career.h"
#include "save/career_transfer.h"
#include "save/loading.h"
#include "save/save_settings.h"
#include "season/lookups/player_lookups.h"
#include "season/staff/manager_profile.h"
#include "tests/data/support/league_fixture.h"

void StartCareer(std::string_view leagueId, int teamId,
                 const std::vector<std::string>& databaseCountries) {
    // The league comes first, as the career starts in it. The old career is cleared just before
    // the new one, so nothing carries over between tests in one process.
    LoadLeague(leagueId, databaseCountries);
    ManagerProfile::SetName("김감독");
    GameSaveSettings::SetAutoSaveEnabled(false);
    GameSaveService::Career() = {};
    GameSaveService::StartNewCareer(teamId);
}

std::string CareerText() {
    SaveEnvelope envelope = GameSaveService::CaptureEnvelope("", "");
    // The description belongs to the save, not to the career, and would make equal careers differ.
    envelope.metadata.reset();
    return GameSaveService::EnvelopeToJson(envelope);
}

std::vector<std::pair<int, float>> CurrentOveralls() {
    std::vector<std::pair<int, float>> overalls;
    for (const PlayerRef& player : FreshLobbyRuntime::GetAllPlayers())
        overalls.emplace_back(player->id, player->GetCurrentOverallRating());
    return overalls;
}
