#pragma once

#include "match/live/clean_game_simulation.h"
#include "ui/node.h"

/// Builds the match screen and starts the user's game of today on it. The game lasts as long as
/// the scene; `returnToLobby` leaves that.
CleanGameSimulation& BuildMatchScene(ui::Action returnToLobby);
