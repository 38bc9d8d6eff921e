#pragma once

#include <string>
#include <string_view>

#include "data/records/player_data.h"

/// What the press writes when a player announces his retirement, and when he goes.
namespace SeasonSimulationStore {

std::string RetirementAnnouncementTitle(const PlayerData& player);
std::string RetirementAnnouncementBody(const PlayerData& player, std::string_view reason);

std::string RetirementTitle(const PlayerData& player);
std::string BuildRetirementNewsBody(const PlayerData& player, std::string_view reason);

/// His career totals in one line, the running season included.
std::string RetirementCareerSummary(const PlayerData& player);

}  // namespace SeasonSimulationStore
