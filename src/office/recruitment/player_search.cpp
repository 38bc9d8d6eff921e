/*
 * Filters, orders and describes players for the scout's search. The typed texts are parsed once
 * into a set of conditions, which is then put to each player. One filter tests eligibility as
 * well, and the other expects a list that has already passed that test. Sorting is a separate
 * step, and the toggles change only the filters or sort order handed to them.
 */
#include "office/recruitment/player_search.h"

#include <fmt/format.h>

#include <optional>
#include <tuple>

#include "core/lists.h"
#include "core/number_text.h"
#include "core/text.h"
#include "data/front_office_data_access.h"
#include "data/localization.h"
#include "engine/ratings/position_ratings.h"
#include "office/offers/market/market_status.h"
#include "season/lookups/player_lookups.h"

namespace FreshLobbyRuntime {
namespace {

// The general pitcher entry is tested apart, so that it also finds pitchers whose own position is
// a narrower one.
bool PlaysOneOf(const PlayerData& player, const std::vector<std::string>& positions) {
    return Contains(positions, player.position) ||
           (player.IsPitcher() && Contains(positions, kAnyPitcherPosition));
}

/// The typed conditions, read once for a whole list.
class ScoutConditions {
public:
    explicit ScoutConditions(const ScoutFilters& filters)
        : name_(Trim(filters.scoutSearchText)),
          club_(Trim(filters.scoutTeamText)),
          lowestOverall_(ParseInt(filters.scoutOvrText)),
          youngest_(ParseInt(filters.scoutAgeMinText)),
          oldest_(ParseInt(filters.scoutAgeMaxText)),
          positions_(filters.scoutPositionFilters),
          fewestDots_(filters.scoutMinimumOverall) {}

    // A condition that was not set lets everyone pass. The position rating comes last, so it is
    // worked out only when dots are asked for and all else fits. The typed overall is held against
    // a different rating from the dots, so a player may meet one and miss the other.
    bool Met(const PlayerData& player) const {
        return (name_.empty() || ContainsIgnoreCase(player.name, name_)) &&
               (club_.empty() || ContainsIgnoreCase(PlayerClubName(player), club_)) &&
               (!lowestOverall_ || player.GetCurrentOverallRating() >= *lowestOverall_) &&
               (!youngest_ || player.age >= *youngest_) && (!oldest_ || player.age <= *oldest_) &&
               (positions_.empty() || PlaysOneOf(player, positions_)) &&
               (fewestDots_ <= 0 || RatingToDots(PositionPerformanceRating(player)) >= fewestDots_);
    }

private:
    std::string name_;
    std::string club_;
    // An empty optional is not the same as a typed 0: an oldest age of 0 shuts out everyone aged 1
    // or more, while a blank one shuts out nobody.
    std::optional<int> lowestOverall_;
    std::optional<int> youngest_;
    std::optional<int> oldest_;
    // A reference, unlike the texts, so the filters must outlive this object. Both functions that
    // create it drop it before they return.
    const std::vector<std::string>& positions_;
    int fewestDots_;
};

}  // namespace

// The order matters: the club's own players are out first, then a player of an active league club
// needs only not to be retired. The market status decides for everyone else.
bool IsScoutTransferEligible(const PlayerData& player) {
    if (IsOwnPlayer(player)) return false;
    if (FrontOfficeDataAccess::IsActiveLeagueTeam(player.team_id))
        return !IsRetiredScoutPlayer(player);
    return ScoutMarketStatus(player) != market_status::kNone;
}

RefList<PlayerData> FilterScoutPlayers(const RefList<PlayerData>& players,
                                       const ScoutFilters& filters) {
    const ScoutConditions conditions(filters);
    return Filter(players, [&](const PlayerRef& player) {
        return IsScoutTransferEligible(*player) && conditions.Met(*player);
    });
}

RefList<PlayerData> NarrowScoutPlayers(const RefList<PlayerData>& eligible,
                                       const ScoutFilters& filters) {
    const ScoutConditions conditions(filters);
    return Filter(eligible, [&](const PlayerRef& player) { return conditions.Met(*player); });
}

// The direction turns only the chosen key. Equal ability always puts the younger first and equal
// age the better, then the name decides.
RefList<PlayerData> SortScoutPlayers(const RefList<PlayerData>& players, ScoutSort sort, int most) {
    const float direction = sort.scoutSortDescending ? -1.0f : 1.0f;
    // Keys sort upwards, so descending order negates them: 90 and 85 become -90 and -85, and 90
    // leads. Age is a float to give both branches the same tuple type. The name is a view into the
    // player, who must not change during the sort.
    const auto key = [=](const PlayerRef& player) {
        const float ability = PositionPerformanceRating(*player);
        const float age = player->age;
        const std::string_view name = player->name;
        return sort.scoutSortKey == ScoutSortKey::Age ? std::tuple(direction * age, -ability, name)
                                                      : std::tuple(direction * ability, age, name);
    };
    // The database holds every eligible player of every country and shows the first few hundred.
    return most < Count(players) ? FirstSortedBy(players, key, most) : SortedByInLine(players, key);
}

// The choice of all positions is never stored by the toggle; an empty list stands for it.
bool IsScoutPositionSelected(const ScoutFilters& filters, std::string_view position) {
    return position == kAllPositions ? filters.scoutPositionFilters.empty()
                                     : Contains(filters.scoutPositionFilters, position);
}

void ToggleScoutPositionFilter(ScoutFilters& filters, std::string_view position) {
    std::vector<std::string>& positions = filters.scoutPositionFilters;
    if (position == kAllPositions) {
        positions.clear();
    } else if (std::erase(positions, position) == 0) {
        // Reached only when nothing was erased, so one call either removes the position or adds
        // it. Removing the last one leads back to all positions.
        positions.emplace_back(position);
    }
}

void ToggleScoutSort(ScoutSort& sort, ScoutSortKey key) {
    // The braces are evaluated before the assignment, so both tests still see the old key and
    // direction. From ability descending, choosing age gives age descending, and choosing it again
    // gives ascending.
    sort = {key, key != sort.scoutSortKey || !sort.scoutSortDescending};
}

std::string ScoutFilterSummaryText(const ScoutFilters& filters) {
    std::vector<std::string> conditions;
    const auto mention = [&](std::string_view label, std::string_view value,
                             std::string_view unit = "") {
        if (!IsBlank(value))
            conditions.push_back(fmt::format("{}{}{}", T(label), Trim(value), T(unit)));
    };
    mention("포지션 ", Join(filters.scoutPositionFilters, ","));
    mention("이름 ", filters.scoutSearchText);
    mention("팀 ", filters.scoutTeamText);
    mention("OVR ", filters.scoutOvrText, "+");
    // One bound is enough, and the other side stays blank: from 20 reads "20-", up to 25 reads
    // "-25".
    if (!IsBlank(filters.scoutAgeMinText) || !IsBlank(filters.scoutAgeMaxText)) {
        mention("나이 ",
                fmt::format("{}-{}", Trim(filters.scoutAgeMinText), Trim(filters.scoutAgeMaxText)));
    }
    if (filters.scoutMinimumOverall > 0) {
        // Left out at 0 or less, where the filter asks for no dots either.
        mention("수행능력 ", std::to_string(filters.scoutMinimumOverall), "칸 이상");
    }
    return conditions.empty() ? T("전체 조건") : Join(conditions, " / ");
}

}  // namespace FreshLobbyRuntime
