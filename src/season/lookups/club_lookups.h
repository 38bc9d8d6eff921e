#pragma once

#include <string>

#include "data/front_office_data_access.h"

namespace FreshLobbyRuntime {

using FrontOfficeDataAccess::SelectedTeamId;

/// The name of a league or database club. Empty for 0 or less, which is no club.
std::string GetTeamName(int teamId);

/// The name of the user's club.
std::string GetTeamName();

/// A league club's ground. Empty for 0 or less.
std::string StadiumName(int teamId);

}  // namespace FreshLobbyRuntime
