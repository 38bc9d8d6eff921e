/*
 * Works out how long throws take, how often they go wrong, and who covers a base or relays the
 * ball. Time estimates and the relay comparison both rest on `ThrowSeconds`, which converts field
 * units to metres first. The choice of cover and relay depends on who holds the ball and on the
 * cover and cutoff keys kept in the defence, which are only read here.
 */
#include "match/field/defense/throws.h"

#include "core/numbers.h"
#include "engine/ratings/normalized_rating.h"
#include "match/field/geometry.h"
#include "match/field/metrics.h"
#include "match/field/running/player_ai.h"

#include <algorithm>

namespace {

using enum FieldPosition;

/// A first baseman with the ball steps on the bag himself from nearer than this.
constexpr float kUnassistedRange = 38.0f;

FieldPosition OtherMiddleInfielder(FieldPosition key) {
    return key == Shortstop ? SecondBase : Shortstop;
}

// From 38 units, about 5.2 m, the first baseman with the ball leaves the bag to the pitcher. Any
// nearer he is his own cover, which callers recognise as a play without a throw.
FieldPosition FirstBaseCover(const FielderAgent* holder) {
    const bool drawnOffBag =
        holder && holder->key == FirstBase &&
        Distance(holder->position, FieldAnchors::kFirstBase) >= kUnassistedRange;
    return drawnOffBag ? Pitcher : FirstBase;
}

// An assigned cover counts only while an outfielder has the ball. A middle infielder with the ball
// leaves the bag to his partner, and otherwise the nearer of the two takes it, the shortstop on a
// tie.
FieldPosition SecondBaseCover(const Defense& defense, const FielderAgent* holder) {
    if (holder && holder->IsOutfielder() && defense.currentSecondBaseCoverKey) {
        return *defense.currentSecondBaseCoverKey;
    }
    if (holder && (holder->key == SecondBase || holder->key == Shortstop)) {
        return OtherMiddleInfielder(holder->key);
    }
    const auto distanceToBag = [&](FieldPosition key) {
        return Distance(defense[key].position, FieldAnchors::kSecondBase);
    };
    return distanceToBag(SecondBase) < distanceToBag(Shortstop) ? SecondBase : Shortstop;
}

std::optional<FieldPosition> RelayKey(const Defense& defense, const FielderAgent& outfielder,
                                      int base) {
    if (base == Base::kThird) {
        return Shortstop;
    }
    // For second an empty key is passed on and means no relay. For home an empty key falls through
    // to the choice by side below.
    if (base == Base::kSecond || defense.currentCutoffKey) {
        return defense.currentCutoffKey;
    }
    const bool leftSide = outfielder.key == LeftField ||
                          (outfielder.key == CenterField && outfielder.position.x < 0.0f);
    return leftSide ? Shortstop : SecondBase;
}

}  // namespace

// Long throws lose up to 12% of their speed, reached at 95 m, and pay extra for their arc beyond
// 42 m. At 30 m/s a throw of 63.5 m has a fade of 0.94 and an arc of 0.43 s, so it takes 63.5 /
// 28.2 + 0.43, about 2.68 s.
float ThrowSeconds(const PlayerRef& thrower, Vec2 from, Vec2 to) {
    const float meters = UnitsToMeters(Distance(from, to));
    const float fade = 1.0f - 0.12f * Clamp01((meters - 32.0f) / 63.0f);
    const float arcSeconds = 0.02f * std::max(meters - 42.0f, 0.0f);
    return meters / (BaseballFieldMetrics::ThrowMetersPerSecond(thrower) * fade) + arcSeconds;
}

float ThrowingErrorProbability(const PlayerRef& thrower, Vec2 from, Vec2 to) {
    const float accuracy = 0.5f * Stat(thrower, &PlayerStats::throwing) +
                           0.25f * Stat(thrower, &PlayerStats::arm) +
                           0.25f * Stat(thrower, &PlayerStats::focus);
    // Length begins to count at 35 m and is full at 85 m: a 60 m throw gives 0.5 and adds 0.006 to
    // the probability.
    const float length = Clamp01((UnitsToMeters(Distance(from, to)) - 35.0f) / 50.0f);
    return std::clamp(0.027f - 0.023f * NormalizedRating(accuracy) + 0.012f * length, 0.003f,
                      0.045f);
}

float CatchAndThrowSeconds(const FielderAgent& fielder, Vec2 from, Vec2 to) {
    return BaseballFieldMetrics::ExchangeSeconds(fielder.player) +
           ThrowSeconds(fielder.player, from, to);
}

// Any base other than first, second or third, the batter's box included, goes to the catcher.
FielderAgent& CoverForBase(Defense& defense, int base, const FielderAgent* holder) {
    switch (base) {
        case Base::kFirst:
            return defense[FirstBaseCover(holder)];
        case Base::kSecond:
            return defense[SecondBaseCover(defense, holder)];
        case Base::kThird:
            return defense[ThirdBase];
        default:
            return defense[Catcher];
    }
}

float EstimatedDefenseSeconds(const FielderAgent& holder, const FielderAgent& cover, int base,
                              bool forcePlay) {
    const Vec2 bag = GetBase(base);
    // The agents are compared by address, so both references must come from the same defence for
    // an unassisted play to be noticed.
    const float throwSeconds =
        &holder == &cover ? 0.0f : ThrowSeconds(holder.player, holder.position, bag);
    return LiveBaserunningResolutionModel::DefenseArrivalSeconds(
        BaseballFieldMetrics::ExchangeSeconds(holder.player), throwSeconds,
        FielderSeconds(cover, bag), forcePlay);
}

FielderAgent* RelayFielderForThrow(Defense& defense, const FielderAgent& holder, int base,
                                   const FielderAgent& cover) {
    if (!holder.IsOutfielder() || base == Base::kFirst) {
        return nullptr;
    }
    const std::optional<FieldPosition> key = RelayKey(defense, holder, base);
    // A relay man who is also the cover would be throwing to himself.
    if (!key || key == cover.key) {
        return nullptr;
    }
    FielderAgent& relay = defense[*key];
    const Vec2 bag = GetBase(base);
    const float directSeconds = ThrowSeconds(holder.player, holder.position, bag);
    // The holder's own exchange is left out of both times, since it is the same either way.
    const float relaySeconds = ThrowSeconds(holder.player, holder.position, relay.position) +
                               CatchAndThrowSeconds(relay, relay.position, bag);
    const float meters = UnitsToMeters(Distance(holder.position, bag));
    return LivePlayerAIService::ShouldUseRelay(meters, directSeconds, relaySeconds, base) ? &relay
                                                                                          : nullptr;
}

FielderAgent* HoldRelayForThrow(Defense& defense, const FielderAgent& holder,
                                const FielderAgent& cover) {
    if (!holder.IsOutfielder()) {
        return nullptr;
    }
    const FieldPosition nearSide =
        holder.position.x < FieldAnchors::kSecondBase.x ? Shortstop : SecondBase;
    // Without an assigned cutoff man the side of second base decides: x = -40 is left of -2.2 and
    // gives the shortstop. If that man already covers the base, the other middle infielder steps
    // in.
    const FieldPosition key = defense.currentCutoffKey.value_or(nearSide);
    return &defense[key == cover.key ? OtherMiddleInfielder(key) : key];
}
