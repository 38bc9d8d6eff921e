#pragma once

#include "data/records/player_data.h"
#include "season/records/live_game_stats.h"

#include <string_view>

struct LiveGame;

/// How a plate appearance goes into the scorebook.
enum class PlateLabel {
    Single,
    Double,
    Triple,
    HomeRun,
    Strikeout,
    DroppedThirdStrike,
    GroundOut,
    FlyOut,
    Out,
    FieldersChoice,
    ReachedOnError,
    // These are no at-bats.
    Walk,
    IntentionalWalk,
    HitByPitch,
    SacrificeBunt,
    SacrificeFly,
};

constexpr bool IsHit(PlateLabel label) {
    return label <= PlateLabel::HomeRun;
}
constexpr bool IsOfficialAtBat(PlateLabel label) {
    return label < PlateLabel::Walk;
}

/// The hit on which the batter gets to a base.
PlateLabel HitLabel(int reachedBase);

std::string_view PlateLabelText(PlateLabel label);

/// Calls an out and credits it to the pitcher on the mound.
void RecordOut(LiveGame& game);

/// Books the end of a plate appearance for batter and pitcher. The runners must be committed first,
/// so that the label can show the runs batted in.
void RecordLiveBatterResult(LiveGame& game, const PlayerRef& batter, PlateLabel label);

struct RunCredit {
    PlayerRef rbiBatter;
    bool creditAllWalkoffRuns = false;  ///< On a home run; otherwise the winning run is the last.
};

/// Ends a play: scores the runners who are home, unless the side is out, and leaves each of the
/// others on a base of his own. Only those who are out remain among the field's runners.
void CommitRunners(LiveGame& game, const RunCredit& credit);

/// The game so far, as the season takes it over.
LiveGameStats BuildLiveGameStats(const LiveGame& game);
