#include "season/health/pitcher_workload.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/date_time.h"
#include "core/lists.h"
#include "core/numbers.h"
#include "season/calendar/looking_ahead.h"
#include "season/clock.h"
#include "season/competition/player_records.h"
#include "season/league.h"
#include "season/list_index.h"
#include "season/season_state.h"

namespace SeasonSimulationStore {
namespace {

constexpr int kYesterday = 1;
constexpr float kUnprovenEra = 4.25f;

ListIndex<PitcherUsageRecord, &PitcherUsageRecord::playerId> usageByPlayer;

struct Appearance {
    std::string_view dateKey;
    int outs;
    int earnedRuns;
    bool hasResult;
};

std::array<Appearance, 3> Appearances(const PitcherUsageRecord& usage) {
    return {{
        {usage.latestDateKey, usage.latestOuts, usage.latestEarnedRuns, usage.latestHasResult},
        {usage.previousDateKey, usage.previousOuts, usage.previousEarnedRuns,
         usage.previousHasResult},
        {usage.thirdDateKey, usage.thirdOuts, usage.thirdEarnedRuns, usage.thirdHasResult},
    }};
}

/// The keys of today and the days before it, at least as far back as `daysAgo`. Bullpens are
/// weighed in every game, so each is made once a day; the day's number, from which the date comes,
/// tells when they are out of date.
const std::vector<std::string>& KeysOfRecentDays(int daysAgo) {
    static std::vector<std::string> keys;
    static int keyedDay = -1;
    if (keyedDay != State().dayIndex) {
        keys.clear();
        keyedDay = State().dayIndex;
    }
    while (Count(keys) <= daysAgo) keys.push_back(Today().AddDays(-Count(keys)).Key());
    return keys;
}

/// Outs of his appearances on the days from `nearest` to `farthest` days ago; none without a
/// record. The relief choice asks several such questions of each pitcher, of one record.
int OutsBetween(const PitcherUsageRecord* usage, int nearest, int farthest) {
    if (!usage) return 0;
    const std::vector<std::string>& days = KeysOfRecentDays(farthest);
    int outs = 0;
    for (const Appearance& appearance : Appearances(*usage)) {
        for (int daysAgo = nearest; daysAgo <= farthest; ++daysAgo) {
            if (!IsSameDayKey(appearance.dateKey, days[daysAgo])) continue;
            outs += std::max(appearance.outs, 0);
            break;  // An appearance is of one day.
        }
    }
    return outs;
}

int RecentOuts(const PitcherUsageRecord* usage, int days) {
    return OutsBetween(usage, 0, std::max(days, 1) - 1);
}

int OutsYesterday(const PitcherUsageRecord* usage) {
    return OutsBetween(usage, kYesterday, kYesterday);
}

int ConsecutiveDays(const PitcherUsageRecord* usage) {
    return usage && IsSameDayKey(usage->latestDateKey, KeysOfRecentDays(kYesterday)[kYesterday])
               ? std::max(usage->consecutiveDays, 0)
               : 0;
}

/// As `OutsBetween`, counted back from the day `ahead` days from today. Nobody has pitched on a day
/// still to come.
int OutsBetweenAhead(const PitcherUsageRecord* usage, int nearest, int farthest, int ahead) {
    if (farthest < ahead) return 0;
    return OutsBetween(usage, std::max(nearest - ahead, 0), farthest - ahead);
}

/// How fast his arm recovers in the night into the day `ahead` days from today.
float BaseRecoveryRate(int playerId, int ahead) {
    const Ref<PitcherUsageRecord> usage = FindPitcherUsage(playerId);
    const int yesterday = OutsBetweenAhead(usage.get(), kYesterday, kYesterday, ahead);
    if (yesterday > 8) return 0.045f;
    if (yesterday > 5) return 0.055f;
    if (yesterday > 2) return 0.07f;
    return OutsBetweenAhead(usage.get(), 0, 3, ahead) > 8 ? 0.075f : 0.095f;
}

/// His health after the night into the day `ahead` days from today.
float Rested(float health, int playerId, int ahead) {
    if (health >= 1.0f) return health;
    const int stamina = Stat(FindPlayerById(playerId), &PlayerStats::stamina);
    const float staminaFactor = 0.88f + 0.24f * Clamp01((stamina - 35) / 65.0f);
    return Clamp01(health + BaseRecoveryRate(playerId, ahead) * staminaFactor);
}

float Era(int earnedRuns, int outs) {
    return earnedRuns * 27.0f / outs;
}

float EraToFormScore(float era) {
    return std::clamp(94.0f - 8.5f * era, 18.0f, 94.0f);
}

}  // namespace

bool IsPitcherHealthUnset(const PlayerSeasonRecord& season, int gamesCounted) {
    return !season.pitcherHealthWorn && season.pitcherHealth <= 0.0f &&
           season.pitcherGames <= gamesCounted;
}

Ref<PitcherUsageRecord> FindPitcherUsage(int playerId) {
    return usageByPlayer.First(State().pitcherUsage, playerId);
}

int PitcherRecentOuts(int playerId, int days) {
    return RecentOuts(FindPitcherUsage(playerId).get(), days);
}

int PitcherConsecutiveDays(int playerId) {
    return ConsecutiveDays(FindPitcherUsage(playerId).get());
}

float PitcherHealthPercent(const PlayerData& player) {
    if (!player.IsPitcher()) return 1.0f;
    const Ref<PlayerSeasonRecord> season = GetPlayerRecord(player.id);
    if (IsPitcherHealthUnset(*season, 0)) season->pitcherHealth = 1.0f;
    float health = Clamp01(season->pitcherHealth);
    // Looking ahead, the nights until that day rest his arm.
    const int daysAhead = DaysLookedAhead();
    for (int ahead = 1; ahead <= daysAhead; ++ahead) health = Rested(health, player.id, ahead);
    return health;
}

float PitcherWorkloadPenalty(const PlayerData& pitcher) {
    const Ref<PitcherUsageRecord> usage = FindPitcherUsage(pitcher.id);
    return 1.5f * RecentOuts(usage.get(), 3) + 8.0f * ConsecutiveDays(usage.get()) +
           20.0f * (1.0f - PitcherHealthPercent(pitcher));
}

bool PitcherAvailableForRelief(const PlayerData& pitcher) {
    if (PitcherHealthPercent(pitcher) < 0.34f) return false;
    const Ref<PitcherUsageRecord> usage = FindPitcherUsage(pitcher.id);
    return ConsecutiveDays(usage.get()) < 2 && OutsYesterday(usage.get()) < 6 &&
           RecentOuts(usage.get(), 3) <= 10;
}

float PitcherRecentFormScore(const PlayerData& pitcher) {
    if (!pitcher.IsPitcher()) return 0.0f;
    const Ref<PlayerSeasonRecord> season = GetPlayerRecord(pitcher.id);
    const float seasonEra =
        season->outsPitched > 0 ? Era(season->earnedRuns, season->outsPitched) : kUnprovenEra;

    int outs = 0;
    int earnedRuns = 0;
    if (const Ref<PitcherUsageRecord> usage = FindPitcherUsage(pitcher.id)) {
        for (const Appearance& appearance : Appearances(*usage)) {
            if (!appearance.hasResult || appearance.outs <= 0) continue;
            outs += appearance.outs;
            earnedRuns += std::max(appearance.earnedRuns, 0);
        }
    }
    if (outs <= 0) return EraToFormScore(seasonEra);

    // The more he has pitched lately, up to six innings, the more it outweighs his season.
    const float recentWeight = 0.35f + 0.37f * Clamp01(outs / 18.0f);
    return EraToFormScore(Lerp(seasonEra, Era(earnedRuns, outs), recentWeight));
}

void RecoverPitchers() {
    // Health decides, not appearances: postseason games tire an arm without being counted.
    for (const Ref<PlayerSeasonRecord>& season : State().players) {
        season->pitcherHealth = Rested(season->pitcherHealth, season->playerId, 0);
    }
}

}  // namespace SeasonSimulationStore
