/*
 * Shows the records room as a row of tabs with one view below it. The page state holds the chosen
 * tab as an index into a table of builders. A click stores another index and runs
 * ShowRecordsRoom() again, which rebuilds the tabs and the view from it; the views call the same
 * function after changes of their own.
 */
#include <string_view>

#include <fmt/format.h>

#include "core/lists.h"
#include "lobby/records/records_pages.h"
#include "lobby/records/room/records_kit.h"
#include "lobby/records/room/records_views.h"
#include "lobby/shell/kit/widgets.h"
#include "lobby/shell/page_state.h"
#include "lobby/shell/pages.h"
#include "season/staff/manager_profile.h"

namespace FreshLobbyRuntime {
namespace {

struct RecordsView {
    std::string_view tabName;
    std::string_view label;
    void (*build)(ui::Node view);
};

// The position in this table is the stored mode, so reordering entries changes which view a stored
// number opens. The first entry is the default.
constexpr RecordsView kViews[] = {
    {"RecordsTab0", "감독 기록", BuildManagerCareerRecords},
    {"RecordsTab1", "시즌 연혁", BuildSeasonHistoryRecords},
    {"RecordsTab2", "영입 기록", BuildAcquisitionRecords},
    {"RecordsTab3", "리그 규정", BuildLeagueRulesRecords},
    {"RecordsTab4", "선수 기록", BuildPlayerCareerRecords},
    {"RecordsTabManagerContract", "감독 계약", BuildManagerEmploymentRecords},
};

struct ChosenView {
    int recordsMode = 0;
};

void BuildRecordsTabs(ui::Node row) {
    row.Row({.spacing = 10, .share = true});
    for (int mode = 0; mode < Count(kViews); ++mode) {
        const bool selected = mode == PageState<ChosenView>().recordsMode;
        const ui::Node tab = Tile(row, kViews[mode].tabName,
                                  selected ? kRecordsSelected : Color::Bytes(14, 34, 28, 245),
                                  selected ? palette::kAccent : Color::Bytes(74, 111, 94, 100));
        FitText(tab, "Label", kViews[mode].label, Bold(17, palette::kInk, ui::kCenter));
        // The mode is captured by value, as the loop variable is gone by the time of a click. It
        // must be stored before the room is shown, or the old view would be built again.
        tab.Rounded(kButtonCorner).OnClick([mode] {
            PageState<ChosenView>().recordsMode = mode;
            ShowRecordsRoom();
        });
    }
}

}  // namespace

void ShowRecordsRoom() {
    const ui::Node page =
        BeginPage(page_id::kRecordsRoom, "기록실",
                  fmt::format("{} 감독의 커리어", ui::Escape(ManagerProfile::Name())));
    const ui::Node shell = page.AddGroup("RecordsShell");
    // The tabs take the top 52. The view starts at 59 and its cards 7 further in, at 66, so 14
    // separate the two.
    BuildRecordsTabs(shell.AddGroup("RecordsTabs").TopStrip(0, 52));
    // The cards' gaps reach past the edges, so that the cards themselves line up with the tabs.
    kViews[PageState<ChosenView>().recordsMode].build(
        shell.AddGroup("RecordsView").Inset(-7, -7, -7, 59));
}

}  // namespace FreshLobbyRuntime
