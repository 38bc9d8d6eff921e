/*
 * Holds one flag that a request sets and a take clears, so repeated requests collapse into one.
 */
#include "season/team_change_save.h"

#include <utility>

namespace GameSaveService {
namespace {

bool teamChangeSaveRequested = false;

}  // namespace

void RequestTeamChangeSave() {
    teamChangeSaveRequested = true;
}

bool TakeTeamChangeSaveRequest() {
    return std::exchange(teamChangeSaveRequested, false);
}

}  // namespace GameSaveService
