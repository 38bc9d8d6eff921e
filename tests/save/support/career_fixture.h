#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Starts a career as the menus would, under the manager "김감독", with auto-save off.
void StartCareer(std::string_view leagueId = "KBO", int teamId = 1,
                 const std::vector<std::string>& databaseCountries = {});

/// The running career as it would be saved, but for the save's own description.
std::string CareerText();

/// Every known player's id and the overall that the screens and the front offices read for him.
/// It is kept, not saved: a loaded career works it out afresh from the attributes, so a kept value
/// that has not followed them reads differently after loading.
std::vector<std::pair<int, float>> CurrentOveralls();
