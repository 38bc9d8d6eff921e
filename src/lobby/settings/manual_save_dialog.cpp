/*
 * Runs the manual save dialog: a name field, a list of existing saves and a prompt for when the
 * name is taken. Picking a save copies its name into the field, and confirming compares the field
 * with the list to choose between a new slot and the overwrite prompt. Every save made here ends
 * in CompleteManualSave(), which reports on the settings page. The dialog object is attached to
 * its overlay, and the overlay's buttons call back into it.
 */
#include "lobby/settings/manual_save_dialog.h"

#include "core/lists.h"
#include "core/text.h"
#include "data/localization.h"
#include "frontend/save_texts.h"
#include "lobby/settings/settings_kit.h"
#include "lobby/shell/kit/palette.h"
#include "lobby/shell/kit/widgets.h"
#include "lobby/shell/popups.h"
#include "save/manual_saves.h"
#include "save/save_failure_notice.h"
#include "save/save_paths.h"
#include "save/saving.h"
#include "season/clock.h"
#include "season/staff/manager_profile.h"
#include "ui/scroll_view.h"

namespace FreshLobbyRuntime {
namespace {

constexpr float kMargin = 36.0f;

/// Showing the page again closes the dialog and the prompt.
void CompleteManualSave(bool saved, const std::string& name) {
    // The sentence is translated in two pieces around the name, so that the name itself never goes
    // through translation. The failure message is taken only when a save has failed.
    if (saved) return ReportOnSettings(T("현재 진행 상황을 '") + name + T("'에 저장했습니다."));
    ReportOnSettings(T(GameSaveService::TakeSaveFailureMessage()), Outcome::Failed);
}

// Always asks for a new slot id, so an existing slot is not written to, even if the names are
// alike.
void SaveAsNew(const std::string& name) {
    CompleteManualSave(GameSaveService::SaveSlot(GameSaveService::NewManualSlotId(), name), name);
}

ui::Node FooterButtons(ui::Node card) {
    return card.AddGroup("Buttons")
        .BottomStrip(32.0f, 52.0f, kMargin)
        .Row({.spacing = 12.0f, .align = ui::kRight});
}

// Asks what to do when the name is taken. Cancel removes only the prompt and leaves the dialog
// with its typed name, while the other two buttons save and report.
void OpenOverwriteSavePrompt(const GameSaveSlotInfo& target, const std::string& name) {
    const ui::Node overlay = OpenPopup("OverwriteSavePrompt", 185);
    const ui::Node card = ModalCard(overlay, "PromptCard").Pin(ui::kCenter, {}, {640.0f, 310.0f});
    Text(card, "Title", "같은 이름의 저장 파일", Bold(24)).TopStrip(30.0f, 40.0f, kMargin);
    Text(card, "Body",
         "'" + name + T("' 저장 파일이 이미 있습니다.\n기존 파일을 덮어쓰시겠습니까?"),
         Plain(17, palette::kMuted, ui::kTopLeft))
        .Markup(false)
        .Wrap()
        .TopStrip(88.0f, 120.0f, kMargin);

    const ui::Node buttons = FooterButtons(card);
    SettingsButton(buttons, "CancelButton", "취소", SettingsLook::Plain, [overlay] {
        overlay.Destroy();
    }).Grow();
    // Keeps the old save and stores this one under a name derived from the typed one by
    // UniqueManualSaveName().
    SettingsButton(buttons, "NewFileButton", "새 파일", SettingsLook::Plain, [name] {
        SaveAsNew(GameSaveService::UniqueManualSaveName(name));
    }).Grow();
    // Both values are copied into the handler, because `target` refers into the dialog's list and
    // `name` to a local of ConfirmManualSave(), which has returned by the time of a click.
    SettingsButton(buttons, "OverwriteButton", "덮어쓰기", SettingsLook::Accent, [target, name] {
        CompleteManualSave(GameSaveService::OverwriteSlot(target, name), name);
    }).Grow();
}

// Handlers hold `this`, so the object must live as long as the controls that call it.
class ManualSaveDialog {
public:
    explicit ManualSaveDialog(ui::Node overlay) {
        const ui::Node card =
            ModalCard(overlay, "ManualSaveCard").Pin(ui::kCenter, {}, {860.0f, 720.0f});
        Text(card, "Title", "게임 저장", Bold(28)).TopStrip(28.0f, 46.0f, kMargin);
        SettingsButton(card, "CloseButton", "닫기", SettingsLook::Plain, [overlay] {
            overlay.Destroy();
        }).Pin(ui::kTopRight, {-kMargin, -28.0f}, {110.0f, 46.0f});

        Text(card, "NameLabel", "저장 이름", Bold(15, palette::kMuted))
            .TopStrip(94.0f, 28.0f, kMargin);
        name_ = InputField(card, "SaveNameInput",
                           {.placeholder = "저장 이름을 입력하세요",
                            .fontSize = 18.0f,
                            .leftPadding = 16.0f,
                            .limit = 40});
        // Suggests the manager's name and the date in the game, in the form "Name - 2025.04.01",
        // so that the dialog can be confirmed without typing.
        name_
            .Value(ManagerProfile::Name() + " - " +
                   SeasonSimulationStore::Today().Format("yyyy.MM.dd"))
            .TopStrip(126.0f, 54.0f, kMargin);

        Text(card, "ListLabel", "기존 저장", Bold(15, palette::kMuted))
            .TopStrip(198.0f, 28.0f, kMargin);
        const ui::Node well = Tile(card, "SaveListViewport", Color::Bytes(7, 19, 16, 230))
                                  .Inset(kMargin, 108.0f, kMargin, 230.0f);
        list_ = ui::MakeScrollView(well.AddPanel("SaveList", kClear).Inset(8.0f));
        if (saves_.empty())
            Text(well, "Empty", "수동 저장 파일이 없습니다.",
                 Plain(16, palette::kMuted, ui::kCenter));
        // Builds the rows for the first time, with none highlighted. It has to come after list_ is
        // set, and it leaves the suggested name alone because -1 skips the name field.
        Select(-1);

        const ui::Node buttons = FooterButtons(card);
        SettingsButton(buttons, "NewSaveButton", "새 저장", SettingsLook::Plain, [this] {
            ResetManualSaveSelection();
        }).Width(150.0f);
        SettingsButton(buttons, "ConfirmSaveButton", "저장", SettingsLook::Accent, [this] {
            ConfirmManualSave();
        }).Width(180.0f);
    }

private:
    /// The selection only fills in the name: the save to overwrite is always found by name.
    void Select(int selected) {
        if (selected >= 0) name_.Value(saves_[selected].displayName);
        // Gives the list a new row builder on every selection, as each builder has its highlighted
        // index fixed by value. With three saves and index 1, only the middle row gets the accent.
        list_.Rows(Count(saves_), 58.0f, 6.0f, [this, selected](ui::Node slot, int index) {
            BuildRow(slot, index, index == selected);
        });
    }

    void BuildRow(ui::Node slot, int index, bool selected) {
        const GameSaveSlotInfo& save = saves_[index];
        const ui::Node row = Tile(slot, "Save_" + save.slotId,
                                  selected ? Color::Bytes(26, 82, 59) : Color::Bytes(16, 37, 31),
                                  selected ? palette::kAccent : Color::Bytes(94, 145, 118, 65));
        // An index is enough here, since saves_ does not change after the dialog is made.
        MakeButton(row, [this, index] { Select(index); });
        row.AddText("Name", save.displayName, Bold(16))
            .Markup(false)
            .Ellipsis()
            .Inset(18.0f, 0.0f, 180.0f, 0.0f);
        row.AddText("SavedAt", FormatSavedAt(save.savedAtUtc, "yyyy.MM.dd HH:mm"),
                    Plain(14, palette::kMuted, ui::kRight))
            .Markup(false)
            .Ellipsis()
            .Pin(ui::kRight, {-18.0f, 0.0f}, {156.0f, 30.0f});
    }

    // Select(-1) removes the highlight but not the text, so the field is cleared separately and
    // then focused for typing.
    void ResetManualSaveSelection() {
        Select(-1);
        name_.Value("").Focus();
    }

    void ConfirmManualSave() {
        // The trimmed name is used for the empty check, the comparison and the save itself, so a
        // name made of spaces counts as empty and only returns the focus to the field.
        const std::string name = Trim(name_.Value());
        // Case is ignored: typing " spring " finds a save called "Spring" and opens the prompt.
        // Searching by name and not by the highlighted row means that editing the field after
        // picking a save leads to a new slot, unless the new text matches another save.
        const auto* namesake = FindWhere(saves_, [&](const GameSaveSlotInfo& save) {
            return EqualsIgnoreCase(save.displayName, name);
        });
        if (name.empty()) {
            name_.Focus();
        } else if (namesake) {
            OpenOverwriteSavePrompt(*namesake, name);
        } else {
            SaveAsNew(name);
        }
    }

    // Read once, before the constructor's body runs, which lets the body test it for being empty
    // and build rows from it.
    std::vector<GameSaveSlotInfo> saves_ = GameSaveService::ListManualSaves();
    ui::TextField name_;
    ui::ScrollView list_;
};

}  // namespace

// The overlay is passed twice over: it is what the dialog is attached to, and also the
// constructor's argument, on which the dialog builds its card.
void OpenManualSaveModal() {
    const ui::Node overlay = OpenPopup("ManualSaveOverlay", 165);
    overlay.Attach<ManualSaveDialog>(overlay);
}

}  // namespace FreshLobbyRuntime
