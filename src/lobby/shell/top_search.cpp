/*
 * Puts a search box in the bar and lists matches under it as the player types. Each change of the
 * text closes the old list and, unless the text is blank, opens a new one with the clubs and
 * players whose names contain the trimmed query. Choosing a result empties the box and then opens
 * that page.
 */
#include "lobby/shell/top_search.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "core/lists.h"
#include "core/text.h"
#include "data/localization.h"
#include "lobby/shell/kit/pictures.h"
#include "lobby/shell/kit/widgets.h"
#include "lobby/shell/popups.h"
#include "lobby/team/team_pages.h"
#include "office/statistics/standings.h"
#include "season/lookups/club_lookups.h"
#include "season/lookups/player_lookups.h"

namespace FreshLobbyRuntime {
namespace {

constexpr char kDropdown[] = "TopSearchDropdown";
constexpr int kSearchResultLimit = 8;

/// Clubs in standings order, then players.
std::vector<DropdownOption> SearchResults(ui::TextField box, std::string_view query) {
    std::vector<DropdownOption> results;
    const auto add = [&](std::string label, ui::Action open) {
        results.push_back({std::move(label), [box, open = std::move(open)] {
                               box.Value("");
                               open();
                           }});
    };
    for (const auto& record : RankedTeamRecords()) {
        const int teamId = record->teamId;
        const std::string name = GetTeamName(teamId);
        if (ContainsText(name, query))
            add(T("[팀] ") + name, [teamId] { ShowReadOnlyTeam(teamId); });
    }
    for (const PlayerRef& player : GetAllPlayers()) {
        // Clubs count towards the limit, so three matching clubs leave room for five players. The
        // club loop has no limit of its own; Take cuts the list at the end.
        if (Count(results) >= kSearchResultLimit) break;
        if (!ContainsText(player->name, query)) continue;
        add(fmt::format("{} ({} / {})", player->name, player->position, PlayerClubName(*player)),
            [player] { ShowPlayerDetail(player); });
    }
    // Without an action the row is only a grey message.
    if (results.empty()) results.push_back({"검색 결과 없음", {}});
    return Take(std::move(results), kSearchResultLimit);
}

void UpdateTopSearchResults(ui::TextField box, std::string_view typed) {
    ClosePopup(kDropdown);
    // Tested after the close, so clearing the box also removes the list.
    if (IsBlank(typed)) return;
    OpenDropdownList(kDropdown, box, SearchResults(box, Trim(typed)), "SearchResult", 220);
}

}  // namespace

void BuildTopSearchArea(ui::Node bar) {
    // Each update of the bar comes through here, and without this line boxes would pile up under
    // one name.
    bar.Child("TopSearchBox").Destroy();
    const ui::TextField box =
        InputField(bar, "TopSearchBox", {.placeholder = "선수, 팀 검색...", .leftPadding = 38});
    box.Anchor(0.54f, 0.5f, 0.70f, 0.5f).Height(36);
    LobbySpriteIcon(box, "SearchIcon", "search").Pin(ui::kLeft, {11, 0}, {19, 19});
    box.OnChange([box](const std::string& typed) { UpdateTopSearchResults(box, typed); });
}

}  // namespace FreshLobbyRuntime
