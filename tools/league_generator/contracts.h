#pragma once

#include "data/records/player_data.h"

/// Puts a squad under contract, sharing the payroll out by ability and service.
void SignSquad(const RefList<PlayerData>& squad, int payroll);

/// Gives a player without a club the salary of his last contract.
void PriceFreeAgent(PlayerData& player);
