/*
 * Builds the title screen and turns a click, a key press or a tap into the same start. The canvas
 * update checks keys and touches each frame once the intro is gone, and every route ends in
 * OnStartButton. That method makes sure a save folder is chosen before it asks for the start
 * choice and loads the mode selection; a failure is shown on the screen and leaves the menu
 * usable.
 */
#include "frontend/menus/main_menu.h"

#include "core/lists.h"
#include "core/log.h"
#include "frontend/exit/exit_dialog.h"
#include "frontend/intro/startup_intro.h"
#include "frontend/menu_kit.h"
#include "frontend/menus/mode_select.h"
#include "frontend/scene_names.h"
#include "save/save_settings.h"
#include "ui/input.h"
#include "ui/picture.h"
#include "ui/scene.h"

namespace {

class MainMenuController {
public:
    explicit MainMenuController(ui::Node canvas) {
        BuildTitle(canvas);
        // From Child on, the chain addresses the label, so settings for the button itself must
        // come before it.
        menu::Button(canvas, "StartButton", "게임 시작", menu::kConfirm,
                     [this] { OnStartButton(); })
            .Pin(ui::kCenter, {0.0f, -140.0f}, {380.0f, 76.0f})
            .Shadow(kBlack.WithAlpha(0.5f), {0.0f, -6.0f}, 24.0f)
            .Child("Label")
            .FontSize(26.0f);
        // Offsets count upwards from the centre: the start button ends at -178 and this one begins
        // at -194, a gap of 16.
        exitButton_ =
            ExitDialogController::CreateQuietTrigger(canvas, "MainMenuExitButton", "게임 나가기",
                                                     [] { ExitDialogController::Show(); })
                .Pin(ui::kCenter, {0.0f, -222.0f}, {380.0f, 56.0f});
        // Stays hidden until OnStartButton has a failure to report.
        feedback_ = menu::Frame(canvas, "StartFeedback", menu::kFieldFill)
                        .Pin(ui::kBottom, {0.0f, 120.0f}, {1200.0f, 84.0f})
                        .Visible(false);
        menu::Literal(feedback_, "Message", "", {19.0f, menu::kDangerInk, false, ui::kCenter})
            .Wrap()
            .Inset(12.0f);

        canvas.OnUpdate([this] {
            // A press meant to hurry the intro must not also leave the menu unseen.
            if (StartupIntroController::IsPlaying()) return;
            if (ShouldStartFromKeyboard() || ShouldStartFromTouch()) OnStartButton();
        });
    }

private:
    static void BuildTitle(ui::Node canvas) {
        canvas.AddImage("Emblem", ui::LoadPicture("UI/window_icon"))
            .Pin(ui::kCenter, {0.0f, 400.0f}, {96.0f, 96.0f});
        // The name is added as plain text and stays the same in every language, while the tagline
        // goes through Label and is translated.
        canvas.AddText("Title", "PENNANTRY", {128.0f, menu::kInk, true, ui::kCenter})
            .LetterSpacing(8.0f)
            .Pin(ui::kCenter, {0.0f, 268.0f}, {1300.0f, 160.0f});
        canvas.AddPanel("Rule", menu::kAccent).Pin(ui::kCenter, {0.0f, 184.0f}, {120.0f, 4.0f});
        menu::Label(canvas, "Tagline", "야구 구단 경영 시뮬레이션",
                    {26.0f, menu::kAccent, true, ui::kCenter})
            .LetterSpacing(12.0f)
            .Pin(ui::kCenter, {0.0f, 144.0f}, {900.0f, 44.0f});
    }

    bool ShouldStartFromKeyboard() const {
        using enum ui::Key;
        if (!ui::AnyKeyWentDown()) return false;
        const bool navigating =
            Any(std::array{Up, Down, Left, Right, Tab, Escape}, ui::KeyWentDown);
        // These keys move the focus or serve the exit dialog where that is supported. On other
        // platforms they fall through and can start the game like any other key.
        if (navigating && ExitDialogController::IsSupportedPlatform()) return false;
        // A selected button takes the confirm keys itself.
        if (ui::KeyWentDown(Enter) || ui::KeyWentDown(Space)) return !ui::Focused();
        // Any remaining key starts the game, except while the exit button has the focus.
        return !exitButton_ || ui::Focused() != exitButton_;
    }

    bool ShouldStartFromTouch() const {
        const ui::Pointer& pointer = ui::CurrentPointer();
        // Only a finger counts, so a mouse click beside the buttons does nothing. A press on the
        // exit button or a node inside it is left to that button.
        return ui::PointerWentDown() && pointer.finger &&
               !(exitButton_ && pointer.pressed.IsWithin(exitButton_));
    }

    void OnStartButton() {
        // A tap on the start button can arrive here twice, from the canvas update and from the
        // click, and started_ lets only the first through.
        if (started_ || ExitDialogController::IsInputBlocked()) return;
        // Returning before started_ is set lets the player try again after a failure.
        if (const Result<> folder = GameSaveSettings::EnsureFolderSelected(); !folder) {
            Log::Warning("[GameSave] {}", folder.Error());
            feedback_.Visible(true).Child("Message").Text(folder.Error());
            return;
        }
        started_ = true;
        // Must be set before the scene loads, because BuildModeSelectScene reads the request while
        // building.
        ModeSelectController::OpenStartChoiceOnLoad();
        ui::LoadScene(scene::kModeSelect);
    }

    ui::Node exitButton_;
    ui::Node feedback_;
    bool started_ = false;
};

}  // namespace

void BuildMainMenuScene() {
    const ui::Node canvas = menu::BallparkCanvas("MainMenuCanvas", 0.0f);
    canvas.Attach<MainMenuController>(canvas);
}
