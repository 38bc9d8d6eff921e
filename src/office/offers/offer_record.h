#pragma once

#include <string>
#include <string_view>

#include "data/records/player_data.h"
#include "season/records/front_office_records.h"

/// An offer of the negotiation box is the very record that the season's offer log keeps a copy of.
/// Its `fromTeamId` receives the target and pays; its `toTeamId` is where the target was when the
/// offer was made; its `outgoingPlayerIds` go the other way.
using PendingOfferData = FrontOfficeOfferRecord;
using OfferRef = Ref<PendingOfferData>;

namespace offer_kind {
inline constexpr char kRenewalTalks[] = "재계약 협상";
inline constexpr char kContract[] = "계약";
inline constexpr char kTradeProposal[] = "트레이드 제안";
inline constexpr char kRenewalDraft[] = "재계약 협상 초안";
inline constexpr char kFreeAgentDraft[] = "FA 계약 협상 초안";
inline constexpr char kTradeDraft[] = "트레이드 제안 초안";
inline constexpr char kIncomingTrade[] = "들어오는 트레이드 제안";
inline constexpr char kRelease[] = "방출";
}  // namespace offer_kind

namespace FreshLobbyRuntime {

/// The pick label of an offer without a pick.
inline constexpr char kNoDraftPick[] = "없음";

inline constexpr int kMinimumContractSalaryMillion = 10;
inline constexpr int kMinimumContractYears = 1;
inline constexpr int kLongestOfferYears = 6;

/// Whether an offer with this status still waits for the other side.
bool IsPendingOfferStatus(std::string_view status);

/// Whether the record is a trade of any kind, whatever its status.
bool IsPendingTradeOffer(const PendingOfferData& offer);

/// Whether it is another club's proposal, which holds up the calendar until the manager answers.
bool IsTradeApprovalPending(const PendingOfferData& offer);

/// Whether it is an approved trade whose players have yet to move.
bool IsTradeArrivalScheduled(const PendingOfferData& offer);

bool NamesDraftPick(std::string_view label);

/// Whole days, at least 0; 0 for an offer without a date.
int OfferDaysSinceSent(const PendingOfferData& offer);

/// The club that receives the target and pays for him.
int OfferPayingTeamId(const PendingOfferData& offer);

/// The kind of a new offer for the player, which is also the editor's title.
std::string OfferKindLabel(const PlayerRef& player);

}  // namespace FreshLobbyRuntime
