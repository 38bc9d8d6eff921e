#pragma once

#include <string>
#include <string_view>

/// The stages of a season's notices of the user's contracts.
namespace contract_notice {
inline constexpr char kEarly[] = "early";    ///< Four weeks before the close.
inline constexpr char kFinal[] = "final";    ///< In its last week.
inline constexpr char kClosed[] = "closed";  ///< Once it has run.
}  // namespace contract_notice

// The front office's notices of the user's contracts that end with the season.
namespace FreshLobbyRuntime {

/// Four weeks before the close and again in its last week, whose contracts end and how to keep
/// them; once the close has run, who left for the market and who signed again. Each once, and
/// only when it names somebody.
void QueueContractExpiryNews();

/// The id of the notice of that season and stage, one of `contract_notice`.
std::string ContractNoticeId(int seasonYear, std::string_view stage);

}  // namespace FreshLobbyRuntime
