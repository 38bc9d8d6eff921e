#pragma once

#include <string>
#include <string_view>

// Older saves name injuries and their severity in English.
namespace SeasonSimulationStore {

std::string LocalizedInjuryName(std::string_view name);
std::string LocalizedInjurySeverity(std::string_view severity);

}  // namespace SeasonSimulationStore
