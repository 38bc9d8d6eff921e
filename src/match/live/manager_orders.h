#pragma once

#include "data/records/player_data.h"

#include <vector>

/// An order to the batting club for one pitch.
enum class ManagerCommand { None, Bunt, Steal, Aggressive, HitAndRun };

/// An order to the pitcher, carried out before his next pitch.
enum class FieldingCommand { None, Pickoff, IntentionalWalk };

struct Substitution {
    PlayerRef target;
    PlayerRef replacement;
};

/// What the user has asked for and the game has not yet got round to.
struct ManagerOrders {
    ManagerCommand batting = ManagerCommand::None;
    FieldingCommand fielding = FieldingCommand::None;
    PlayerRef pendingManualPitcher;
    PlayerRef pendingManualBatter;        ///< In the batting order already, but yet to step in.
    std::vector<Substitution> afterPlay;  ///< Confirmed while the ball was live.
};
