/*
 * Places the nine fielders and moves them during a play. Other code gives a man a role and a
 * target, and `StepFielders` carries him there over time; `SetHome` and `SpawnFielders` put him on
 * a spot at once.
 */
#include "match/field/defense/defense.h"

#include "match/field/geometry.h"
#include "match/field/metrics.h"

#include <utility>

namespace {

constexpr float kFielderSpeedMult = 1.5f;
constexpr float kCreepShare = 0.32f;
constexpr float kPitcherRange = 95.0f;

}  // namespace

// The speed is read from `this->player` because the parameter has been moved from by then. This
// relies on `player` being declared before `speedUnitsPerSecond`.
FielderAgent::FielderAgent(FieldPosition key, PlayerRef player, Vec2 home)
    : key(key),
      player(std::move(player)),
      position(home),
      home(home),
      target(home),
      speedUnitsPerSecond(
          MetersToUnits(BaseballFieldMetrics::FielderMetersPerSecond(this->player)) *
          kFielderSpeedMult) {}

void FielderAgent::ResetPlay() {
    reactionLeft = 0.0f;
    target = home;
    role = LiveDefenseRole::Read;
}

void FielderAgent::SetHome(Vec2 spot) {
    home = spot;
    position = spot;
    // Must come after `home` is set, as it copies `home` into the target; otherwise he would run
    // back to the old spot.
    ResetPlay();
}

void FielderAgent::Step(float dt) {
    float speed = speedUnitsPerSecond;
    if (reactionLeft > 0.0f) {
        reactionLeft -= dt;
        // The step in which the reaction runs out is still taken whole at 32% of his speed.
        speed *= kCreepShare;
    }
    position = MoveTowards(position, target, speed * dt);
}

// Running time only: any reaction time left is not included.
float FielderSeconds(const FielderAgent& fielder, Vec2 point) {
    return Distance(fielder.position, point) / fielder.speedUnitsPerSecond;
}

// Clears the chaser and the cutoff and cover keys along with the old fielders before the nine are
// built.
void Defense::SpawnFielders(const DefensivePositions& players, const TeamTacticsData& tactics) {
    *this = {};
    for (const FieldPosition key : kDefensiveKeys) {
        fielders[key] = FielderAgent(key, players[key], ApplyDefensiveDepth(key, tactics));
    }
}

void Defense::ApplyCurrentDefensiveAlignment(const TeamTacticsData& tactics) {
    for (FielderAgent& fielder : fielders) {
        fielder.SetHome(ApplyDefensiveDepth(fielder.key, tactics));
    }
}

void Defense::ReturnFieldersImmediate() {
    currentCutoffKey.reset();
    currentSecondBaseCoverKey.reset();
    for (FielderAgent& fielder : fielders) {
        fielder.SetHome(fielder.home);
    }
}

void Defense::StepFielders(float dt) {
    for (FielderAgent& fielder : fielders) {
        fielder.Step(dt);
    }
}

void Defense::SetCover(FieldPosition key, int base) {
    fielders[key].role = LiveDefenseRole::BaseCover;
    fielders[key].target = GetBase(base);
}

FielderAgent& NearestFielderToBall(Defense& defense, Vec2 point, bool includePitcher) {
    const bool pitcherGoes =
        includePitcher || Distance(point, FieldAnchors::kPitcherMound) <= kPitcherRange;
    return defense.Best(
        [&](const FielderAgent& fielder) {
            return fielder.key != FieldPosition::Catcher &&
                   (fielder.key != FieldPosition::Pitcher || pitcherGoes);
        },
        [&](const FielderAgent& fielder) { return FielderSeconds(fielder, point); });
}
