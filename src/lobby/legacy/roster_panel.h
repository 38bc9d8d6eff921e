#pragma once

#include <optional>

#include "data/records/player_data.h"
#include "ui/node.h"
#include "ui/scroll_view.h"

namespace legacy {

class LobbyController;

/// The club's players in a table that sorts by any column. A row opens the player's details.
class RosterUIController {
public:
    enum class SortKey { Number, Name, Position, Overall, Condition, Stamina, Nationality, Age };

    /// Builds the headings and the empty list into `panel`.
    RosterUIController(ui::Node panel, LobbyController& lobby);

    ui::Node Panel() const { return panel_; }

    /// Shows the players in the data's order; the last sort is remembered but not applied.
    void LoadRoster();
    /// Ascending at first, and the other way round for the same key again.
    void SortRoster(SortKey key);

    /// Offers the squad numbers below `button`. Whoever wears the chosen one is left with 0.
    void OpenNumberDropdown(const PlayerRef& player, ui::Node button);

private:
    void RefreshRosterUI();
    void AddRow(int index);
    void OnNumberSelected(const PlayerRef& player, int number);
    PlayerRef WearerOf(int number) const;

    ui::Node panel_;
    LobbyController& lobby_;
    ui::Node rosterContent_;
    ui::ScrollView numberDropdown_;
    RefList<PlayerData> currentRoster_;
    std::optional<SortKey> currentSortKey_;
    bool sortAscending_ = true;
};

}  // namespace legacy
