#include "office/news/producers/market_briefings.h"

#include <fmt/format.h>

#include <utility>

#include "career/finance/club_finance.h"
#include "core/korean_particles.h"
#include "core/lists.h"
#include "core/number_text.h"
#include "core/text.h"
#include "data/localization.h"
#include "engine/ratings/position_ratings.h"
#include "office/news/news_archive.h"
#include "office/offers/market/market_status.h"
#include "office/offers/market/market_windows.h"
#include "office/scouting/recommendations.h"
#include "season/lookups/club_lookups.h"
#include "season/lookups/money_text.h"
#include "season/lookups/player_lookups.h"

namespace FreshLobbyRuntime {
namespace {

int MarketCheckpointHour(std::string_view timing) {
    if (timing == market_timing::kOpeningDay) return 9;
    return timing == market_timing::kClosingDay ? 10 : 17;
}

std::string ScoutPayrollRoomText() {
    const int teamId = SelectedTeamId();
    return fmt::format("{} / 현금 {} / 현재 연봉총액 {}",
                       MoneyText(SeasonSimulationStore::TeamPayrollRoomMillion(teamId)),
                       MoneyText(SeasonSimulationStore::TeamCashMillion(teamId)),
                       MoneyText(SeasonSimulationStore::TeamPayrollMillion(teamId)));
}

/// The players whom the scouts may name, parted into free agents and the rest in one look at
/// every known player when a briefing first asks: a day can bring both windows' briefings. The
/// user club's own players are left out at once, as the scouts would leave them out.
class MarketPools {
public:
    const RefList<PlayerData>& For(const MarketPeriodInfo& period) {
        if (!parted_) Part();
        return period.key == market_period::kFreeAgency ? freeAgents_ : others_;
    }

private:
    /// Moves the players out of the copy that it asks for, which is a long career's tens of
    /// thousands, instead of sharing each one out again.
    void Part() {
        const int teamId = SelectedTeamId();
        RefList<PlayerData> known = GetAllPlayers();
        freeAgents_.reserve(known.size());
        others_.reserve(known.size());
        for (PlayerRef& player : known) {
            if (player->team_id != teamId)
                (IsGenuineFreeAgent(*player) ? freeAgents_ : others_).push_back(std::move(player));
        }
        parted_ = true;
    }

    bool parted_ = false;
    RefList<PlayerData> freeAgents_;
    RefList<PlayerData> others_;
};

std::string MarketRecommendationText(const MarketPeriodInfo& period, MarketPools& pools) {
    const auto picks =
        Map(ScoutAIService::RecommendPlayers(SelectedTeamId(), pools.For(period), 3, period.key),
            [](const PlayerRef& player) {
                return fmt::format("{}({}/{})", player->name, player->position,
                                   FormatNumber(PositionPerformanceRating(*player), "0.#"));
            });
    return TextOr(Join(picks, ", "), "추천 후보 없음");
}

std::string MarketCheckpointBody(const MarketPeriodInfo& period, std::string_view timing,
                                 MarketPools& pools) {
    return FormatWithParticles(
        "{}은(는) {}부터 {}까지다. 오늘은 {}(이)다.\n"
        "구단의 재정 현황은 {}(으)로 집계됐다.\n"
        "스카우트 부서가 분류한 주요 후보는 {}(이)다.",
        period.label, period.start.Format("M월 d일"), period.end.Format("M월 d일"), T(timing),
        ScoutPayrollRoomText(), MarketRecommendationText(period, pools));
}

}  // namespace

void AddMarketCheckpointNewsForDate(DateTime date) {
    MarketPools pools;
    for (const MarketPeriodInfo& period : MarketCheckpointPeriods(date)) {
        const std::string_view timing = MarketCheckpointTiming(date, period);
        const std::string id =
            fmt::format("market-{}-{}-{}", period.key, period.start.Key(), timing);
        if (timing.empty() || IsArchived(id)) continue;
        PublishNews(
            {.id = id,
             .title = fmt::format("{}{} {}", T("스카우터 브리핑: "), period.label, T(timing)),
             .category = T("스카우트"),
             .body = MarketCheckpointBody(period, timing, pools),
             .sentAt = date.At(MarketCheckpointHour(timing))});
    }
}

}  // namespace FreshLobbyRuntime
