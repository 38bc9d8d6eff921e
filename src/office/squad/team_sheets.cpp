/*
 * Arranges players as a team sheet shows them: batting rows and bullpen for the user, expected
 * nine and pitching staff for any club. The user's lists start from the saved lineup and check it
 * against the present roster. Other clubs are read through ViewTeamPlayers and sorted into roles
 * on the spot. Pitchers share one ordering, which rests on OwnRoleDots.
 */
#include "office/squad/team_sheets.h"

#include <utility>

#include "core/lists.h"
#include "data/front_office_data_access.h"
#include "data/records/roster_levels.h"
#include "engine/lineup/auto_lineup.h"
#include "engine/lineup/lineup_state.h"
#include "engine/lineup/picking.h"
#include "engine/ratings/position_ratings.h"
#include "office/squad/roster.h"
#include "season/lookups/player_lookups.h"

namespace FreshLobbyRuntime {
namespace {

using FrontOfficeDataAccess::ViewTeamPlayers;

RefList<PlayerData> FirstTeamPitchers() {
    return Filter(GetFirstTeamPlayers(), &PlayerData::IsPitcher);
}

RefList<PlayerData> BestFirstAndClosersLast(const RefList<PlayerData>& pitchers) {
    return SortedBy(pitchers, [](const PlayerRef& pitcher) {
        // False sorts before true, so closers go last whatever their dots, and dots decide within
        // each group.
        return std::pair(pitcher->position == Positions::kCloser,
                         Descending(OwnRoleDots(*pitcher)));
    });
}

}  // namespace

RefList<PlayerData> BattingListRows() {
    RefList<PlayerData> rows = Map(Take(UserLineup().battingOrder, kLineupSlots), [](int id) {
        const PlayerRef player = PlayerById(id);
        // A slot whose player has left the first team or is a pitcher becomes null instead of
        // being dropped, so a row's index remains its batting slot.
        return IsFirstTeamPlayer(player) && !player->IsPitcher() ? player : nullptr;
    });
    // A shorter batting order is filled up with nulls, so the bench starts at the same row.
    rows.resize(kLineupSlots);
    const auto bestFirst = SortedByDescending(GetPlayers(), &PlayerData::GetCurrentOverallRating);
    // The first team is gone through before the second, each from the best down. AddUnique passes
    // over those who already hold a slot.
    for (const RosterFilter level : {RosterFilter::FirstTeam, RosterFilter::SecondTeam}) {
        for (const PlayerRef& player : bestFirst) {
            if (!player->IsPitcher() && PlayerMatchesRosterFilter(*player, level))
                AddUnique(rows, player);
        }
    }
    return rows;
}

RefList<PlayerData> BullpenListRows() {
    return BestFirstAndClosersLast(Filter(FirstTeamPitchers(), [](const PlayerRef& pitcher) {
        return !Contains(UserLineup().starterPitchers, pitcher->id);
    }));
}

PlayerRef BestSuitedStarter() {
    return MaxBy(FirstTeamPitchers(), [](const PlayerRef& pitcher) {
        return PitcherSuitabilityDots(*pitcher, Positions::kStarter);
    });
}

RefList<PlayerData> ExpectedLineup(int teamId) {
    return BuildAutoGameLineup(Filter(ViewTeamPlayers(teamId), [](const PlayerRef& player) {
        return IsFirstTeamPlayer(player);
    }));
}

PitchingSheet PitchersByRole(int teamId) {
    PitchingSheet staff;
    // Sorting before the split leaves both lists in order. All roster levels are included, and any
    // role but starter goes to the bullpen.
    for (const PlayerRef& pitcher :
         BestFirstAndClosersLast(Filter(ViewTeamPlayers(teamId), &PlayerData::IsPitcher))) {
        (pitcher->position == Positions::kStarter ? staff.starters : staff.bullpen)
            .push_back(pitcher);
    }
    return staff;
}

float OwnRoleDots(const PlayerData& pitcher) {
    return PitcherSuitabilityDots(pitcher, pitcher.position);
}

}  // namespace FreshLobbyRuntime
