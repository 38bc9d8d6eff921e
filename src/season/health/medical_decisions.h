#pragma once

#include "data/records/player_data.h"
#include "data/records/staff_data.h"
#include "season/records/health_records.h"

/// How a player comes back from an injury.
struct ReturnDecision {
    bool observeOneDay = false;     ///< He sits out the day of his return.
    int conditionAfterReturn = 72;  ///< The least condition that he comes back with.
};

namespace MedicalAIService {

/// The club's staff member with the best medical abilities, whatever his role; null without staff.
StaffRef BestMedicalStaff(int teamId);

/// How the club's medical staff scale the chance that one of its players is hurt in a game: the
/// same for each of them, so worked out once for all who played it.
float StaffInjuryFactor(int teamId);

/// The chance that a player is hurt in one game, after his body and his club's staff, by their
/// `StaffInjuryFactor`, are weighed.
float GameInjuryChance(float staffFactor, const PlayerData& player, float baseChance,
                       float pitcherHealth);

ReturnDecision DecideReturn(int teamId, const PlayerData& player, const PlayerInjuryRecord& injury);

}  // namespace MedicalAIService
