#pragma once

#include "data/records/player_data.h"
#include "data/team_tactics.h"

/// The pitcher on the mound and his day so far.
struct MoundOuting {
    PlayerRef pitcher;
    int pitches = 0;
    int battersFaced = 0;
    int runsAllowed = 0;  ///< While he was on the mound, whoever is charged with them.

    // A reliever who came in before he was warm is handicapped for his first few pitches.
    float coldInitialSeverity = 0.0f;
    int coldPitchesLeft = 0;
    int coldPitchesTotal = 0;

    /// From 0 to 1, fading with every pitch.
    float Coldness() const;
};

/// A club's pitchers in one game.
class PitchingStaff {
public:
    PitchingStaff(PlayerRef starter, RefList<PlayerData> bullpen);

    MoundOuting outing;

    const PlayerRef& Starter() const { return starter_; }
    const PlayerRef& Current() const { return outing.pitcher; }
    bool StarterIsPitching() const { return Current()->id == starter_->id; }

    /// The relievers who have not pitched yet, in their order of use.
    const RefList<PlayerData>& Bullpen() const { return bullpen_; }

    /// The share of his energy that the pitcher on the mound has left.
    float PitcherEnergyRatio() const;

    /// Whether he has thrown his share, is being hit hard or has nothing left.
    bool NeedsRelief(PitcherHookMentality hook) const;

    /// Moves a reliever to the front of the bullpen; false when he is not in it.
    bool MakeNext(const PlayerRef& reliever);

    /// Puts a reliever of the bullpen on the mound, as warm as `readiness` (0 to 1) says.
    void BringIn(PlayerRef reliever, float readiness);

private:
    float PitchCapacity() const;

    PlayerRef starter_;
    RefList<PlayerData> bullpen_;
};

/// The club's starter for today and the relievers who may follow him, the readiest first.
PitchingStaff LoadPitchingStaff(int teamId, const RefList<PlayerData>& players);
