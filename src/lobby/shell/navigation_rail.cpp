/*
 * Builds the column of section buttons and later repaints it, both from one table. Building
 * creates nodes with empty club and section labels; UpdateNavButtons then finds them by name and
 * fills in the texts, so it has to run after the build. The selection isn't stored here but read
 * from ActiveTab on each update, while a click runs the entry's page function directly.
 */
#include "lobby/shell/navigation_rail.h"

#include <fmt/format.h>

#include <string_view>

#include "core/lists.h"
#include "data/localization.h"
#include "frontend/exit/exit_dialog.h"
#include "lobby/front_office/front_office_pages.h"
#include "lobby/home/home_page.h"
#include "lobby/records/records_pages.h"
#include "lobby/settings/settings_page.h"
#include "lobby/shell/kit/pictures.h"
#include "lobby/shell/kit/widgets.h"
#include "lobby/shell/pages.h"
#include "lobby/staff/staff_pages.h"
#include "lobby/team/team_pages.h"
#include "save/saving.h"
#include "season/lookups/club_lookups.h"

namespace FreshLobbyRuntime {
namespace {

// `name` is the node's name, by which UpdateNavButtons finds the button again, so it must be
// unique among the rail's children. `label` is passed through T on each update.
struct NavEntry {
    std::string_view name;
    std::string_view label;
    void (*open)();
};

/// In the order of `LobbySection`.
constexpr NavEntry kEntries[] = {
    {"Home", "홈", ShowHome},
    {"Roster", "선수단", ShowRoster},
    {"TeamManagement", "팀관리", ShowTeamManagement},
    {"Scout", "스카우트", ShowScout},
    {"Coaches", "코치진", ShowCoaches},
    {"Training", "훈련", ShowTraining},
    {"Medical", "메디컬 센터", ShowMedicalCenter},
    {"Records", "기록실", ShowRecordsRoom},
    {"Operations", "구단운영", ShowClubOperations},
    {"Settings", "설정", ShowSettings},
};

constexpr float kMargin = 24.0f;

// Distance from the rail's top: slot 0 lies at 166 and slot 3 at 382. A button is 56 high, which
// leaves 16 to the next.
constexpr float SlotTop(int index) {
    return 166.0f + 72.0f * index;
}

void NavButton(ui::Node rail, int index) {
    const ui::Node button = rail.AddPanel(kEntries[index].name, kClear)
                                .TopStrip(SlotTop(index), 56, kMargin)
                                .Rounded(kButtonCorner)
                                .HoverTint(Color::Bytes(28, 52, 43))
                                .OnClick(kEntries[index].open);
    // The picture goes by index, so moving an entry in the table gives it another icon.
    button.AddImage("Icon", GetUiSprite(fmt::format("Generated/lobby_nav_icon_{}", index)))
        .KeepAspect()
        .Pin(ui::kLeft, {14, 0}, {38, 38});
    FitText(button, "Label", "", Bold(17)).Inset(62, 0, 8, 0);
}

void BuildExitTrigger(ui::Node rail) {
    const auto ask = [] { ExitDialogController::Show(GameSaveService::SaveAuto); };
    // Takes the slot after the last entry: with ten entries, 166 + 72 * 10 = 886.
    ExitDialogController::CreateQuietTrigger(rail, "ExitGame", "게임 나가기", ask)
        .TopStrip(SlotTop(Count(kEntries)), 52, kMargin);
}

}  // namespace

ui::Node BuildNavigationRail(ui::Node root) {
    const ui::Node rail =
        root.AddPanel("NavigationRail", Color::Bytes(10, 18, 15, 250)).Outline(palette::kBorder);
    Text(rail, "Brand", "PENNANTRY", Bold(30)).LetterSpacing(4).TopStrip(46, 48, 38);
    FitText(rail, "Club", "", Bold(17, palette::kMuted)).TopStrip(94, 36, 38);
    for (int index = 0; index < Count(kEntries); ++index) NavButton(rail, index);
    BuildExitTrigger(rail);
    return AddShadow(rail, 28);
}

void UpdateNavButtons(ui::Node rail) {
    rail.Child("Club").Text(GetTeamName());
    for (int index = 0; index < Count(kEntries); ++index) {
        // Works only while the table's order matches the values of LobbySection: Scout is 3 in
        // both.
        const bool selected = index == static_cast<int>(ActiveTab());
        const ui::Node button = rail.Child(kEntries[index].name);
        button.Tint(selected ? palette::kNavSelectedFill : kClear)
            .Outline(palette::kNavSelectedEdge, selected ? 1 : 0);
        button.Child("Label")
            .Text(T(kEntries[index].label))
            .Tint(selected ? palette::kInk : palette::kMuted);
        button.Child("Icon").Tint(selected ? Color::Bytes(132, 255, 196) : kWhite);
    }
}

}  // namespace FreshLobbyRuntime
