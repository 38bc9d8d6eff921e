/*
 * Measures how well the user's first-team batters cover each position and turns the gaps into a
 * bonus for a candidate. FirstTeamDepth takes the team when it is built; NeedBonus then asks GapAt
 * about each of the candidate's positions and adds up thinness, age and weakness. GapAt keeps its
 * answers, so after a change in the team a new object is needed.
 */
#include "office/scouting/roster_depth.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "core/lists.h"
#include "core/numbers.h"
#include "data/front_office_data_access.h"
#include "data/records/positions.h"
#include "data/records/roster_levels.h"
#include "engine/ratings/position_ratings.h"
#include "season/lookups/club_lookups.h"

namespace FreshLobbyRuntime {
namespace {

constexpr float kLargestDepthBonus = 28.0f;

RefList<PlayerData> PlayersCovering(const RefList<PlayerData>& players, std::string_view position) {
    return Filter(players, [position](const PlayerRef& player) {
        return CanCoverPosition(*player, position);
    });
}

}  // namespace

bool CanCoverPosition(const PlayerData& player, std::string_view position) {
    // Decided before the listed positions are looked at, so a batter need not list this one. An
    // empty name is covered by nobody.
    if (position == Positions::kDesignatedHitter) return !player.IsPitcher();
    return !position.empty() && player.CanPlayPosition(position);
}

RefList<PlayerData> FirstTeamPositionPlayers() {
    return Filter(
        FrontOfficeDataAccess::ViewTeamPlayers(SelectedTeamId()),
        [](const PlayerRef& player) { return IsFirstTeamPlayer(*player) && !player->IsPitcher(); });
}

RefList<PlayerData> RosterDepthPlayers(const RefList<PlayerData>& players,
                                       std::string_view position) {
    // More dots come first, then greater ability, then the younger player.
    return SortedBy(PlayersCovering(players, position), [position](const PlayerRef& player) {
        return std::tuple(Descending(PositionSuitabilityDots(*player, position)),
                          Descending(PositionAbility(*player, position)), player->age);
    });
}

float RosterDepthAverageDots(const RefList<PlayerData>& players, std::string_view position) {
    // Avoids a division by zero. The mean takes in everyone passed, so callers filter by position
    // first if they want only those who cover it.
    if (players.empty()) return 0.0f;
    const float dots = Sum(players, [position](const PlayerRef& player) {
        return PositionSuitabilityDots(*player, position);
    });
    return Clamp(dots / Count(players), 0.0f, 5.0f);
}

float RosterDepthNeedBonus(const PlayerData& candidate) {
    return FirstTeamDepth().NeedBonus(candidate);
}

FirstTeamDepth::FirstTeamDepth() : firstTeam_(FirstTeamPositionPlayers()) {}

float FirstTeamDepth::NeedBonus(const PlayerData& candidate) const {
    if (candidate.IsPitcher()) return 0.0f;
    float bonus = 0.0f;
    const auto add = [&](std::string_view position) {
        if (position.empty() || position == "P") return;
        // The reference must be used up before the next GapAt call, whose push_back may move the
        // stored gaps.
        const Gap& gap = GapAt(position);
        const float renewal = gap.ageing && candidate.age < 28 ? 8.0f : 0.0f;
        bonus += gap.thinness + renewal + gap.weakness;
    };
    // Each position once, in the order first named. A page asks this for thousands of players,
    // so the few names are compared in place rather than gathered into a new list.
    const std::vector<std::string>& others = candidate.alt_positions;
    add(candidate.position);
    for (auto other = others.begin(); other != others.end(); ++other) {
        // The search stops at the first equal name, so a repeated position finds its earlier self
        // and is skipped.
        if (*other != candidate.position && std::find(others.begin(), other, *other) == other)
            add(*other);
    }
    // A lone cover aged 33 with 2 dots gives a 25-year-old 18 + 8 + 8 = 34, which is cut to 28.
    return std::min(bonus, kLargestDepthBonus);
}

const FirstTeamDepth::Gap& FirstTeamDepth::GapAt(std::string_view position) const {
    if (const auto known = std::ranges::find(gaps_, position, &Gap::position);
        known != gaps_.end()) {
        return *known;
    }
    const RefList<PlayerData> depth = PlayersCovering(firstTeam_, position);
    const int heads = Count(depth);
    // Comparing sums tests the mean age without dividing: 31 + 33 meets 32 * 2. With nobody there
    // 0 >= 0 holds and the mean dots are 0, so an uncovered position is thin, ageing and weak at
    // once.
    gaps_.push_back({.position = std::string(position),
                     .thinness = heads < 2    ? 18.0f
                                 : heads == 2 ? 10.0f
                                              : 0.0f,
                     .ageing = Sum(depth, &PlayerData::age) >= 32 * heads,
                     .weakness = RosterDepthAverageDots(depth, position) < 2.5f ? 8.0f : 0.0f});
    return gaps_.back();
}

}  // namespace FreshLobbyRuntime
