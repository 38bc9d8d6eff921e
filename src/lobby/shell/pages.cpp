/*
 * Decides which page is on show and keeps the trail that back and forward walk along. BeginPage
 * sets the section, enters the id in the history and empties the content area. Going back, going
 * forward and refreshing run the other way: the index moves first, then ShowPage turns the stored
 * id into a call of the page's function, with recording switched off meanwhile. All of it shares
 * one History held by PageState, so the trail is emptied when the season's state generation
 * changes.
 */
#include "lobby/shell/pages.h"

#include <vector>

#include "core/lists.h"
#include "lobby/front_office/front_office_pages.h"
#include "lobby/home/home_page.h"
#include "lobby/records/records_pages.h"
#include "lobby/settings/settings_page.h"
#include "lobby/shell/frame.h"
#include "lobby/shell/page_state.h"
#include "lobby/staff/staff_pages.h"
#include "lobby/team/team_pages.h"
#include "season/lookups/player_lookups.h"

namespace FreshLobbyRuntime {
namespace {

struct FixedPage {
    int id;
    LobbySection section;
    void (*show)();
};

constexpr FixedPage kFixedPages[] = {
    {page_id::kHome, LobbySection::Home, ShowHome},
    {page_id::kRoster, LobbySection::Roster, ShowRoster},
    {page_id::kTeamBatters, LobbySection::TeamManagement, ShowTeamBatters},
    {page_id::kTeamPitchers, LobbySection::TeamManagement, ShowTeamPitchers},
    {page_id::kTeamTactics, LobbySection::TeamManagement, ShowTeamTactics},
    {page_id::kScout, LobbySection::Scout, ShowScout},
    {page_id::kScoutDatabase, LobbySection::Scout, ShowScoutDatabase},
    {page_id::kScoutContracts, LobbySection::Scout, ShowScoutContracts},
    {page_id::kScoutFocus, LobbySection::Scout, ShowScoutFocus},
    {page_id::kScoutFeedback, LobbySection::Scout, ShowScoutFeedback},
    {page_id::kRosterDepthMap, LobbySection::Scout, ShowRosterDepthMap},
    {page_id::kCoaches, LobbySection::Coaches, ShowCoaches},
    {page_id::kCoachDuties, LobbySection::Coaches, ShowCoachDuties},
    {page_id::kCoachDatabase, LobbySection::Coaches, ShowCoachDatabase},
    {page_id::kCoachMarket, LobbySection::Coaches, ShowCoachMarket},
    {page_id::kCoachOffer, LobbySection::Coaches, ShowCoachOfferPage},
    {page_id::kEmployedCoachDetail, LobbySection::Coaches, ShowSelectedCoachDetail},
    {page_id::kTraining, LobbySection::Training, ShowTraining},
    {page_id::kIndividualTraining, LobbySection::Training, ShowIndividualTraining},
    {page_id::kMedicalCenter, LobbySection::Medical, ShowMedicalCenter},
    {page_id::kMedicalRiskAssessment, LobbySection::Medical, ShowMedicalRiskAssessment},
    {page_id::kRecordsRoom, LobbySection::Records, ShowRecordsRoom},
    {page_id::kClubOperations, LobbySection::Operations, ShowClubOperations},
    {page_id::kSettings, LobbySection::Settings, ShowSettings},
};

// pageHistoryIndex points at the page on show within pageHistory, and is -1 until the first page
// is entered. Entries after it are the ones to go forward to.
struct History {
    std::vector<int> pageHistory;
    int pageHistoryIndex = -1;
    bool replayingHistory = false;
    LobbySection activeTab = LobbySection::Home;
};

const FixedPage* FindFixedPage(int pageId) {
    return FindWhere(kFixedPages, [=](const FixedPage& page) { return page.id == pageId; });
}

// Players start at 100,000 and clubs at 40,000, so 100,007 passes both lower bounds; IsClubPage
// has to rule players out.
bool IsPlayerPage(int pageId) {
    return pageId >= page_id::PlayerDetail(0);
}
bool IsClubPage(int pageId) {
    return pageId >= page_id::ReadOnlyTeam(0) && !IsPlayerPage(pageId);
}

LobbySection SectionOf(int pageId) {
    if (const FixedPage* page = FindFixedPage(pageId)) return page->section;
    return IsClubPage(pageId) ? LobbySection::Scout : ActiveTab();
}

void RememberPage(int pageId) {
    History& history = PageState<History>();
    if (history.replayingHistory) return;
    // The index is tested too because CurrentPageId gives home for an empty history, and a first
    // visit to home would otherwise go unrecorded.
    if (history.pageHistoryIndex >= 0 && CurrentPageId() == pageId) return;
    // Opening a page drops the forward entries. With ids 0, 1, 3 and index 1, opening 45 keeps 0,
    // 1 and leaves 0, 1, 45 at index 2.
    KeepFirst(history.pageHistory, ++history.pageHistoryIndex);
    history.pageHistory.push_back(pageId);
}

void ShowPage(int pageId) {
    if (IsPlayerPage(pageId)) {
        const PlayerRef player = PlayerByAnyId(pageId - page_id::PlayerDetail(0));
        // A player who can't be found leads to the roster.
        player ? ShowPlayerDetail(player) : ShowRoster();
    } else if (IsClubPage(pageId)) {
        ShowReadOnlyTeam(pageId - page_id::ReadOnlyTeam(0));
    } else {
        const FixedPage* page = FindFixedPage(pageId);
        page ? page->show() : ShowHome();
    }
}

void ShowHistoryPage(int steps) {
    History& history = PageState<History>();
    history.pageHistoryIndex += steps;
    // Without the flag, going back would make RememberPage cut off the forward entries.
    history.replayingHistory = true;
    ShowPage(CurrentPageId());
    history.replayingHistory = false;
}

}  // namespace

ui::Node BeginPage(int pageId, std::string_view title, std::string_view subtitle) {
    // Section and history come before ClearContent, as the frame's refresh reads both for the rail
    // and for the back and forward buttons.
    PageState<History>().activeTab = SectionOf(pageId);
    RememberPage(pageId);
    return ClearContent(title, subtitle);
}

int CurrentPageId() {
    const History& history = PageState<History>();
    return history.pageHistoryIndex < 0 ? page_id::kHome
                                        : history.pageHistory[history.pageHistoryIndex];
}

LobbySection ActiveTab() {
    return PageState<History>().activeTab;
}

void RefreshPage() {
    // Zero steps replay the current entry. Before the first page this shows home and leaves the
    // history empty.
    ShowHistoryPage(0);
}

void NavigateBack() {
    if (CanNavigateBack()) ShowHistoryPage(-1);
}

void NavigateForward() {
    if (CanNavigateForward()) ShowHistoryPage(1);
}

bool CanNavigateBack() {
    return PageState<History>().pageHistoryIndex > 0;
}

bool CanNavigateForward() {
    const History& history = PageState<History>();
    return history.pageHistoryIndex < Count(history.pageHistory) - 1;
}

}  // namespace FreshLobbyRuntime
