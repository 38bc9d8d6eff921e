#pragma once

#include <string>

namespace FreshLobbyRuntime {

/// Millions of won in Korean units: "1.5억원", "5,000만원".
std::string MoneyText(int millionWon);

}  // namespace FreshLobbyRuntime
