/*
 * Builds the settings page as three cards, for saving, auto-saving and the display, and carries
 * out the presses of their buttons. No handler patches the page in place: it changes the setting,
 * leaves its outcome in the feedback variables below and ends in ShowSettings, which builds the
 * page again from the settings as they are then. ReportOnSettings takes that path for a ready
 * text, and SelectDisplayMode takes its own because its words are chosen during the build. The
 * feedback variables outlive the page's nodes, so an outcome is still there after the rebuild it
 * causes.
 */
#include "lobby/settings/settings_page.h"

#include <fmt/format.h>

#include "core/lists.h"
#include "data/localization.h"
#include "frontend/save_texts.h"
#include "lobby/settings/manual_save_dialog.h"
#include "lobby/settings/settings_kit.h"
#include "lobby/shell/frame.h"
#include "lobby/shell/kit/palette.h"
#include "lobby/shell/kit/widgets.h"
#include "lobby/shell/pages.h"
#include "platform/device.h"
#include "save/active_career.h"
#include "save/save_list.h"
#include "save/save_settings.h"
#include "ui/scroll_view.h"

namespace FreshLobbyRuntime {
namespace {

using GameSaveSettings::AutoSaveCadence;

// Each switch to windowed mode asks for this size, whatever size the window had before.
constexpr int kWindowedModeWidth = 1600;
constexpr int kWindowedModeHeight = 900;
constexpr float kMargin = 28.0f;
// ButtonRow takes both the height of its strip and the size of its grid cells from here, so a
// taller button also needs more room in each card that has a row.
constexpr Vec2 kButtonSize{200.0f, 52.0f};
constexpr float kDisabledOpacity = 0.4f;

// Shown as it stands, so callers pass it through T first. It is not read while
// feedbackNamesDisplayMode is set.
std::string settingsFeedback;
Outcome feedbackOutcome = Outcome::Done;
// A display-mode notice is worded when the page is built, so it names the mode the window is in
// now rather than the one asked for: the switch can fail, and the player can leave full screen
// from outside the game.
bool feedbackNamesDisplayMode = false;

// Empty until the first action, which leaves the feedback line of a fresh page blank.
std::string FeedbackText() {
    if (!feedbackNamesDisplayMode) return settingsFeedback;
    return T(platform::IsFullScreen() ? "전체화면으로 전환했습니다." : "창 모드로 전환했습니다.");
}

SettingsLook LookOf(bool selected) {
    return selected ? SettingsLook::Accent : SettingsLook::Plain;
}

/// Room for buttons side by side.
ui::Node ButtonRow(ui::Node card, float top) {
    return card.AddGroup("Buttons")
        .TopStrip(top, kButtonSize.y, kMargin)
        .Grid({.size = kButtonSize, .spacing = {12.0f, 0.0f}});
}

// Success and failure both carry a text for the player, so the result is reported either way and
// only the colour differs.
void ChangeSaveFolder() {
    const Result<std::string> applied = GameSaveSettings::ChooseAndApplyFolder();
    ReportOnSettings(T(applied ? *applied : applied.Error()),
                     applied ? Outcome::Done : Outcome::Failed);
}

void ToggleAutoSave() {
    // The flag is stored before the schedule is reset, so the reset already runs under the new
    // setting. The message below reads the flag again and so names the state that was stored.
    GameSaveSettings::SetAutoSaveEnabled(!GameSaveSettings::AutoSaveEnabled());
    GameSaveService::ResetAutoSaveSchedule();
    ReportOnSettings(
        T(GameSaveSettings::AutoSaveEnabled() ? "자동 저장을 켰습니다." : "자동 저장을 껐습니다."));
}

// The message is joined from three parts translated one by one: with the label "3일" it reads "자동
// 저장 간격을 3일로 설정했습니다." before translation. The label must therefore be the untranslated text.
void SetAutoSaveCadence(AutoSaveCadence cadence, std::string_view label) {
    GameSaveSettings::SetCadence(cadence);
    GameSaveService::ResetAutoSaveSchedule();
    GameSaveService::RemoveLegacyAutoSaveBackups();
    ReportOnSettings(T("자동 저장 간격을 ") + T(label) + T("로 설정했습니다."));
}

void SelectDisplayMode(bool windowed) {
    if (windowed) {
        platform::EnterWindowedMode(kWindowedModeWidth, kWindowedModeHeight);
    } else {
        platform::EnterFullScreen();
    }
    // The outcome goes back to Done so that the red of an earlier failure does not colour the
    // notice of this switch.
    settingsFeedback.clear();
    feedbackOutcome = Outcome::Done;
    feedbackNamesDisplayMode = true;
    ShowSettings();
}

void BuildSaveSettings(ui::Node card) {
    SectionTitle(card, "게임 저장", "로컬 저장");
    Text(card, "FolderLabel", "현재 저장 폴더", Bold(15, palette::kMuted))
        .TopStrip(72.0f, 28.0f, kMargin);
    const ui::Node field =
        Tile(card, "FolderField", Color::Bytes(8, 24, 19, 245), Color::Bytes(94, 145, 118, 90))
            .TopStrip(104.0f, 52.0f, kMargin);
    // A folder path is the player's own text, so markup is off and its characters show literally.
    // A long path is shrunk to fit the field.
    FitText(field, "Folder", GameSaveSettings::LocalSaveDirectory().string(), Plain(16), 10.0f)
        .Markup(false)
        .Inset(16.0f, 0.0f, 16.0f, 0.0f);

    // One listing gives both the number of files and their total size, so the two figures describe
    // the same moment.
    const auto saves = GameSaveService::ListSlots();
    const std::string summary =
        fmt::format("{}{}{}  |  {}", T("저장 파일 "), saves.size(), T("개"),
                    FormatFileSize(Sum(saves, &GameSaveSlotInfo::fileSizeBytes)));
    Text(card, "Summary", summary, Plain(15, palette::kMuted)).TopStrip(164.0f, 28.0f, kMargin);

    const ui::Node buttons = ButtonRow(card, 208.0f);
    SettingsButton(buttons, "SaveButton", "저장하기", SettingsLook::Accent, OpenManualSaveModal);
    SettingsButton(buttons, "ChangeFolderButton", "저장 폴더 변경", SettingsLook::Plain,
                   ChangeSaveFolder);
    // The tone is picked at build time from the stored outcome, together with the text it belongs
    // to.
    const Color tone = feedbackOutcome == Outcome::Failed ? palette::kWarningRed : palette::kAccent;
    Text(card, "Feedback", FeedbackText(), Bold(15, tone))
        .Markup(false)
        .Wrap()
        .TopStrip(270.0f, 48.0f, kMargin);
}

// The switch and the interval buttons are drawn from the stored settings alone. A press stores the
// new value and rebuilds the page, so no state is kept in the nodes.
void BuildAutoSaveSettings(ui::Node card) {
    SectionTitle(card, "자동 저장", "게임 진행 간격에 따라 저장");
    const bool enabled = GameSaveSettings::AutoSaveEnabled();
    const ui::Node toggle =
        Tile(card, "AutoSaveToggle", Color::Bytes(11, 31, 25, 245),
             enabled ? Color::Bytes(79, 222, 142, 150) : Color::Bytes(111, 132, 123, 100));
    // The whole row is the button. It covers 76 to 136 below the top of the card, which leaves 16
    // before the interval's label at 152.
    MakeButton(toggle, ToggleAutoSave).Pin(ui::kTopLeft, {kMargin, -76.0f}, {624.0f, 60.0f});
    // The right inset of 120 keeps the label clear of the on or off text, which is aligned to the
    // right of the same row.
    Text(toggle, "Label", "자동 저장 사용", Bold(17)).Inset(20.0f, 0.0f, 120.0f, 0.0f);
    Text(toggle, "State", enabled ? "켜짐" : "꺼짐",
         Bold(17, enabled ? palette::kAccent : palette::kMuted, ui::kRight))
        .Inset(20.0f, 0.0f, 20.0f, 0.0f);

    // With the auto-save off the interval is kept for when it is on again, and shown dimmed.
    const float cadenceOpacity = enabled ? 1.0f : kDisabledOpacity;
    Text(card, "CadenceLabel", "자동 저장 간격", Bold(15, palette::kMuted))
        .TopStrip(152.0f, 28.0f, kMargin)
        .Opacity(cadenceOpacity);
    constexpr std::pair<AutoSaveCadence, const char*> kCadences[] = {
        {AutoSaveCadence::EveryGame, "1경기"},
        {AutoSaveCadence::EveryThreeDays, "3일"},
        {AutoSaveCadence::EverySevenDays, "1주"}};
    const ui::Node buttons = ButtonRow(card, 184.0f).Opacity(cadenceOpacity);
    for (const auto& [cadence, label] : kCadences) {
        // The lambda copies the cadence and a pointer to a string literal, so it stays valid after
        // this function and its table are gone. Dimming the row is only a look; Enabled is what
        // turns the buttons off.
        SettingsButton(buttons, "CadenceButton", label,
                       LookOf(cadence == GameSaveSettings::Cadence()),
                       [cadence, label] { SetAutoSaveCadence(cadence, label); })
            .Enabled(enabled);
    }
    Text(card, "Description",
         "선택한 게임 진행 간격이 되면 자동 저장 파일 하나를 최신 상태로 덮어씁니다.\n"
         "1경기를 선택하면 경기가 없는 기간에는 1주마다 저장합니다.",
         Plain(15, palette::kMuted))
        .Wrap()
        .TopStrip(248.0f, 48.0f, kMargin);
}

void BuildDisplaySettings(ui::Node card) {
    SectionTitle(card, "화면");
    // Follows a change made outside the game, such as the window manager leaving full screen,
    // unless that would close a dialog the player is using.
    card.OnUpdate([fullScreen = platform::IsFullScreen()] {
        // The lambda holds the mode the card was built in, so the test is true from the first
        // update after a change, and the rebuilt card holds the new mode and is quiet again. While
        // a popup is open the difference remains, and the rebuild happens once the popup layer is
        // empty.
        if (platform::IsFullScreen() != fullScreen && PopupLayer().Children().empty()) {
            ShowSettings();
        }
    });
    const ui::Node buttons = ButtonRow(card, 76.0f);
    SettingsButton(buttons, "FullScreenButton", "전체화면", LookOf(platform::IsFullScreen()),
                   [] { SelectDisplayMode(false); });
    SettingsButton(buttons, "WindowedButton", "창 모드", LookOf(!platform::IsFullScreen()),
                   [] { SelectDisplayMode(true); });
}

}  // namespace

void ShowSettings() {
    const ui::Node page = BeginPage(page_id::kSettings, "설정", "저장과 화면 설정을 관리합니다.");
    const ui::Node content = ui::MakeScrollView(page.AddPanel("SettingsScroll", kClear))
                                 .Content()
                                 .Column({.spacing = 16.0f});
    // The card heights are fixed and must contain the strips placed by hand inside: here the
    // feedback line ends at 270 + 48 = 318 of 330. Moving or adding a strip means checking the
    // height too.
    BuildSaveSettings(Card(content, "SaveSettings", palette::kGlassStrong).Height(330.0f));
    BuildAutoSaveSettings(Card(content, "AutoSaveSettings", palette::kGlassStrong).Height(320.0f));
    BuildDisplaySettings(Card(content, "DisplaySettings", palette::kGlassStrong).Height(158.0f));
}

// The look sets the fill and the text colour together, so that the label stays readable on either;
// the faint outline is common to both.
ui::Node SettingsButton(ui::Node parent, std::string_view name, std::string_view label,
                        SettingsLook look, ui::Action action) {
    const bool accent = look == SettingsLook::Accent;
    return ActionButton(parent, name, label, std::move(action),
                        accent ? palette::kAccent : Color::Bytes(39, 67, 57),
                        accent ? palette::kOnAccent : palette::kInk)
        .Outline(Color::Bytes(255, 255, 255, 28));
}

void ReportOnSettings(std::string message, Outcome outcome) {
    settingsFeedback = std::move(message);
    feedbackOutcome = outcome;
    // Without this, FeedbackText would go on returning the display-mode notice after a switch and
    // the new message would not appear. As the page is then shown, a call from elsewhere also
    // brings the player to the settings.
    feedbackNamesDisplayMode = false;
    ShowSettings();
}

}  // namespace FreshLobbyRuntime
