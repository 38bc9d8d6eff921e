/*
 * Keeps one flag, so however many notices arrive between two takes, they count as one change.
 */
#include "data/game_state_changes.h"

#include <utility>

namespace GameSaveService {
namespace {

bool gameStateChanged = false;

}  // namespace

void NotifyGameStateChanged() {
    gameStateChanged = true;
}

bool TakeGameStateChanged() {
    return std::exchange(gameStateChanged, false);
}

}  // namespace GameSaveService
