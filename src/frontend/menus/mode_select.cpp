/*
 * Builds the mode selection and, when the main menu asked for it, the choice between a new and a
 * saved game on top. In that case the mode screen is built at once but hidden, and the callback
 * passed to manager creation reveals it. Without the request the mode screen shows directly. Both
 * back buttons return to the main menu.
 */
#include "frontend/menus/mode_select.h"

#include <utility>

#include "data/game_manager.h"
#include "data/league_catalog.h"
#include "frontend/menu_kit.h"
#include "frontend/menus/load_game.h"
#include "frontend/scene_names.h"
#include "frontend/setup/league_setup.h"
#include "frontend/setup/manager_creation.h"
#include "save/active_career.h"
#include "save/save_list.h"
#include "ui/picture.h"
#include "ui/scene.h"

namespace ModeSelectController {
namespace {

constexpr menu::ButtonLook kNothingToLoad{Color::Bytes(30, 46, 40), menu::kMuted};

// Carries the request across the scene change, where no node of the old scene can. It serves one
// build of the scene and is then cleared.
bool startChoiceRequested = false;

void OnBackButton() {
    ui::LoadScene(scene::kMainMenu);
}

void OnLeagueModeButton(ui::Node canvas) {
    // Kept in the GameManager instance, so the choice does not depend on this scene's nodes.
    GameManager::Instance().selectedMode = GameSaveService::kLeagueMode;
    ShowLeagueSetup(canvas);
}

void BuildLeagueModeButton(ui::Node screen) {
    // The whole card is the button. It does not go through menu::Button, so it sets its own
    // outline and hover colour here, and the click opens the setup on the canvas, not inside this
    // screen.
    const ui::Node card = menu::Card(screen, "LeagueModeButton")
                              .Pin(ui::kCenter, {0.0f, -10.0f}, {720.0f, 400.0f})
                              .Outline(menu::kAccent.WithAlpha(0.6f), 2.0f)
                              .HoverTint(Color::Bytes(24, 58, 47))
                              .OnClick([screen] { OnLeagueModeButton(screen.Canvas()); });
    card.AddImage("Icon", ui::LoadPicture("UI/Generated/lobby_nav_icon_7"))
        .Tint(menu::kAccent)
        .Pin(ui::kTop, {0.0f, -48.0f}, {88.0f, 88.0f});
    menu::Label(card, "Label", "리그 모드", {44.0f, menu::kInk, true, ui::kCenter})
        .TopStrip(150.0f, 62.0f);
    menu::Label(card, "Description", "구단 하나를 맡아 시즌을 거듭하며 우승에 도전합니다.",
                {20.0f, menu::kMuted, false, ui::kCenter})
        .TopStrip(218.0f, 34.0f);

    const ui::Node flags = card.AddGroup("Flags")
                               .BottomStrip(64.0f, 40.0f, 64.0f)
                               .Row({.spacing = 16.0f, .share = true});
    // One flag per league, not per country: two leagues of the same country would show its flag
    // twice.
    for (const LeagueDefinition& league : LeagueSetupCatalog::All())
        AddCountryFlagIcon(flags, league.countryCode);
}

ui::Node BuildModeScreen(ui::Node canvas) {
    const ui::Node screen = canvas.AddGroup("ModeScreen");
    menu::Label(screen, "Title", "모드 선택", {52.0f, menu::kInk, true, ui::kCenter})
        .Pin(ui::kCenter, {0.0f, 290.0f}, {900.0f, 80.0f});
    BuildLeagueModeButton(screen);
    menu::Button(screen, "BackButton", "뒤로", menu::kBack, OnBackButton)
        .Pin(ui::kCenter, {0.0f, -290.0f}, {220.0f, 60.0f});
    return screen;
}

void ShowStartChoiceOverlay(ui::Node canvas, ui::Node modeScreen) {
    constexpr float kMargin = 52.0f;
    // Lists the saves anew on each call. The load overlay opened from here can delete the last
    // save, and a later click must then open nothing, although canLoad still holds the earlier
    // answer.
    const auto hasSaves = [] { return !GameSaveService::ListSlots().empty(); };
    const bool canLoad = hasSaves();

    const ui::Node overlay = menu::Overlay(canvas, "StartChoiceOverlay");
    const ui::Node card = menu::Card(overlay).Pin(ui::kCenter, {}, {620.0f, 480.0f});
    menu::Heading(card, "게임 시작",
                  canLoad ? "저장된 게임을 이어가거나 새 커리어를 시작합니다."
                          : "새 감독 커리어를 시작합니다.",
                  kMargin);
    menu::Button(card, "NewGameButton", "새 게임", menu::kConfirm, [=] {
        overlay.Destroy();
        // The mode screen was hidden before this overlay opened, and this callback is what shows
        // it again.
        ShowManagerCreation(canvas, [modeScreen] { modeScreen.Visible(true); });
    }).TopStrip(168.0f, 76.0f, kMargin);
    // Without saves the button keeps its place but gets another text and a muted look. The strips
    // run from 168 to 244, 260 to 336 and 368 to 428, which leaves 52 below, the same as the
    // margin.
    menu::Button(card, "LoadGameButton", canLoad ? "게임 불러오기" : "게임 불러오기 없음",
                 canLoad ? menu::kPlain : kNothingToLoad,
                 [=] {
                     if (hasSaves()) ShowLoadGameOverlay(canvas);
                 })
        .TopStrip(260.0f, 76.0f, kMargin);
    menu::Button(card, "BackButton", "뒤로", menu::kBack, OnBackButton)
        .TopStrip(368.0f, 60.0f, kMargin);
}

}  // namespace

void OpenStartChoiceOnLoad() {
    startChoiceRequested = true;
}

}  // namespace ModeSelectController

void BuildModeSelectScene() {
    // Runs before the start choice lists the saves, so that list reflects the folder after the
    // removal.
    GameSaveService::RemoveLegacyAutoSaveBackups();
    const ui::Node canvas = menu::BallparkCanvas("ModeSelectCanvas", 0.35f);
    const ui::Node modeScreen = ModeSelectController::BuildModeScreen(canvas);
    // Reads and clears the request in one step, so a later visit without a new request goes
    // straight to the mode screen.
    if (std::exchange(ModeSelectController::startChoiceRequested, false)) {
        // Visible returns the node, so the screen is hidden and handed over in one expression.
        ModeSelectController::ShowStartChoiceOverlay(canvas, modeScreen.Visible(false));
    }
}
