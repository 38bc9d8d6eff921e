/*
 * Defines the statistics that players can be ranked by and builds the boards that both the home
 * card and the pop-up show. A view asks for the chosen key, finds its category and makes a
 * LeaderBoard, which ranks the players once and then gives cells and look row by row. Categories
 * live in constant tables, so references, pointers and keys taken from them stay valid.
 */
#include "lobby/records/rankings/rank_categories.h"

#include <algorithm>
#include <limits>

#include "lobby/shell/kit/pictures.h"
#include "lobby/shell/page_state.h"
#include "lobby/team/team_pages.h"
#include "office/statistics/leader_boards.h"
#include "office/statistics/rate_statistics.h"
#include "season/competition/player_records.h"
#include "season/league.h"
#include "season/lookups/club_lookups.h"
#include "season/lookups/player_lookups.h"

namespace FreshLobbyRuntime {
namespace {

// Hitters and pitchers keep separate choices, so changing one leaves the other. The views own no
// text: a key stored here must point to text that lasts, such as a table's key.
struct ChosenCategories {
    std::string_view homeHitterRankCategory = "AVG";
    std::string_view homePitcherRankCategory = "W";
};

// Makes a plain function for one counted field, as the table's function pointer needs:
// CountText<&PlayerSeasonRecord::homeRuns> prints the season's home runs.
template <int PlayerSeasonRecord::*count>
std::string CountText(const PlayerData& player) {
    return std::to_string(SeasonLine(player).*count);
}

// The first entry is also what an unknown key falls back to, so its place matters beyond the order
// of the tabs.
constexpr RankCategory kHitterCategories[] = {
    {"AVG", "타율", SeasonSimulationStore::AverageText},
    {"HR", "홈런", CountText<&PlayerSeasonRecord::homeRuns>},
    {"RBI", "타점", CountText<&PlayerSeasonRecord::rbi>},
    {"R", "득점", CountText<&PlayerSeasonRecord::runs>},
    {"SB", "도루", CountText<&PlayerSeasonRecord::steals>},
    {"OPS", "OPS", [](const PlayerData& hitter) { return OpsText(SeasonLine(hitter)); }},
    {"WAR", "WAR", nullptr},
};

// Wins carry their own words for the pop-up's tab and header. The others leave them out and get
// their label.
constexpr RankCategory kPitcherCategories[] = {
    {"W", "승리", CountText<&PlayerSeasonRecord::wins>, "다승", "승"},
    {"ERA", "ERA", SeasonSimulationStore::EraText},
    {"SV", "세이브", CountText<&PlayerSeasonRecord::saves>},
    {"SO", "탈삼진", CountText<&PlayerSeasonRecord::strikeouts>},
    {"WHIP", "WHIP", SeasonSimulationStore::WhipText},
    {"WAR", "WAR", nullptr},
};

}  // namespace

std::span<const RankCategory> RankCategories(bool pitchers) {
    if (pitchers) return kPitcherCategories;
    return kHitterCategories;
}

const RankCategory& FindRankCategory(bool pitchers, std::string_view key) {
    const std::span<const RankCategory> categories = RankCategories(pitchers);
    const auto found = std::ranges::find(categories, key, &RankCategory::key);
    return found == categories.end() ? categories.front() : *found;
}

std::string_view& ChosenRankCategory(bool pitchers) {
    ChosenCategories& chosen = PageState<ChosenCategories>();
    return pitchers ? chosen.homePitcherRankCategory : chosen.homeHitterRankCategory;
}

// Keeps the address of `category`, which must therefore outlive the board and its copies.
LeaderBoard::LeaderBoard(bool pitchers, const RankCategory& category, const SeasonLines& players,
                         int most)
    : category_(&category),
      players_(pitchers ? RankedPitchersBy(players, category.key, most)
                        : RankedHittersBy(players, category.key, most)) {
    // Taken over all of `players` and not over the few that were kept, so a top five shows the
    // same WAR as the full list.
    if (!category.value)
        leagueMean_ = pitchers ? LeaguePitcherFipComponent(players) : LeagueWoba(players);
}

LeaderBoard::LeaderBoard(bool pitchers, const RankCategory& category)
    : LeaderBoard(pitchers, category, SeasonLines::OfLeague(), std::numeric_limits<int>::max()) {}

// The place is the row's position plus one, so players with equal values still get different
// numbers. The links hold their own copies of the player reference and club id and work after the
// board is gone.
std::vector<TableCell> LeaderBoard::Cells(int index) const {
    const PlayerRef& player = players_[index];
    TableCell club = PlayerClubName(*player);
    if (const int teamId = player->team_id; SeasonSimulationStore::IsLeagueTeamId(teamId)) {
        club.action = [teamId] { ShowReadOnlyTeam(teamId); };
    }
    return {index + 1,
            {NameWithPosition(*player), [player] { ShowPlayerDetail(player); }},
            club,
            ValueText(*player)};
}

RowLook LeaderBoard::Look(int index) const {
    const int teamId = players_[index]->team_id;
    return {index, TeamColor(teamId), teamId == SelectedTeamId()};
}

std::string LeaderBoard::ValueText(const PlayerData& player) const {
    // The league mean was chosen by the board's kind and the formula by the player's, so the two
    // fit only while a board holds one kind.
    if (category_->value) return category_->value(player);
    return WarText(player.IsPitcher() ? PitcherWarValue(player, leagueMean_)
                                      : HitterWarValue(player, leagueMean_));
}

}  // namespace FreshLobbyRuntime
