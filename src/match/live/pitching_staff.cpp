/*
 * Builds a club's pitchers for one game and judges when the man on the mound is spent.
 * LoadPitchingStaff settles the starter first, because the bullpen is loaded with him in hand, and
 * then sorts the relievers. From then on NeedsRelief reads the current outing, and BringIn
 * replaces that outing whole, so pitches and runs start again from zero with each new pitcher.
 */
#include "match/live/pitching_staff.h"

#include "core/lists.h"
#include "core/numbers.h"
#include "core/random.h"
#include "engine/game/bullpen.h"
#include "engine/lineup/game_lineup.h"
#include "engine/ratings/player_scores.h"
#include "match/live/match_display.h"
#include "season/health/pitcher_workload.h"

#include <array>
#include <cmath>
#include <tuple>
#include <utility>

namespace {

/// So many runs by so many pitches end an outing.
struct Trouble {
    int runs;
    int pitches;
};

// One pair is enough, but both its numbers must be reached: by this table a starter with 5 runs
// stays at 77 pitches and goes at 78.
constexpr std::array<Trouble, 4> kStarterTrouble{{{6, 68}, {5, 78}, {4, 85}, {3, 90}}};
constexpr Trouble kRelieverTrouble{3, 18};

/// How many steps later than usual a manager takes his pitcher out.
int HookSteps(PitcherHookMentality hook) {
    return hook == PitcherHookMentality::Quick ? -1 : hook == PitcherHookMentality::Late ? 1 : 0;
}

/// Stands in for a club that has no pitcher at all.
PlayerRef DummyPitcher() {
    auto pitcher = MakeRef<PlayerData>();
    // StarterIsPitching compares ids, and a negative one cannot match a player whose id is
    // positive.
    pitcher->id = -Random::Range(1, 999999);
    pitcher->name = "Pitcher";
    pitcher->position = Positions::kStarter;
    pitcher->team_id = 1;
    using S = PlayerStats;
    for (const StatField rating :
         {&S::judgement, &S::stamina, &S::contact, &S::power, &S::eye, &S::defense, &S::catching,
          &S::throwing, &S::control, &S::stuff, &S::breaking, &S::focus, &S::speed, &S::reflexes,
          &S::arm, &S::agility}) {
        pitcher->stats.*rating = kMissingRating;
    }
    return pitcher;
}

/// The starter of a club whose rotation has nobody for today.
PlayerRef PickPitcher(const RefList<PlayerData>& players) {
    const PlayerRef best =
        MaxBy(Filter(players, &PlayerData::IsPitcher), [](const PlayerRef& pitcher) {
            const PlayerStats& stats = pitcher->stats;
            const float score = 0.32f * stats.control + 0.34f * stats.stuff +
                                0.22f * stats.breaking + 0.12f * stats.stamina;
            // Position is compared first, so the weakest man listed as a starter still beats the
            // best reliever; the score ranks only within each group.
            return std::tuple(pitcher->position == Positions::kStarter, score);
        });
    return best ? best : DummyPitcher();
}

RefList<PlayerData> LoadBullpen(int teamId, const PlayerRef& starter) {
    return SortedByDescending(
        SeasonSimulationStore::BullpenForGame(teamId, starter), [](const PlayerRef& pitcher) {
            // Available pitchers come before the rest, and readiness orders each group.
            return std::tuple(SeasonSimulationStore::PitcherAvailableForRelief(*pitcher),
                              SeasonSimulationStore::PitcherReliefReadinessScore(*pitcher));
        });
}

}  // namespace

float MoundOuting::Coldness() const {
    // Falls evenly with the pitches left: severity 0.5 over 8 pitches is 0.25 when 4 remain. The
    // test also keeps a warm pitcher, whose total is 0, from a division by zero.
    return coldPitchesLeft > 0 ? coldInitialSeverity * coldPitchesLeft / coldPitchesTotal : 0.0f;
}

// The outing is declared before starter_, so it is initialised first and copies the parameter
// before that is moved from. Swapping the two declarations would break this.
PitchingStaff::PitchingStaff(PlayerRef starter, RefList<PlayerData> bullpen)
    : outing{.pitcher = starter}, starter_(std::move(starter)), bullpen_(std::move(bullpen)) {}

float PitchingStaff::PitchCapacity() const {
    // Stamina counts between 35 and 100: a rating of 67.5 gives 0.5, so 85 pitches for a starter
    // and 29 for a reliever.
    const float stamina = Clamp01((Current()->stats.stamina - 35.0f) / 65.0f);
    return StarterIsPitching() ? 68.0f + 34.0f * stamina : 22.0f + 14.0f * stamina;
}

float PitchingStaff::PitcherEnergyRatio() const {
    // Wear speeds up with the pitches: about 0.34 at half the capacity, 0.82 at full capacity and
    // beyond. The penalty for runs stops growing at 6.
    const float wear = 0.82f * std::pow(Clamp01(outing.pitches / PitchCapacity()), 1.25f);
    const float runPenalty = std::min(0.035f * outing.runsAllowed, 0.21f);
    return Clamp01(SeasonSimulationStore::PitcherHealthPercent(*Current()) - wear - runPenalty);
}

bool PitchingStaff::NeedsRelief(PitcherHookMentality hook) const {
    const bool starter = StarterIsPitching();
    // A starter good for 85 pitches is due at 71 with a quick hook and at 99 with a late one. The
    // hook shifts this limit alone, not the trouble table or the energy floor.
    const int pitchLimit = RoundToInt(PitchCapacity()) + HookSteps(hook) * (starter ? 14 : 6);
    const auto isIn = [&](Trouble trouble) {
        return outing.runsAllowed >= trouble.runs && outing.pitches >= trouble.pitches;
    };
    const bool inTrouble = starter ? Any(kStarterTrouble, isIn) : isIn(kRelieverTrouble);
    return outing.pitches >= pitchLimit || inTrouble ||
           PitcherEnergyRatio() <= (starter ? 0.22f : 0.28f);
}

bool PitchingStaff::MakeNext(const PlayerRef& reliever) {
    const int index = IndexOf(bullpen_, reliever);
    // At index 0 he is in front already, so nothing is swapped, yet he still counts as found.
    if (index > 0) {
        std::swap(bullpen_.front(), bullpen_[index]);
    }
    return index >= 0;
}

void PitchingStaff::BringIn(PlayerRef reliever, float readiness) {
    // He leaves the bullpen so that he is not offered again. A pitcher who was not in it takes the
    // mound all the same, and nobody is erased.
    if (MakeNext(reliever)) {
        bullpen_.erase(bullpen_.begin());
    }
    outing = {.pitcher = std::move(reliever)};
    if (readiness < RelieverReadiness::kWarm) {
        outing.coldInitialSeverity = 1.0f - readiness;
        // A readiness of 0.5, if short of warm, gives severity 0.5 and 8 pitches (7.5 rounded up);
        // 3 is the least, however slight the chill.
        outing.coldPitchesTotal = std::max(3, CeilToInt(outing.coldInitialSeverity * 15.0f));
        outing.coldPitchesLeft = outing.coldPitchesTotal;
    }
}

PitchingStaff LoadPitchingStaff(int teamId, const RefList<PlayerData>& players) {
    const PlayerRef scheduled = FreshLobbyRuntime::GetGameStartingPitcher(teamId);
    const PlayerRef starter = scheduled ? scheduled : PickPitcher(players);
    return {starter, LoadBullpen(teamId, starter)};
}
