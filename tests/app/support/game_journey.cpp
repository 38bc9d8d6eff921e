/*
 * Drives the program through its screens as a player would, by clicking and filling nodes found by
 * name or label. `Launch` must come first, since it creates the `screen` that the other steps use.
 * Each step ends with the click that opens the screen the next one expects.
 */
#include "tests/app/support/game_journey.h"

#include <gmock/gmock.h>

#include "app/scenes.h"
#include "core/stored_settings.h"
#include "data/front_office_data_access.h"
#include "frontend/scene_names.h"
#include "platform/device.h"
#include "save/active_career.h"
#include "save/lobby_snapshot.h"
#include "save/saving.h"
#include "tests/season/support/season_fixture.h"
#include "ui/scene.h"

void GameJourney::TearDown() {
    GameSaveService::FinishSaves();
}

void GameJourney::Launch() {
    // The old screen goes before the state it was showing is cleared. The reloads then leave
    // nothing in memory from the run before, so a second launch sees only what was saved.
    screen.reset();
    ResetSeason();
    ResetLeagueData();
    FreshLobbyRuntime::ResetCareerState();
    GameSaveService::Career() = {};
    StoredSettings::Reload();

    screen.emplace();
    StartGame();
    // The menu scene alone is not enough: the intro must be gone too before a click is made.
    screen->RunUntil(
        [] { return ui::ActiveScene() == scene::kMainMenu && !ui::Find("StartupIntro"); }, 60.0f,
        0.25f);
}

void GameJourney::CreateManager(std::string_view name) {
    screen->Click("StartButton");
    screen->Click("새 게임");
    screen->Fill("NameInput", name);
    screen->Fill("BirthYearInput", "1980");
    screen->Fill("BirthMonthInput", "5");
    screen->Fill("BirthDayInput", "14");
    screen->Click("모드 선택으로");
}

void GameJourney::ChooseLeague(std::string_view leagueId) {
    screen->Click("리그 모드");
    screen->Click("League_" + std::string(leagueId));
    screen->Click("구단 선택");
}

void GameJourney::ChooseClub(int teamId) {
    const TeamRef team = FrontOfficeDataAccess::GetTeam(teamId);
    for (const std::string& group : {team->leagueGroup, team->divisionGroup}) {
        // A club's groups may be empty or have no node on this screen, so only those found are
        // clicked.
        if (!group.empty() && screen->Find(group)) screen->Click(group);
    }
    screen->Click(team->name);
    // A scene switches at the end of a frame, so the click alone would not be enough.
    screen->RunFrames(2);
}

void GameJourney::StartNewGame(std::string_view leagueId, int teamId) {
    Launch();
    CreateManager();
    ChooseLeague(leagueId);
    ChooseClub(teamId);
}

void GameJourney::LoadNewestSave() {
    screen->Click("StartButton");
    screen->Click("게임 불러오기");
    screen->Click("SaveRow");
    screen->Click("LoadButton");
    screen->RunFrames(2);
}

void GameJourney::ExpectLooksRight(std::string_view screenshotName) {
    screen->Screenshot(screenshotName);
    EXPECT_THAT(screen->Problems(), testing::IsEmpty()) << screenshotName;
}
