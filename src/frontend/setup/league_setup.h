#pragma once

#include <string_view>

#include "ui/node.h"

namespace ModeSelectController {

/// Whether the card also lets the player choose the database countries. The game's does not: it
/// hands on those that are selected already.
enum class DatabaseChoice { Hidden, Offered };

/// The choice of league. Confirming loads its data and opens the club selection.
void ShowLeagueSetup(ui::Node canvas, DatabaseChoice databases = DatabaseChoice::Hidden);

/// The country's flag, undistorted; the caller places it.
ui::Node AddCountryFlagIcon(ui::Node parent, std::string_view countryCode);

}  // namespace ModeSelectController
