/*
 * Works out the trade and free-agency windows from a year and answers from them what is open, what
 * is locked and why, and when it closes. Windows are rebuilt on each call and kept nowhere. Free
 * agency runs past New Year, so a date may fall in the window of the season before, and the
 * lookups by date consider both seasons.
 */
#include "office/offers/market/market_windows.h"

#include <fmt/format.h>

#include "career/market/free_agency.h"
#include "career/rollover/retirement.h"
#include "core/lists.h"
#include "data/localization.h"
#include "office/offers/market/market_status.h"
#include "office/offers/offer_record.h"
#include "season/calendar/season_calendar.h"
#include "season/clock.h"

namespace FreshLobbyRuntime {

using SeasonSimulationStore::FreeAgencyClosingDay;
using SeasonSimulationStore::FreeAgencyOpeningDay;

// The end is midnight of 31 July, but Contains compares the bare date with it, so that whole day
// is still open.
MarketPeriodInfo TradeMarketPeriod(int year) {
    return {.key = market_period::kTrade,
            .label = T("트레이드 기간"),
            .shortLabel = T("트레이드"),
            .start = DateTime(year, 2, 1),
            .end = DateTime(year, 7, 31),
            .color = Color::Bytes(62, 139, 198, 245)};
}

MarketPeriodInfo FaMarketPeriodForSeason(int year) {
    return {.key = market_period::kFreeAgency,
            .label = T("FA 기간"),
            .shortLabel = "FA",
            .start = FreeAgencyOpeningDay(year),
            .end = FreeAgencyClosingDay(year),
            .color = Color::Bytes(48, 157, 102, 245)};
}

std::vector<MarketPeriodInfo> MarketPeriodsForDate(DateTime date) {
    const int year = date.Year();
    std::vector<MarketPeriodInfo> periods = {TradeMarketPeriod(year),
                                             FaMarketPeriodForSeason(year)};
    // On 10 January 2026 the 2025 season's market is still running and is added as a third window;
    // in April 2026 only the first two remain.
    if (date.Date() <= FreeAgencyClosingDay(year - 1))
        periods.push_back(FaMarketPeriodForSeason(year - 1));
    return periods;
}

std::optional<MarketPeriodInfo> ActiveMarketPeriod(DateTime date) {
    // Windows can overlap and the list's order decides: in February, trading comes before last
    // season's free agency.
    for (const MarketPeriodInfo& period : MarketPeriodsForDate(date)) {
        if (period.Contains(date)) return period;
    }
    return std::nullopt;
}

std::vector<MarketPeriodInfo> MarketCheckpointPeriods(DateTime date) {
    return Filter(MarketPeriodsForDate(date), [date](const MarketPeriodInfo& period) {
        return !MarketCheckpointTiming(date, period).empty();
    });
}

std::string_view MarketCheckpointTiming(DateTime date, const MarketPeriodInfo& period) {
    // Both counts run from the date forward, so 1 means tomorrow. For trades, 31 January is the
    // eve of opening and 30 July the eve of closing.
    const int daysToStart = DaysBetween(date, period.start);
    const int daysToEnd = DaysBetween(date, period.end);
    if (daysToStart == 1) return market_timing::kEveOfOpening;
    if (daysToStart == 0) return market_timing::kOpeningDay;
    if (daysToEnd == 1) return market_timing::kEveOfClosing;
    return daysToEnd == 0 ? market_timing::kClosingDay : "";
}

bool IsTradeMarketOpen(DateTime date) {
    return TradeMarketPeriod(date.Year()).Contains(date);
}

bool IsFaMarketOpen(DateTime date) {
    // A day in January belongs to the market of the year before, a day after the final to that of
    // its own year.
    return FaMarketPeriodForSeason(date.Year() - 1).Contains(date) ||
           FaMarketPeriodForSeason(date.Year()).Contains(date);
}

std::string TradeLockMessage(DateTime date) {
    // The deadline wording holds from 1 August to the end of the Korean Series; on other closed
    // days, such as in January, the general one is used.
    const bool pastDeadline =
        date.Date() > TradeMarketPeriod(date.Year()).end &&
        date.Date() <= SeasonSimulationStore::KoreanSeriesEndDate(date.Year());
    return pastDeadline ? "트레이드 마감 시한이 지났습니다." : "트레이드 가능 기간이 아닙니다.";
}

std::string ProposalLockMessage(const PlayerRef& player, std::string_view label) {
    if (!player) return "선수 정보가 없습니다.";
    const DateTime today = SeasonSimulationStore::Today();
    // Labels are compared in translated form, so callers must pass the text as displayed. A label
    // that matches none of these is never locked for an existing player.
    const bool signs = label == T(offer_kind::kContract);
    const bool renews = label == T("재계약") || label == T(offer_kind::kRenewalTalks);
    // An announced retirement blocks contracts and renewals whatever the date, but not the trade
    // label.
    if ((signs || renews) && SeasonSimulationStore::IsRetirementAnnounced(player->id)) {
        return "선수가 시즌 종료 후 은퇴하기로 결정했습니다.";
    }
    if (label == T(offer_kind::kTradeProposal) && !IsTradeMarketOpen(today))
        return TradeLockMessage(today);
    // The market's dates bind only free agents; a renewal is not held to them.
    if (signs && IsFreeAgentPlayer(*player) && !IsFaMarketOpen(today))
        return "FA 시장 기간이 아닙니다.";
    return {};
}

bool CanOpenProposalOption(const PlayerRef& player, std::string_view label) {
    return ProposalLockMessage(player, label).empty();
}

std::string OfferDeadlineText(const PlayerData& player) {
    if (IsOwnPlayer(player)) return T("마감 기한 없음");
    // The date in this text is fixed, so it must be changed together with the end of
    // TradeMarketPeriod.
    if (!IsFreeAgentPlayer(player)) return T("트레이드 7월 31일 마감");
    const DateTime today = SeasonSimulationStore::Today();
    const int marketYear = SeasonSimulationStore::FreeAgencyMarketYear(today);
    // Without a positive market year, the closing day of the current year's season is shown, which
    // falls in the following February.
    const DateTime closing = FreeAgencyClosingDay(marketYear > 0 ? marketYear : today.Year());
    return fmt::format("FA 시장 {} 마감", closing.Format("M월 d일"));
}

int DraftPickYearForOffer() {
    // Throughout 2026 this gives 2027, and it moves on at New Year.
    return SeasonSimulationStore::Today().Year() + 1;
}

}  // namespace FreshLobbyRuntime
