/*
 * Keeps one shared set of league-average ratings and measures it again only when the year, the
 * league or the season changes. `Current` tries a cheap check first, then compares the whole
 * occasion, and only if that differs has `Measure` average the regulars of every club. Callers get
 * a reference to the shared set, so a later measurement changes what a held reference shows.
 */
#include "engine/outcome/league_baselines.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "core/lists.h"
#include "data/front_office_data_access.h"
#include "data/records/data_revision.h"
#include "data/records/roster_levels.h"
#include "season/clock.h"
#include "season/season_state.h"

namespace LeagueBaselineService {
namespace {

constexpr std::size_t kMinimumSampleSize = 20;
constexpr std::size_t kLineupBattersPerTeam = 9;
constexpr std::size_t kActivePitchersPerTeam = 13;

/// What a measurement was taken of; it holds for as long as this stays the same.
struct Occasion {
    int year = 0;
    std::uint64_t league = 0;
    int season = 0;

    bool operator==(const Occasion&) const = default;
};

// Meaningful only while `cachedFor` holds a value.
Baselines cached;
// Empty before the first measurement and after `Invalidate`. An empty value equals no occasion, so
// the next `Current` has to measure.
std::optional<Occasion> cachedFor;
/// The day on which `cachedFor` was last found to hold. Every plate appearance asks twice, and
/// working out the year of the moment costs more than the rest: within one day it is the same.
std::optional<int> checkedDay;

RefList<PlayerData> ActivePlayers() {
    return Filter(FrontOfficeDataAccess::AllPlayersSnapshot(),
                  [](const PlayerRef& player) { return player->team_id > 0; });
}

RefList<PlayerData> PlayersWhoActuallyPlay(const RefList<PlayerData>& players, bool pitchers,
                                           std::size_t perTeam) {
    RefList<PlayerData> regulars = Filter(players, [&](const PlayerRef& player) {
        return IsFirstTeamPlayer(player) && player->IsPitcher() == pitchers;
    });
    regulars = SortedByDescending(regulars, &PlayerData::GetLiveOverallRating);
    std::unordered_map<int, std::size_t> takenByTeam;
    // Relies on the sort above: the list runs from the best player down and each club's count
    // starts at 0. With a `perTeam` of 9, counts 0 to 8 pass and a club's tenth batter is dropped.
    return Filter(regulars, [&](const PlayerRef& player) {
        return takenByTeam[player->team_id]++ < perTeam;
    });
}

/// A rating of 0 means "not rated" and is left out.
float Average(const RefList<PlayerData>& players, StatField rating, float fallback) {
    int sum = 0;
    int count = 0;
    for (const PlayerRef& player : players) {
        if (const int value = player->stats.*rating; value > 0) {
            sum += value;
            ++count;
        }
    }
    // The cast keeps the fraction: ratings of 70, 75 and 0 average to 72.5, the 0 not being
    // counted.
    return count > 0 ? static_cast<float>(sum) / count : fallback;
}

}  // namespace

const Baselines& Current() {
    const int day = SeasonSimulationStore::State().dayIndex;
    // League and season are compared on every call, since either can be replaced without the day
    // changing. Only the year is left to the slower path below.
    if (cachedFor && checkedDay == day && cachedFor->league == DataRevision::Loads() &&
        cachedFor->season == SeasonSimulationStore::StateGeneration())
        return cached;
    const Occasion now{SeasonSimulationStore::CurrentDate().Year(), DataRevision::Loads(),
                       SeasonSimulationStore::StateGeneration()};
    if (cachedFor != now) {
        cached = Measure(ActivePlayers());
        cachedFor = now;
    }
    checkedDay = day;
    return cached;
}

void Invalidate() {
    cachedFor.reset();
}

Baselines Measure(const RefList<PlayerData>& players) {
    const auto batters = PlayersWhoActuallyPlay(players, false, kLineupBattersPerTeam);
    const auto pitchers = PlayersWhoActuallyPlay(players, true, kActivePitchersPerTeam);
    // Two clubs supply at most 18 batters, so a league needs at least three to be measured. One
    // short group makes both fall back, which keeps the batting and pitching figures from one
    // source.
    if (batters.size() < kMinimumSampleSize || pitchers.size() < kMinimumSampleSize)
        return kFallback;
    return {
        .batterContact = Average(batters, &PlayerStats::contact, kFallback.batterContact),
        .batterPower = Average(batters, &PlayerStats::power, kFallback.batterPower),
        .batterEye = Average(batters, &PlayerStats::eye, kFallback.batterEye),
        .batterClutch = Average(batters, &PlayerStats::clutch, kFallback.batterClutch),
        .pitcherControl = Average(pitchers, &PlayerStats::control, kFallback.pitcherControl),
        .pitcherStuff = Average(pitchers, &PlayerStats::stuff, kFallback.pitcherStuff),
        .pitcherBreaking = Average(pitchers, &PlayerStats::breaking, kFallback.pitcherBreaking),
        .pitcherFocus = Average(pitchers, &PlayerStats::focus, kFallback.pitcherFocus),
    };
}

}  // namespace LeagueBaselineService
