#pragma once

#include <string_view>

/// What has become of an offer, as far as a list of them cares.
enum class OfferOutcome { Open, Concluded, Failed };

/// The many kinds and statuses of the offer log, boiled down for lists.
namespace FreshLobbyRuntime {

OfferOutcome OutcomeOfOfferStatus(std::string_view status);

/// "협상 중", "체결" or "거절"; "FA 전환" for an expired contract.
std::string_view OperationsOfferStatusLabel(std::string_view status);
std::string_view OperationsOfferKindLabel(std::string_view kind);

}  // namespace FreshLobbyRuntime
