#pragma once

#include <optional>

#include "core/ref.h"
#include "data/records/player_data.h"
#include "season/records/game_box_score.h"

/// Who takes the field for a club.
struct GameEntry {
    int teamId = 0;
    RefList<PlayerData> lineup;  ///< In batting order.
    PlayerRef pitcher;
    int batterStart = 0;  ///< The club's plate appearances so far, in a resumed game.
};

/// Where play begins.
struct GameStartPoint {
    int inning = 1;
    bool top = true;
    int outs = 0;
};

// Games that nobody watches. Apart from the injuries suffered in it, a game leaves no trace in the
// season until its box is recorded.
namespace SeasonSimulationStore {

inline constexpr int kRegulationInnings = 9;
/// A game that is still level after this inning is a draw.
inline constexpr int kLastExtraInning = 12;

/// Today's nine and starter of a club.
GameEntry ChooseGameEntry(int teamId);
/// Plays a whole game and assigns its decisions; nothing when either lineup cannot play.
std::optional<GameBoxScore> SimulateStatBasedBox(const GameEntry& home, const GameEntry& away);
/// Plays the rest of a game whose score, lines and runners so far are in `seed`.
std::optional<GameBoxScore> SimulateStatBasedBox(const GameEntry& home, const GameEntry& away,
                                                 GameBoxScore seed, GameStartPoint start);

/// Whether the lineup holds nine different batters. Logs an error when it does not.
bool HasValidSimulationLineup(int teamId, const RefList<PlayerData>& lineup);
/// The listed catcher or, without one, whoever catches best; null for an empty lineup.
PlayerRef CatcherForLineup(const RefList<PlayerData>& lineup);
/// The club's nine best fit hitters, in their own positions.
RefList<PlayerData> FallbackLineup(int teamId);

}  // namespace SeasonSimulationStore
