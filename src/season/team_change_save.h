#pragma once

namespace GameSaveService {

/// Asks for a team-change save, which is written once the outermost operation has ended.
void RequestTeamChangeSave();

/// Whether one was asked for since the last call.
bool TakeTeamChangeSaveRequest();

}  // namespace GameSaveService
