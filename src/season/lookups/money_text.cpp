#include "season/lookups/money_text.h"

#include <cstdint>

#include "core/number_text.h"
#include "data/localization.h"

namespace FreshLobbyRuntime {

std::string MoneyText(int millionWon) {
    // A million won is a hundredth of 1억 and a hundred times 1만.
    if (millionWon >= 100) return FormatNumber(millionWon / 100.0, "0.##") + T("억원");
    return FormatNumber(std::int64_t{millionWon} * 100, "N0") + T("만원");
}

}  // namespace FreshLobbyRuntime
