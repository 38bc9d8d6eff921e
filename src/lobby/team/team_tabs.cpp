/*
 * Builds the frame that the batters, pitchers and tactics pages share. BeginTeamPage opens the
 * page and adds a strip with one button for each of them; the button whose page id matches is
 * drawn in the accent colours.
 */
#include "lobby/team/team_tabs.h"

#include <utility>

#include "lobby/shell/kit/widgets.h"
#include "lobby/shell/pages.h"
#include "lobby/team/team_pages.h"

namespace FreshLobbyRuntime {

// Team management has no page of its own here, so the batters page serves as its entry.
void ShowTeamManagement() {
    ShowTeamBatters();
}

ui::Node BeginTeamPage(int pageId) {
    const ui::Node page = BeginPage(pageId, "팀관리");
    const ui::Node tabs = TabStrip(page, "TeamTabs");
    TabButton(tabs, "BatterTab", "타자", pageId == page_id::kTeamBatters, ShowTeamBatters);
    TabButton(tabs, "PitcherTab", "투수", pageId == page_id::kTeamPitchers, ShowTeamPitchers);
    TabButton(tabs, "TacticsTab", "전술", pageId == page_id::kTeamTactics, ShowTeamTactics);
    return page;
}

ui::Node TabStrip(ui::Node page, std::string_view name) {
    return page.AddGroup(name).TopStrip(12, 58).Row({.spacing = 14, .align = ui::kLeft});
}

void TabButton(ui::Node strip, std::string_view name, std::string_view label, bool selected,
               ui::Action action) {
    ActionButton(strip, name, label, std::move(action),
                 selected ? palette::kAccent : palette::kSoft,
                 selected ? palette::kOnAccent : palette::kInk)
        .Size(132, 46);
}

}  // namespace FreshLobbyRuntime
