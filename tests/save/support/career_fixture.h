#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Starts a career as the menus would, under the manager "김감독", with auto-save off.
void StartCareer(std::string_view leagueId = "KBO", int teamId = 1,
                 const std::vector<std::string>& databaseCountries = {});

/// The running career as it would be saved, but for the save's own description.
std::string CareerText();
