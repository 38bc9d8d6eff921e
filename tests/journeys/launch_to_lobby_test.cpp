/*
 * Plays the game from the title screen to the lobby and out again through its screens, by clicks,
 * keys and typed text sent to the fixture's `screen`. Each test then checks two sides of the same
 * step: what the screen shows, and what the stores behind it hold, such as the manager's profile,
 * the save slots, the active league and the quit request. A test starts with Launch or
 * StartNewGame, and a later Launch stands for starting the program again, so what is still there
 * afterwards came from disk. An error a test provokes is announced with AllowError before the
 * click that causes it.
 */
#include <gmock/gmock.h>

#include "core/lists.h"
#include "core/stored_settings.h"
#include "data/front_office_data_access.h"
#include "data/game_state_changes.h"
#include "data/league_catalog.h"
#include "frontend/exit/exit_dialog.h"
#include "frontend/scene_names.h"
#include "frontend/setup/league_setup.h"
#include "office/day/vacation.h"
#include "platform/device.h"
#include "save/active_career.h"
#include "save/save_files.h"
#include "save/save_list.h"
#include "save/save_paths.h"
#include "save/save_settings.h"
#include "season/staff/manager_profile.h"
#include "tests/app/support/game_journey.h"
#include "tests/save/support/career_fixture.h"
#include "ui/input.h"
#include "ui/inspect.h"
#include "ui/scene.h"

namespace {

using platform::Key;
using testing::UnorderedElementsAre;
using LaunchToLobby = GameJourney;

// Display names in the order the slots are listed. The tests compare them unordered, so they do
// not depend on that order.
std::vector<std::string> SaveNames() {
    return Map(GameSaveService::ListSlots(), &GameSaveSlotInfo::displayName);
}

TEST_F(LaunchToLobby, ANewcomerMakesAManagerAndPicksAClub) {
    Launch();
    ExpectLooksRight("menu_title");
    screen->Click("StartButton");
    ExpectLooksRight("menu_start_choice");
    screen->Click("게임 불러오기 없음");
    screen->Click("새 게임");

    // The leading blank is trimmed, while the tag is kept as plain text: the name comes back as
    // "<size=9>김", both in the profile and in the name of the first save.
    screen->Fill("NameInput", " <size=9>김");
    // 1999 is no leap year, so 0229 is no date in it, and the form must refuse without creating a
    // profile. The digits are typed without naming a field, so they count on the focus having
    // moved on after the year.
    screen->Fill("BirthYearInput", "1999");
    screen->Type("0229");
    screen->Click("모드 선택으로");
    ExpectLooksRight("menu_manager_refused");
    EXPECT_FALSE(ManagerProfile::HasProfile());

    // Just the year is filled in again. The month and day survive the refusal, and since 2000 is a
    // leap year they now make 2000-02-29.
    screen->Fill("BirthYearInput", "2000");
    screen->Click("수비 야구");
    ExpectLooksRight("menu_manager");
    screen->Click("모드 선택으로");
    EXPECT_EQ(ManagerProfile::Name(), "<size=9>김");
    EXPECT_EQ(ManagerProfile::BirthDate(), "2000-02-29");
    EXPECT_EQ(ManagerProfile::Style(), ManagerProfile::CoachingStyle::Defense);
    ExpectLooksRight("menu_mode");

    screen->Click("리그 모드");
    EXPECT_TRUE(screen->Shows(
        "대한민국에서 시작 | 10개 구단 · 정규 144경기 · 신인 7라운드 | 데이터베이스 8개국"));
    ExpectLooksRight("menu_league");
    screen->Click("구단 선택");
    ExpectLooksRight("menu_clubs_kbo");
    ChooseClub(6);
    EXPECT_EQ(ui::ActiveScene(), scene::kLobby);
    // Reaching the lobby has already written one auto-save, and nothing else is in the list.
    EXPECT_THAT(SaveNames(), UnorderedElementsAre("<size=9>김 - 자동 저장"));
}

TEST_F(LaunchToLobby, InEveryLeagueTheChosenCardIsTheClubOneGets) {
    GameSaveSettings::SetAutoSaveEnabled(false);
    for (const LeagueDefinition& league : LeagueSetupCatalog::All()) {
        Launch();
        CreateManager();
        ChooseLeague(league.leagueId);
        // The first test has already checked the KBO's page of clubs, under the name
        // menu_clubs_kbo.
        if (league.leagueId != "KBO") ExpectLooksRight("menu_clubs_" + league.leagueId);
        // The number of clubs doubles as the id of the last one, as ids count from 1. The name has
        // to be read after ChooseLeague, because GetTeam looks in the league that is then active.
        const std::string lastClub = FrontOfficeDataAccess::GetTeam(league.teamCount)->name;
        ChooseClub(league.teamCount);
        EXPECT_EQ(LeagueSetupCatalog::ActiveLeague().leagueId, league.leagueId);
        EXPECT_EQ(FrontOfficeDataAccess::GetTeam(FrontOfficeDataAccess::SelectedTeamId())->name,
                  lastClub);
        EXPECT_TRUE(screen->Shows(lastClub));
    }
}

TEST_F(LaunchToLobby, OfferedDatabaseCountriesCanBeDroppedButNotTheLeaguesOwn) {
    Launch();
    ModeSelectController::ShowLeagueSetup(ui::Find("MainMenuCanvas"),
                                          ModeSelectController::DatabaseChoice::Offered);
    // Two countries are clicked but one goes: the eight on offer become seven, because KOR is the
    // country of the league itself and stays.
    screen->Click("Database_KOR");
    screen->Click("Database_JPN");
    EXPECT_TRUE(screen->Shows("데이터베이스 7개국"));
    ExpectLooksRight("menu_league_databases");
}

TEST_F(LaunchToLobby, ACareerIsSavedQuitAndFoundAgain) {
    StartNewGame("KBO", 3);
    FreshLobbyRuntime::RunVacationInstant({DateTime(2026, 4, 2)});
    screen->Click("설정");
    const auto saveAs = [&](std::string_view name) {
        screen->Click("저장하기");
        screen->Fill("SaveNameInput", name);
        screen->Click("ConfirmSaveButton");
    };
    // Names that differ in case alone collide. "a" meets "A" and becomes "a (2)" as a new file; "a
    // (2)" then meets itself and becomes "a (3)"; the last "a" overwrites "A" and takes over its
    // display name. With the auto-save that makes four slots.
    saveAs("A");
    saveAs("a");
    ExpectLooksRight("settings_overwrite_prompt");
    screen->Click("새 파일");
    saveAs("a (2)");
    screen->Click("새 파일");
    saveAs("a");
    screen->Click("덮어쓰기");
    EXPECT_TRUE(screen->Shows("현재 진행 상황을 'a'에 저장했습니다."));
    EXPECT_THAT(SaveNames(), UnorderedElementsAre("a", "a (2)", "a (3)", "김민준 - 자동 저장"));
    screen->Click("저장하기");
    ExpectLooksRight("settings_save_dialog");
    screen->Click("닫기");

    // The weekly cadence chosen here is read back after the second Launch, as EverySevenDays, so
    // the setting has to outlive the session.
    screen->Click("1주");
    screen->Click("전체화면");
    EXPECT_TRUE(platform::IsFullScreen());
    screen->Click("창 모드");
    EXPECT_FALSE(platform::IsFullScreen());
    ExpectLooksRight("settings");

    screen->Click("홈");
    // Taken before quitting, to be compared with the career loaded at the end. That one comes from
    // the auto-save, so its slot must hold the career as it stood at the exit.
    const std::string career = CareerText();
    screen->Click("게임 나가기");
    ExpectLooksRight("exit_dialog");
    screen->Click("저장하고 종료");
    EXPECT_TRUE(platform::QuitRequested());

    Launch();
    EXPECT_EQ(GameSaveSettings::Cadence(), GameSaveSettings::AutoSaveCadence::EverySevenDays);
    screen->Click("StartButton");
    screen->Click("게임 불러오기");
    screen->Click("SaveRow");
    ExpectLooksRight("menu_load");
    screen->Fill("SaveSearch", "없는 이름");
    EXPECT_TRUE(screen->Shows("저장된 게임이 없습니다."));
    // Of the four names just the auto-save's contains this word, so SaveRow can mean no other
    // slot.
    screen->Fill("SaveSearch", "자동");
    screen->Click("SaveRow");
    screen->Click("LoadButton");
    screen->RunFrames(2);
    EXPECT_EQ(ui::ActiveScene(), scene::kLobby);
    // Compared inside EXPECT_TRUE, so that a failure does not print two whole careers.
    EXPECT_TRUE(CareerText() == career);
}

TEST_F(LaunchToLobby, ADamagedSaveGivesItsMessageAndCanBeDeleted) {
    StartNewGame("LIDOM");
    Launch();
    screen->Click("StartButton");
    screen->Click("게임 불러오기");
    // The file is spoiled after the list has been drawn, so its row can still be chosen and it is
    // the loading that fails.
    ASSERT_TRUE(Files::WriteDurably(*GameSaveService::ListSlots().at(0).sourcePath, "{"));
    screen->AllowError("불러오기 검증 실패");
    screen->Click("SaveRow");
    screen->Click("LoadButton");
    EXPECT_TRUE(screen->Shows("저장 파일이 손상되었거나 읽을 수 없습니다."));
    // The saved career was in LIDOM. The failed load must leave the league that the relaunch made
    // active.
    EXPECT_EQ(LeagueSetupCatalog::ActiveLeague().leagueId, "KBO");

    // Deleting takes two clicks: after the first the file is still on disk, and the second removes
    // it.
    screen->Click("삭제");
    EXPECT_EQ(Files::List(GameSaveService::LocalDirectory(), "").size(), 1u);
    screen->Click("삭제");
    EXPECT_TRUE(screen->Shows("저장 파일을 삭제했습니다."));
    EXPECT_TRUE(Files::List(GameSaveService::LocalDirectory(), "").empty());
}

TEST_F(LaunchToLobby, EachFailedAutoSaveIsToldOnceInWordsThatNameTheCause) {
    StartNewGame("KBO");
    GameSaveSettings::SetAutoSaveEnabled(true);
    screen->AllowError("저장 실패");
    const auto failAnAutoSave = [this] {
        const Files::Path path =
            GameSaveService::LocalPath("autosave_" + GameSaveService::Career().activeCareerId);
        // Writing to /dev/full fails as a full disk does, which is why the message can name lack
        // of space. create_symlink throws if the name is taken, so a second failure can be staged
        // only if nothing is left at the path it is given.
        std::filesystem::create_symlink("/dev/full", GameSaveService::TemporaryPath(path));
        // No club has played -1 games, so the count differs from the real one and an auto-save is
        // due.
        GameSaveService::Career().lastAutoSaveTeamGames = -1;
        GameSaveService::NotifyGameStateChanged();
        screen->RunFrames(1);
        // The auto-save is written in the background; its outcome is taken on the next frame.
        GameSaveService::AwaitBackgroundWrite();
        screen->RunFrames(1);
    };
    failAnAutoSave();
    EXPECT_TRUE(screen->Shows("저장하지 못했습니다. 저장 공간이 부족합니다."));
    ExpectLooksRight("autosave_failed");
    screen->Click("확인");
    screen->RunFrames(1);
    EXPECT_FALSE(screen->Shows("저장하지 못했습니다."));
    // The next failure is news again, though the player has seen one.
    failAnAutoSave();
    EXPECT_TRUE(screen->Shows("저장하지 못했습니다. 저장 공간이 부족합니다."));
}

TEST_F(LaunchToLobby, TheTitleStartsOnAnyKeyButNotThroughTheExitDialog) {
    Launch();
    // Press and release are sent one by one. The press lands on the exit button, so it must open
    // the dialog and not also count as the press that starts the game.
    screen->Send(
        platform::PointerPressed{*ui::PressPoint(screen->Find("MainMenuExitButton")), true});
    screen->Send(platform::PointerReleased{ui::CurrentPointer().position});
    ASSERT_TRUE(ExitDialogController::IsOpen());
    ExpectLooksRight("exit_dialog_title");
    // The same key starts the game at the end of this test. While the dialog is open it must leave
    // the scene alone.
    screen->Press(Key::Other);
    screen->Press(Key::Down);
    EXPECT_EQ(ui::Focused().Name(), "ExitWithoutSaveButton");
    screen->Press(Key::Escape);
    EXPECT_FALSE(ExitDialogController::IsOpen());
    EXPECT_EQ(ui::ActiveScene(), scene::kMainMenu);

    ui::ClearFocus();
    screen->Press(Key::Other);
    EXPECT_EQ(ui::ActiveScene(), scene::kModeSelect);
}

TEST_F(LaunchToLobby, AnUnwritableFolderIsShownAndAFailedSaveDoesNotQuit) {
    const Files::Path root = GameSaveSettings::RootDirectory();
    // A plain file takes the place of the folder, so no folder of that name can be made and no
    // save can be written. Saves already in it are lost.
    const auto blockTheFolder = [&] {
        std::filesystem::remove_all(root);
        ASSERT_TRUE(Files::WriteDurably(root, "a file in the way"));
    };
    blockTheFolder();
    Launch();
    screen->Click("StartButton");
    EXPECT_TRUE(screen->Shows("선택한 폴더에 저장할 수 없습니다: "));
    ExpectLooksRight("menu_unwritable");

    // The file has to go before a new career can be saved there.
    ASSERT_TRUE(Files::Remove(root));
    StartNewGame("CPBL");
    blockTheFolder();
    screen->AllowError("저장 실패");
    screen->Click("설정");
    screen->Click("저장 폴더 변경");
    EXPECT_TRUE(screen->Shows("선택한 폴더에 저장할 수 없습니다: "));

    // Closing the window leads to the exit dialog, not straight out. A failed save keeps the
    // program running, and leaving without saving is still possible afterwards.
    platform::RequestClose();
    screen->RunFrames(2);
    screen->Click("저장하고 종료");
    EXPECT_TRUE(screen->Shows("저장하지 못했습니다. 저장 폴더를 확인하세요."));
    EXPECT_FALSE(platform::QuitRequested());
    screen->Click("저장 없이 종료");
    EXPECT_TRUE(platform::QuitRequested());
}

}  // namespace
