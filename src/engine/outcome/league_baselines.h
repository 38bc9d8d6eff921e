#pragma once

#include "core/ref.h"
#include "data/records/player_data.h"

/// What an ordinary regular of the active league is rated. The outcome engine plays everybody
/// relative to this, so a league rated high or low throughout still yields ordinary baseball.
namespace LeagueBaselineService {

struct Baselines {
    float batterContact = 0.0f;
    float batterPower = 0.0f;
    float batterEye = 0.0f;
    float batterClutch = 0.0f;
    float pitcherControl = 0.0f;
    float pitcherStuff = 0.0f;
    float pitcherBreaking = 0.0f;
    float pitcherFocus = 0.0f;

    bool operator==(const Baselines&) const = default;
};

/// Serves a league that is too small to measure.
inline constexpr Baselines kFallback{71.0f, 69.0f, 70.0f, 70.0f, 76.0f, 79.0f, 79.0f, 79.0f};

/// Measured once a calendar year, and again whenever the league or the season was replaced.
const Baselines& Current();
/// Makes the next `Current` measure again.
void Invalidate();
/// The averages of the best first-team batters and pitchers of each club among these players.
Baselines Measure(const RefList<PlayerData>& players);

}  // namespace LeagueBaselineService
