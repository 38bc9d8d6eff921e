#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/color.h"
#include "core/date_time.h"
#include "data/records/player_data.h"

namespace market_period {
inline constexpr char kTrade[] = "trade";
inline constexpr char kFreeAgency[] = "fa";
}  // namespace market_period

/// The four days of a window on which the news briefs the manager.
namespace market_timing {
inline constexpr char kEveOfOpening[] = "시작 전날";
inline constexpr char kOpeningDay[] = "시작일";
inline constexpr char kEveOfClosing[] = "종료 전날";
inline constexpr char kClosingDay[] = "종료일";
}  // namespace market_timing

/// One transfer window.
struct MarketPeriodInfo {
    std::string key;  ///< One of `market_period`.
    std::string label;
    std::string shortLabel;  ///< For the calendar's badge, like the colour.
    DateTime start;          ///< Its first and last day, both at midnight.
    DateTime end;
    Color color;

    bool Contains(DateTime date) const { return start <= date && date.Date() <= end; }
};

/// When trades and free-agent contracts may be proposed. Renewals always may.
namespace FreshLobbyRuntime {

/// February to July.
MarketPeriodInfo TradeMarketPeriod(int year);

/// That season's free-agent market, in which the computer clubs sign too: from the day after its
/// final to the next end of February.
MarketPeriodInfo FaMarketPeriodForSeason(int year);

/// The two windows of the date's year, then last season's free agency while it lasts.
std::vector<MarketPeriodInfo> MarketPeriodsForDate(DateTime date);

/// The first of those that is open on the date.
std::optional<MarketPeriodInfo> ActiveMarketPeriod(DateTime date);

/// The windows for which the date is one of the days of `market_timing`.
std::vector<MarketPeriodInfo> MarketCheckpointPeriods(DateTime date);

/// One of `market_timing`, or empty on any other day.
std::string_view MarketCheckpointTiming(DateTime date, const MarketPeriodInfo& period);

bool IsTradeMarketOpen(DateTime date);
bool IsFaMarketOpen(DateTime date);

/// Why no trade can be proposed on a date outside the window.
std::string TradeLockMessage(DateTime date);

/// Why the action with that displayed label is closed today; empty when it is open.
std::string ProposalLockMessage(const PlayerRef& player, std::string_view label);
bool CanOpenProposalOption(const PlayerRef& player, std::string_view label);

/// When the window for an offer to this player closes.
std::string OfferDeadlineText(const PlayerData& player);

/// The draft whose picks can be traded now.
int DraftPickYearForOffer();

}  // namespace FreshLobbyRuntime
