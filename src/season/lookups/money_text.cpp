/*
 * Formats an amount in Korean units, with both unit names localized on each call.
 */
#include "season/lookups/money_text.h"

#include "core/number_text.h"
#include "data/localization.h"

namespace FreshLobbyRuntime {

std::string MoneyText(int millionWon) {
    return KoreanMoneyText(millionWon, T("억원"), T("만원"));
}

}  // namespace FreshLobbyRuntime
