#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "data/team_tactics.h"

/// The state of the game that the outcome engine weighs.
struct GameSituation {
    int inning = 0;
    bool topHalf = false;
    int outs = 0;
    int balls = 0;
    int strikes = 0;
    int battingScore = 0;
    int fieldingScore = 0;
    std::array<bool, 3> bases{};  ///< Whether first, second and third are occupied.
    TeamTacticsData battingTactics;
    TeamTacticsData fieldingTactics;
    float pitcherColdness = 0.0f;  ///< 0 to 1, for a pitcher who came in without warming up.
    float pitcherFatigue = 0.0f;   ///< 0 to 1, as given by `PitcherFatigueSeverity`.
    int pitcherBattersFaced = 0;   ///< Before this plate appearance.
};

enum class UnifiedPlateResult {
    Walk,
    IntentionalWalk,
    HitByPitch,
    Strikeout,
    BallInPlayOut,
    Single,
    Double,
    Triple,
    HomeRun
};

enum class SharedBattedBallKind { GroundBall, LineDrive, FlyBall };

/// A planned batted ball.
struct SharedBattedBallProfile {
    SharedBattedBallKind kind = SharedBattedBallKind::GroundBall;
    float quality = 0.0f;            ///< Of the contact, 0 to 1.
    float sprayAngleDegrees = 0.0f;  ///< 0 is dead centre, positive is toward left field.
    float exitVelocityKmh = 0.0f;
    float carryMeters = 0.0f;
    float flightSeconds = 0.0f;
    bool clearsFence = false;
};

/// A whole plate appearance, decided before its first pitch.
struct UnifiedPlateAppearanceResult {
    UnifiedPlateResult result = UnifiedPlateResult::Walk;
    std::optional<SharedBattedBallProfile> battedBall;  ///< Present for a ball in play.
    int pitches = 0;
    int balls = 0;
    int strikes = 0;
};

enum class PitchResult { Ball, Strike, Contact };

enum class PitchType { Fastball, Slider, Changeup, Curve };

constexpr std::string_view PitchTypeName(PitchType type) {
    constexpr std::array<std::string_view, 4> kNames{"직구", "슬라이더", "체인지업", "커브"};
    return kNames[static_cast<std::size_t>(type)];
}

/// One pitch.
struct PitchDecision {
    PitchResult pitchResult = PitchResult::Ball;
    bool batterSwung = false;
    int zoneX = 0;           ///< Columns 0 to 2 are in the zone, -1 and 3 beside it.
    int zoneY = 0;           ///< Rows 0 to 2 run from the top down, -1 is above and 3 below.
    float locationX = 0.0f;  ///< The zone spans -1 to 1.
    float locationY = 0.0f;  ///< The zone spans -1 (bottom) to 1 (top).
    PitchType pitchType = PitchType::Fastball;
    int velocity = 0;  ///< km/h
};
