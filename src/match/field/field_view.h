#pragma once

#include "core/color.h"
#include "core/vec2.h"
#include "data/records/player_data.h"
#include "match/field/defense/field_position.h"

#include <optional>
#include <string>
#include <vector>

// What a screen needs to draw the field, in the units of `match/field/geometry.h`.

struct FielderMarker {
    FieldPosition key = FieldPosition::Pitcher;
    PlayerRef player;  ///< Null when nobody plays there: label the marker with its `PositionKey`.
    Vec2 position;
};

/// The batter or a runner.
struct RunnerMarker {
    int id = 0;  ///< The same from the batter's box on, also after a pinch runner has taken over.
    PlayerRef player;
    Vec2 position;
    bool showsSpeed = false;  ///< From when he has reached base: see `RunnerSpeedText`.
};

struct BallMarker {
    Vec2 position;  ///< On the ground, under the ball.
    float height = 0.0f;
    bool hasShadow = true;  ///< A pitch has none.
};

/// How a club's markers look.
struct MarkerStyle {
    Color color;
    bool homeClub = false;  ///< White with pinstripes in the club's colour, instead of solid.
};

struct FieldView {
    std::vector<FielderMarker> fielders;  ///< All nine in the order of `kDefensiveKeys`, or none.
    std::vector<RunnerMarker> runners;
    std::optional<BallMarker> ball;
    MarkerStyle fieldingStyle;
    MarkerStyle battingStyle;
    float pitcherEnergy = 1.0f;  ///< For the bar over the pitcher, 0 to 1.
};

/// The field at a moment between two steps. Whoever was put somewhere rather than having run there
/// is shown where he is after the later step.
FieldView Interpolate(const FieldView& earlier, FieldView later, float progress);

/// The player's name, or "-" when there is none.
std::string NameOf(const PlayerRef& player);

/// His squad number, or nothing when he has none.
std::string NumberOf(const PlayerRef& player);

/// The label beside a runner's name, as in "주력 72".
std::string RunnerSpeedText(const PlayerRef& player);
