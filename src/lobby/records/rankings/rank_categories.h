#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/lists.h"
#include "data/records/player_data.h"
#include "lobby/shell/kit/tables.h"
#include "office/statistics/leader_boards.h"

/// One statistic by which players are ranked.
struct RankCategory {
    std::string_view key;  ///< As the leader boards know it.
    std::string_view label;
    std::string (*value)(const PlayerData&);  ///< Null for WAR, which needs the whole league.
    std::string_view popupTab = label;
    std::string_view popupHeader = label;
};

namespace FreshLobbyRuntime {

/// In the order of the pop-up's tabs.
std::span<const RankCategory> RankCategories(bool pitchers);
/// The category with that key, or else the first.
const RankCategory& FindRankCategory(bool pitchers, std::string_view key);

/// The key last chosen, on the home card or in the pop-up.
std::string_view& ChosenRankCategory(bool pitchers);

/// The league's pitchers or hitters in one category, best first.
class LeaderBoard {
public:
    /// Ranks `players`, the league's by default, and keeps the first `most`.
    LeaderBoard(bool pitchers, const RankCategory& category, const SeasonLines& players, int most);
    LeaderBoard(bool pitchers, const RankCategory& category);

    int Size() const { return Count(players_); }
    const PlayerRef& Player(int index) const { return players_[index]; }
    /// Place, player, club and value. The player and a league club are links.
    std::vector<TableCell> Cells(int index) const;
    RowLook Look(int index) const;

private:
    std::string ValueText(const PlayerData& player) const;

    const RankCategory* category_;
    RefList<PlayerData> players_;
    float leagueMean_ = 0.0f;  ///< What WAR is measured against.
};

}  // namespace FreshLobbyRuntime
