/*
 * Shows the saves in a searchable list beside the details of the selected one, and loads or
 * deletes that one. The overlay is built once per canvas and only hidden on closing; each opening
 * calls Reload, which reads the saves and clears the selection. Select is the one way to change
 * the selection, and it redraws both halves. The footer's feedback line is shared by save times,
 * prompts and errors, so the order of writes to it matters.
 */
#include "frontend/menus/load_game.h"

#include <fmt/format.h>

#include <optional>

#include "core/lists.h"
#include "core/text.h"
#include "data/localization.h"
#include "frontend/menu_kit.h"
#include "frontend/save_texts.h"
#include "frontend/scene_names.h"
#include "save/active_career.h"
#include "save/loading.h"
#include "save/save_list.h"
#include "save/save_settings.h"
#include "ui/scene.h"
#include "ui/scroll_view.h"

namespace ModeSelectController {
namespace {

constexpr char kOverlayName[] = "LoadGameOverlay";
constexpr float kMargin = 48.0f;
constexpr Color kRowFill = Color::Bytes(16, 37, 31);
constexpr menu::ButtonLook kDelete{Color::Bytes(47, 57, 53), menu::kInk, menu::kCardBorder};

std::string SavedAtText(const GameSaveSlotInfo& slot) {
    return FormatSavedAt(slot.savedAtUtc, "yyyy.MM.dd  HH:mm");
}

// One matching field is enough, but the query is tested as a whole: a manager's name followed by
// his club's finds nothing unless a single field holds both.
bool Matches(const GameSaveSlotInfo& slot, std::string_view query) {
    return ContainsIgnoreCase(slot.displayName, query) ||
           ContainsIgnoreCase(slot.managerName, query) || ContainsIgnoreCase(slot.teamName, query);
}

// slots_ is what the last Reload read, and selected_ is a copy of one entry, so it does not depend
// on that list. deleteArmed_ remembers that the first of two delete presses was made.
class LoadGameOverlay {
public:
    // Only lays out the nodes and fills in no saves. Reload must come afterwards, because it draws
    // into the members set here.
    explicit LoadGameOverlay(ui::Node overlay) {
        const ui::Node card = menu::Card(overlay).Anchor(0.055f, 0.055f, 0.945f, 0.945f);
        menu::Heading(card, "게임 불러오기", "저장된 감독 경력을 선택해 이어서 진행합니다.",
                      kMargin);
        // Hiding keeps the search text, so the next opening filters by it again.
        menu::Button(card, "CloseButton", "닫기", menu::kPlain, [overlay] {
            overlay.Visible(false);
        }).Pin(ui::kTopRight, {-kMargin, -kMargin}, {140.0f, 56.0f});
        BuildSearchBar(card.AddGroup("SearchBar").TopStrip(148.0f, 56.0f, kMargin));

        // The frame starts 20 below the search bar, which ends at 148 + 56 = 204, and stops 24
        // above the footer, whose top is at 40 + 60 = 100.
        const ui::Node content =
            menu::Frame(card, "SaveContent").Inset(kMargin, 124.0f, kMargin, 224.0f);
        BuildSaveScroll(content.AddGroup("Saves").Anchor(0.0f, 0.0f, 0.5f, 1.0f).Inset(20.0f));
        content.AddPanel("Divider", menu::kCardBorder).Anchor(0.5f, 0.03f, 0.5f, 0.97f).Width(1.0f);
        details_ = content.AddGroup("SaveDetails")
                       .Anchor(0.5f, 0.0f, 1.0f, 1.0f)
                       .Inset(40.0f, 20.0f, 40.0f, 28.0f);
        BuildFooter(card.AddGroup("Footer").BottomStrip(40.0f, 60.0f, kMargin));
    }

    /// Reads the folder again, with nothing selected.
    void Reload() {
        // Must precede Select, which redraws the list from slots_.
        slots_ = GameSaveService::ListSlots();
        Select(std::nullopt);
    }

private:
    void BuildSearchBar(ui::Node bar) {
        search_ = menu::InputField(bar, "SaveSearch", {"감독, 구단, 저장 이름 검색", 40});
        // Typing redraws the list alone; the selection and its details stay, even when the search
        // hides the selected row.
        search_.OnChange([this](const std::string&) { RefreshSaveList(); })
            .Anchor(0.0f, 0.0f, 0.4f, 1.0f);
        // The folder is a path and must not be translated, so only the word before it goes through
        // T.
        menu::Literal(bar, "Storage",
                      T("로컬") + "  |  " + GameSaveSettings::LocalSaveDirectory().string(),
                      {16.0f, menu::kMuted, false, ui::kRight})
            .Anchor(0.42f, 0.0f, 1.0f, 1.0f);
    }

    void BuildSaveScroll(ui::Node area) {
        menu::Label(area, "NameHead", "저장된 게임", {16.0f, menu::kMuted, true})
            .TopStrip(0.0f, 32.0f, 20.0f);
        menu::Label(area, "TimeHead", "마지막 저장", {16.0f, menu::kMuted, true, ui::kRight})
            .TopStrip(0.0f, 32.0f, 20.0f);
        list_ =
            ui::MakeScrollView(area.AddPanel("SaveList", kClear).Inset(0.0f, 0.0f, 0.0f, 44.0f));
        emptyText_ = menu::Label(area, "Empty", "저장된 게임이 없습니다.",
                                 {20.0f, menu::kMuted, false, ui::kCenter});
    }

    void BuildFooter(ui::Node footer) {
        // The right inset of 420 clears both buttons: they reach 236 + 160 = 396 in from the edge.
        feedback_ = menu::Literal(footer, "Feedback", "", {18.0f, menu::kMuted})
                        .Inset(0.0f, 0.0f, 420.0f, 0.0f);
        deleteButton_ = menu::Button(footer, "DeleteButton", "삭제", kDelete, [this] {
                            DeleteSelectedSave();
                        }).Pin(ui::kRight, {-236.0f, 0.0f}, {160.0f, 60.0f});
        loadButton_ = menu::Button(footer, "LoadButton", "불러오기", menu::kConfirm, [this] {
                          LoadSelectedSave();
                      }).Pin(ui::kRight, {}, {220.0f, 60.0f});
    }

    void RefreshSaveList() {
        const std::string query = Trim(search_.Value());
        // The same empty text serves for having no saves and for a search without a hit.
        const auto shown = Filter(slots_, [&](const auto& slot) { return Matches(slot, query); });
        emptyText_.Visible(shown.empty());
        // The row builder keeps its own copy of the filtered list, since the local one ends with
        // this call.
        list_.Rows(Count(shown), 84.0f, 5.0f,
                   [this, shown](ui::Node row, int index) { BuildSaveRow(row, shown[index]); });
    }

    void BuildSaveRow(ui::Node parent, const GameSaveSlotInfo& slot) {
        // By file, because a copied save has the slot id of its original.
        const bool selected = selected_ && selected_->sourcePath == slot.sourcePath;
        // The click holds its own copy of the slot and Select takes it by value, so the selection
        // does not hang on the rows that Select rebuilds.
        const ui::Node row = menu::Frame(parent, "SaveRow").OnClick([this, slot] { Select(slot); });
        menu::Restyle(row, selected ? menu::kSelected
                                    : menu::ButtonLook{kRowFill, menu::kInk, menu::kCardBorder});

        // The separator is dropped together with an empty manager name.
        const std::string title =
            slot.displayName + (slot.managerName.empty() ? "" : "  ·  " + slot.managerName);
        menu::Literal(row, "Name", title, {20.0f, menu::kInk, true})
            .Inset(20.0f, 42.0f, 190.0f, 10.0f);
        menu::Literal(row, "Club", slot.teamName + "  |  " + FormatGameDate(slot.gameDate),
                      {16.0f, menu::kMuted})
            .Inset(20.0f, 12.0f, 190.0f, 44.0f);
        menu::Literal(row, "SavedAt", SavedAtText(slot), {16.0f, menu::kMuted, false, ui::kRight})
            .Pin(ui::kRight, {-20.0f, 0.0f}, {164.0f, 32.0f});
    }

    void RefreshSaveDetails() {
        // Both buttons act on selected_, so they are dimmed and disabled without one.
        for (const ui::Node button : {loadButton_, deleteButton_})
            button.Enabled(selected_.has_value()).Opacity(selected_ ? 1.0f : 0.4f);
        // The details are rebuilt from nothing for each selection; details_ itself stays as their
        // parent.
        details_.DestroyChildren();
        // The width leaves 130 free on the right for the file size, which shares this line.
        menu::Literal(details_, "DetailTitle",
                      selected_ ? selected_->displayName : T("저장 파일을 선택해 주세요"),
                      {28.0f, menu::kInk, true})
            .Pin(ui::kTopLeft, {}, {details_.Width() - 130.0f, 44.0f});
        if (!selected_) {
            menu::Label(details_, "DetailBody",
                        "왼쪽 목록에서 이어서 진행할 감독 경력을 선택하십시오.",
                        {18.0f, menu::kMuted})
                .TopStrip(56.0f, 32.0f);
            // Clears the feedback as well, so a message meant to survive a Reload has to be set
            // after it.
            feedback_.Text("");
            return;
        }

        const GameSaveSlotInfo& slot = *selected_;
        menu::Literal(details_, "FileSize", FormatFileSize(slot.fileSizeBytes),
                      {16.0f, menu::kMuted, false, ui::kRight})
            .TopStrip(0.0f, 44.0f);
        // A save that names no mode counts as league mode.
        const bool leagueMode =
            slot.gameMode.empty() || slot.gameMode == GameSaveService::kLeagueMode;
        // The labels are translated; the values come from the save or are already formatted, and
        // are drawn as they stand.
        const std::pair<const char*, std::string> facts[] = {
            {"게임 종류", T(leagueMode ? "리그 모드" : slot.gameMode)},
            {"게임 일자", FormatGameDate(slot.gameDate)},
            {"감독", slot.managerName},
            {"소속 구단", slot.teamName},
            {"시즌 성적", GameLocalization::FormatRecord(slot.wins, slot.draws, slot.losses)}};
        // Each fact takes 94: a label of 26, a value of 36 and a gap of 32. The five start at 76,
        // 170, 264, 358 and 452.
        float top = 76.0f;
        for (const auto& [label, value] : facts) {
            menu::Label(details_, "FactLabel", label, {16.0f, menu::kMuted}).TopStrip(top, 26.0f);
            menu::Literal(details_, "FactValue", value, {22.0f, menu::kInk, true})
                .TopStrip(top + 26.0f, 36.0f);
            top += 94.0f;
        }
        // Also replaces a delete prompt left from the save selected before.
        Say(T("마지막 저장") + " " + SavedAtText(slot), menu::kMuted);
    }

    void Say(std::string_view message, Color color) { feedback_.Text(T(message)).Tint(color); }

    void Select(std::optional<GameSaveSlotInfo> slot) {
        selected_ = std::move(slot);
        // Without this, a first press on one save would let a single press delete the next one
        // selected.
        deleteArmed_ = false;
        RefreshSaveList();
        RefreshSaveDetails();
    }

    void LoadSelectedSave() {
        // Having no selection becomes an ordinary failure, so it is reported the same way as a
        // save that will not load.
        const Result<> loaded = selected_ ? GameSaveService::LoadSlot(*selected_)
                                          : Failure{GameSaveService::kNoSlotChosen};
        if (loaded) return ui::LoadScene(scene::kLobby);
        // The error takes the place of the delete prompt, so the confirmation has to start over.
        deleteArmed_ = false;
        Say(loaded.Error(), menu::kDangerInk);
    }

    void DeleteSelectedSave() {
        if (!selected_) return;
        // The exchange arms the button and returns the old state: the first press finds false and
        // only asks, the second finds true and deletes.
        if (!std::exchange(deleteArmed_, true))
            return Say("삭제하려면 삭제 버튼을 한 번 더 누르십시오.", menu::kDangerInk);
        const bool deleted = GameSaveService::DeleteSlot(*selected_);
        // Comes after DeleteSlot, which needs selected_, and before Say, because Reload blanks the
        // feedback line. It runs after a failed delete too, so the list again shows what is there.
        Reload();
        Say(deleted ? "저장 파일을 삭제했습니다." : "저장 파일을 삭제하지 못했습니다.",
            deleted ? menu::kMuted : menu::kDangerInk);
    }

    std::vector<GameSaveSlotInfo> slots_;
    std::optional<GameSaveSlotInfo> selected_;
    bool deleteArmed_ = false;

    ui::TextField search_;
    ui::ScrollView list_;
    ui::Node emptyText_;
    ui::Node details_;
    ui::Node feedback_;
    ui::Node deleteButton_;
    ui::Node loadButton_;
};

}  // namespace

void ShowLoadGameOverlay(ui::Node canvas) {
    // The overlay is found again by its name, so repeated calls reuse one instance.
    ui::Node overlay = canvas.Child(kOverlayName);
    if (!overlay) {
        overlay = menu::Overlay(canvas, kOverlayName);
        overlay.Attach<LoadGameOverlay>(overlay);
    }
    // Runs for a new overlay as well as a reused one, and gives the new one its first content.
    overlay.Visible(true).Attached<LoadGameOverlay>()->Reload();
}

}  // namespace ModeSelectController
