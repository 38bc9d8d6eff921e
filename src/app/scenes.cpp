#include "app/scenes.h"

#include "app/game_cursor.h"
#include "data/data_loader.h"
#include "frontend/exit/exit_dialog.h"
#include "frontend/intro/startup_intro.h"
#include "frontend/menus/main_menu.h"
#include "frontend/menus/mode_select.h"
#include "frontend/scene_names.h"
#include "frontend/setup/team_select.h"
#include "lobby/legacy/scene_panels.h"
#include "lobby/shell/popups.h"
#include "match_screen/match_screen.h"
#include "office/day/between_days.h"
#include "platform/device.h"
#include "save/active_career.h"
#include "save/save_failure_notice.h"
#include "save/saving.h"
#include "ui/scene.h"

namespace {

/// Closing the window must not lose a career unasked. Half a match cannot be saved.
void OnWindowClosed() {
    if (!GameSaveService::Career().careerActive || !ExitDialogController::IsSupportedPlatform()) {
        platform::RequestQuit();
    } else if (ui::ActiveScene() == scene::kGame) {
        ExitDialogController::Show();
    } else {
        ExitDialogController::Show(GameSaveService::SaveAuto);
    }
}

/// A failed save is told where the player will see it: the lobby, once no other dialog is open
/// there. Until he has closed the notice, it waits, through a match or a page that closes it.
void ShowSaveFailureNotice() {
    const std::optional<std::string> notice = GameSaveService::PendingSaveFailureNotice();
    if (notice && FreshLobbyRuntime::CanShowNotice()) {
        FreshLobbyRuntime::ShowNotice(*notice, GameSaveService::NoteSaveFailureNoticeSeen);
    }
}

}  // namespace

void StartGame() {
    ui::RegisterScene(scene::kMainMenu, BuildMainMenuScene);
    ui::RegisterScene(scene::kModeSelect, BuildModeSelectScene);
    ui::RegisterScene(scene::kTeamSelect, BuildTeamSelectScene);
    ui::RegisterScene(scene::kLobby, BuildLobbyScene);
    ui::RegisterScene(scene::kGame, [] { BuildMatchScene([] { ui::LoadScene(scene::kLobby); }); });

    DataLoader::Instance().LoadAllData();
    GameCursorController::Create();
    FreshLobbyRuntime::SetBetweenDays(GameSaveService::SaveDueBetweenDays);
    // Updates come after the frame's routines and clicks, so no operation is under way here.
    ui::Root().OnUpdate([] {
        GameSaveService::WritePendingSaves();
        ShowSaveFailureNotice();
        if (platform::TakeCloseRequest()) OnWindowClosed();
    });
    StartupIntroController::Play();
}
