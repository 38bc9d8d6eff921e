/*
 * Draws an injury from the table for pitchers or for batters, adds a record of it to the season
 * state and caps the player's condition by how long he is out. `CreateInjury` neither looks for an
 * existing injury nor saves; `RegisterGameInjury` does both around it.
 */
#include "engine/rules/injuries.h"

#include <algorithm>
#include <array>

#include "core/lists.h"
#include "core/random.h"
#include "core/ref.h"
#include "season/clock.h"
#include "season/health/availability.h"
#include "season/health/condition.h"
#include "season/league.h"
#include "season/records/health_records.h"
#include "season/season_state.h"

namespace SeasonSimulationStore {
namespace {

using injury_severity::kMinor;
using injury_severity::kModerate;

// Both ends of the range of days can be drawn.
struct InjuryTemplate {
    const char* name;
    int minDays;
    int maxDays;
    const char* severity;
};

/// The first row is the serious injury that the injury-prone suffer more often.
using InjuryTable = std::array<InjuryTemplate, 5>;

constexpr InjuryTable kPitcherInjuries{{
    {"어깨 근육 염좌", 14, 35, kModerate},
    {"팔꿈치 통증", 10, 28, kModerate},
    {"전완부 근육 뭉침", 7, 18, kMinor},
    {"손가락 물집", 3, 7, kMinor},
    {"허리 근육 뭉침", 5, 14, kMinor},
}};

constexpr InjuryTable kBatterInjuries{{
    {"햄스트링 통증", 10, 28, kModerate},
    {"발목 염좌", 7, 21, kMinor},
    {"무릎 타박상", 3, 10, kMinor},
    {"손목 염좌", 7, 18, kMinor},
    {"허리 근육 뭉침", 5, 14, kMinor},
}};

// A new injury outlasts the day it comes on: a squad's walk over the day's injuries, and a game's
// bench, check who is hurt once and rely on nobody's injury running out under them.
static_assert(std::ranges::all_of(kPitcherInjuries,
                                  [](const InjuryTemplate& t) { return t.minDays >= 1; }) &&
              std::ranges::all_of(kBatterInjuries,
                                  [](const InjuryTemplate& t) { return t.minDays >= 1; }));

const InjuryTemplate& PickInjuryTemplate(const PlayerData& player) {
    const InjuryTable& table = player.IsPitcher() ? kPitcherInjuries : kBatterInjuries;
    // The first row can also come up in the even draw below, so above 81 its chance is 0.25 + 0.75
    // / 5 = 40%, against 20% for everybody else.
    if (player.stats.injuryFrequency > 81 && Random::Chance(0.25f)) return table.front();
    return table[Random::Range(0, Count(table))];
}

void LowerCondition(PlayerData& player, int daysOut) {
    // 21 days or more cap the condition at 8, 7 to 20 days at 14, and fewer at 20. It is a ceiling
    // and not a new value: a player already below it is not raised.
    const int ceiling = daysOut > 20 ? 8 : daysOut < 7 ? 20 : 14;
    player.condition = std::min(EffectiveCondition(player), ceiling);
}

}  // namespace

void CreateInjury(int teamId, PlayerData& player) {
    const InjuryTemplate& injury = PickInjuryTemplate(player);
    // The upper bound of the draw is exclusive, hence the 1 added to include maxDays.
    const int daysOut = Random::Range(injury.minDays, injury.maxDays + 1);
    State().injuries.push_back(MakeRef(PlayerInjuryRecord{
        .playerId = player.id,
        .teamId = teamId,
        .startDateKey = TodayKey(),
        .returnDateKey = Today().AddDays(daysOut).Key(),
        .injuryName = injury.name,
        .severity = injury.severity,
        .daysOut = daysOut,
    }));
    LowerCondition(player, daysOut);
    if (const PlayerRef rostered = FindPlayerById(player.id)) LowerCondition(*rostered, daysOut);
}

void RegisterGameInjury(int teamId, const PlayerRef& player) {
    // The null test has to come first, as the others read the id. The last one keeps a second
    // injury from being stacked on a current one.
    if (!player || player->id <= 0 || GetActiveInjury(player->id)) return;
    CreateInjury(teamId, *player);
    Save();
}

}  // namespace SeasonSimulationStore
