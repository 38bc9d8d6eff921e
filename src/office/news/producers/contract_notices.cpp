#include "office/news/producers/contract_notices.h"

#include <fmt/format.h>

#include <tuple>
#include <utility>
#include <vector>

#include "career/market/free_agency.h"
#include "career/rollover/retirement.h"
#include "core/lists.h"
#include "core/text.h"
#include "data/localization.h"
#include "data/records/roster_levels.h"
#include "engine/ratings/position_ratings.h"
#include "office/news/news_archive.h"
#include "office/offers/offer_inbox.h"
#include "office/recruitment/contract_watch.h"
#include "season/calendar/season_calendar.h"
#include "season/league.h"
#include "season/lookups/club_lookups.h"
#include "season/lookups/player_lookups.h"
#include "season/season_state.h"
#include "season/staff/coach_duties.h"

namespace FreshLobbyRuntime {
namespace {

namespace Store = SeasonSimulationStore;

constexpr int kEarlyNoticeDays = 28;
constexpr int kFinalNoticeDays = 7;
constexpr char kFrontOfficeCategory[] = "프런트";
constexpr char kContractNoticeKind[] = "contract-notice";
constexpr char kHowToRenew[] =
    "재계약은 선수단에서 선수를 골라 제안 → 재계약 협상으로 조건을 제시하면 됩니다. 선수의 "
    "답을 듣기까지 며칠이 걸리니 시즌이 끝나기 전에 서두르는 것이 좋습니다.";

constexpr char kDelegatedRenewals[] =
    "재계약 협상은 코치진에 맡겨져 있지만, 수석코치의 재계약 초안은 선수 측에 보내지지 "
    "않습니다. 초안의 조건을 참고해 직접 제안해야 재계약이 이루어집니다.";

bool IsClosed(int year) {
    return Contains(Store::State().processedSeasonLifecycleYears, year);
}

/// Signed by the club's contracts desk, at the start of the day, so that it is out at once.
void PublishNotice(std::string id, std::string title, const std::vector<std::string>& lines) {
    PublishNews(
        {.id = std::move(id),
         .title = std::move(title),
         .category = T(kFrontOfficeCategory),
         .body = Join(Filter(lines, [](const std::string& line) { return !line.empty(); }), "\n"),
         .sentAt = Store::Today().At(Store::kDayStartHour),
         .outlet = GetTeamName() + T(" 프런트"),
         .reporter = T("선수 계약 담당"),
         .newsKind = kContractNoticeKind});
}

/// The user's players whose contracts end with the season, the first team first and of each
/// team the best first.
RefList<PlayerData> EndingContracts(int year) {
    const auto ending = Filter(GetPlayers(), [year](const PlayerRef& player) {
        return Store::HasContractEnded(*player, year) && !Store::IsRetiredPlayer(player->id);
    });
    return SortedBy(ending, [](const PlayerRef& player) {
        return std::tuple(!IsFirstTeamPlayer(*player),
                          Descending(PositionPerformanceRating(*player)));
    });
}

/// "김규담(SP·31세·재계약 우선)".
std::string EndingContractEntry(const PlayerData& player) {
    const std::string verdict =
        Store::IsRetirementAnnounced(player.id) ? T("은퇴 예정") : ContractDecisionText(player);
    return fmt::format("{}({}·{}세·{})", player.name, player.position, player.age, verdict);
}

/// "1군 2명: 김규담(SP·31세·재계약 우선), …", or empty for a team without any.
std::string TeamLine(std::string_view team, const RefList<PlayerData>& players) {
    if (players.empty()) return {};
    return fmt::format(
        "{} {}명: {}", team, Count(players),
        Join(Map(players, [](const PlayerRef& player) { return EndingContractEntry(*player); }),
             ", "));
}

void PublishEndingContracts(int year, std::string_view stage, const RefList<PlayerData>& ending) {
    const DateTime close = Store::FreeAgencyOpeningDay(year);
    const int daysLeft = DaysBetween(Store::Today(), close);
    const RefList<PlayerData> firstTeam =
        Filter(ending, [](const PlayerRef& player) { return IsFirstTeamPlayer(*player); });
    const RefList<PlayerData> others =
        Filter(ending, [](const PlayerRef& player) { return !IsFirstTeamPlayer(*player); });
    std::vector<std::string> lines = {
        fmt::format("{} 선수 {}명의 계약이 올 시즌을 끝으로 만료됩니다.", GetTeamName(),
                    Count(ending)),
        fmt::format("{}까지 재계약하지 않은 선수는 시즌 종료와 함께 FA 시장에 등록되어 다른 "
                    "구단과 계약할 수 있습니다.",
                    close.AddDays(-1).Format("M월 d일")),
        TeamLine(T("1군"), firstTeam),
        TeamLine(T("2군"), others),
        kHowToRenew,
        CoachDutyService::CanCoachAutoManage(SelectedTeamId(), duty_key::kRenewalContract)
            ? kDelegatedRenewals
            : ""};
    PublishNotice(ContractNoticeId(year, stage),
                  fmt::format("계약 만료 예정 선수 {}명 (D-{})", Count(ending), daysLeft), lines);
}

/// The user's players whom he signed again in the season: his agreed renewals since its spring
/// camp, of players who are still his. The negotiation box keeps them after the log has let
/// them go.
RefList<PlayerData> RenewedThisSeason(int year) {
    const std::string since = Store::ExhibitionStartDate(year).Key();
    RefList<PlayerData> renewed;
    for (const OfferRef& offer : PendingOfferInbox()) {
        if (offer->kind != offer_kind::kRenewalTalks || offer->status != offer_status::kAgreed ||
            offer->completionDateKey < since)
            continue;
        const PlayerRef player = PlayerById(offer->targetPlayerId);
        if (player && !Contains(renewed, player)) renewed.push_back(player);
    }
    return renewed;
}

void PublishClosedContracts(int year) {
    const RefList<FrontOfficeOfferRecord> expired =
        Store::ExpiredContractRecords(year, SelectedTeamId());
    RefList<PlayerData> departed;
    for (const Ref<FrontOfficeOfferRecord>& record : expired) {
        if (const PlayerRef player = PlayerByAnyId(record->targetPlayerId))
            departed.push_back(player);
    }
    const RefList<PlayerData> renewed = RenewedThisSeason(year);
    if (departed.empty() && renewed.empty()) return;

    const auto named = [](const PlayerRef& player) {
        return fmt::format("{}({})", player->name, player->position);
    };
    std::vector<std::string> lines;
    if (!departed.empty()) {
        lines.push_back(fmt::format(
            "시즌이 끝나 {} 선수 {}명의 계약이 만료됐습니다. 이들은 FA 시장에 등록되어 팀을 "
            "떠났습니다.",
            GetTeamName(), Count(departed)));
        lines.push_back(T("떠난 선수: ") + Join(Map(departed, named), ", "));
    }
    if (!renewed.empty()) {
        lines.push_back(T("올 시즌 재계약한 선수: ") +
                        Join(Map(renewed,
                                 [](const PlayerRef& player) {
                                     return fmt::format("{}({}·{}년까지)", player->name,
                                                        player->position,
                                                        player->contract_until_year);
                                 }),
                             ", "));
    }
    if (!departed.empty()) {
        lines.push_back(
            fmt::format("FA 시장이 마감되는 {}까지는 떠난 선수와도 다시 계약할 수 있습니다. 빈 "
                        "1군 자리는 2군 선수를 올리거나 FA 영입으로 채워야 합니다.",
                        Store::FreeAgencyClosingDay(year).Format("M월 d일")));
    }
    const std::string title =
        departed.empty() ? fmt::format("계약 만료 선수 없음, 올 시즌 재계약 {}명", Count(renewed))
                         : fmt::format("계약 만료 선수 {}명 FA 시장 등록", Count(departed));
    PublishNotice(ContractNoticeId(year, contract_notice::kClosed), title, lines);
}

/// The notice of the season whose close is ahead, or has just run, that is due today.
void QueueSeasonNotice(int year) {
    if (IsClosed(year)) {
        // Told once the close has run, and only while its market lasts, so that a career loaded
        // long after a close is not told of it late.
        if (Store::IsFreeAgencyMarketDate(Store::Today(), year) &&
            !IsArchived(ContractNoticeId(year, contract_notice::kClosed)))
            PublishClosedContracts(year);
        return;
    }
    const int daysLeft = DaysBetween(Store::Today(), Store::FreeAgencyOpeningDay(year));
    if (daysLeft <= 0 || daysLeft > kEarlyNoticeDays) return;
    const char* stage =
        daysLeft <= kFinalNoticeDays ? contract_notice::kFinal : contract_notice::kEarly;
    if (IsArchived(ContractNoticeId(year, stage))) return;
    const RefList<PlayerData> ending = EndingContracts(year);
    if (!ending.empty()) PublishEndingContracts(year, stage, ending);
}

}  // namespace

std::string ContractNoticeId(int seasonYear, std::string_view stage) {
    return fmt::format("contracts-{}-{}", seasonYear, stage);
}

void QueueContractExpiryNews() {
    // A season closes within its own year, which lasts into the next calendar year in a winter
    // league: before the close and after it, the notices are the current season's.
    QueueSeasonNotice(Store::CurrentSeasonYear());
}

}  // namespace FreshLobbyRuntime
