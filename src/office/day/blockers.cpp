#include "office/day/blockers.h"

#include <fmt/format.h>

#include <string_view>

#include "career/market/offer_log.h"
#include "core/korean_particles.h"
#include "core/lists.h"
#include "core/text.h"
#include "data/localization.h"
#include "data/records/roster_levels.h"
#include "engine/lineup/lineup_state.h"
#include "engine/lineup/picking.h"
#include "office/offers/answers/posting_decisions.h"
#include "office/offers/offer_inbox.h"
#include "season/calendar/season_calendar.h"
#include "season/health/availability.h"
#include "season/lookups/club_lookups.h"
#include "season/lookups/player_lookups.h"

namespace FreshLobbyRuntime {
namespace {

std::string ScheduleResponseReasonText(std::string_view label, int playerId) {
    const PlayerRef player = PlayerByAnyId(playerId);
    return player && !player->name.empty() ? T(label) + " — " + player->name : T(label);
}

/// The batters of the user's nine who are still there to play.
RefList<PlayerData> LineupBatters() {
    EnsureLineupState();
    RefList<PlayerData> batters;
    for (const int id : Take(UserLineup().battingOrder, kLineupSlots)) {
        const PlayerRef player = PlayerById(id);
        if (IsFirstTeamPlayer(player) && !player->IsPitcher()) AddUnique(batters, player);
    }
    return batters;
}

PlayerRef TodaysStarter() {
    EnsurePitcherState();
    const std::vector<int>& rotation = UserLineup().starterPitchers;
    if (rotation.empty()) return nullptr;
    return PlayerById(
        rotation[SeasonSimulationStore::RotationIndexForTeam(SelectedTeamId()) % Count(rotation)]);
}

bool IsLocked(const PlayerRef& player) {
    return SeasonSimulationStore::IsPlayerLockedForCurrentGame(player->id);
}

/// The club's overseas postings that wait for its approval, newest first.
RefList<PendingOfferData> PostingsAwaitingApproval() {
    return Filter(LoggedClubPostings(), [](const OfferRef& record) {
        return std::string_view(record->status) == offer_status::kAwaitingClubApproval;
    });
}

}  // namespace

std::vector<std::string> PendingScheduleResponseReasons() {
    SyncPendingOfferInboxFromStore();
    std::vector<std::string> reasons;
    for (const OfferRef& offer : TradesAwaitingApproval())
        AddUnique(reasons, ScheduleResponseReasonText("트레이드 최종 승인", offer->targetPlayerId));
    for (const OfferRef& record : PostingsAwaitingApproval())
        AddUnique(reasons,
                  ScheduleResponseReasonText("해외 진출 구단 승인", record->targetPlayerId));
    return reasons;
}

bool HasPendingScheduleResponse() {
    SyncPendingOfferInboxFromStore();
    return !OpenOffersWhere(IsTradeApprovalPending).empty() || !PostingsAwaitingApproval().empty();
}

std::string PendingScheduleResponseNotice(const std::vector<std::string>& reasons) {
    std::string list;
    if (reasons.size() == 1) list = fmt::format("\n({})", reasons[0]);
    if (reasons.size() > 1) list = "\n\n· " + Join(reasons, "\n· ");
    return fmt::format("{}{}\n\n{}", T("감독님의 응답이 필요합니다."), list,
                       T("뉴스에서 먼저 확인해주세요."));
}

RefList<PlayerData> CurrentUserLineupInjuredPlayers() {
    RefList<PlayerData> players = LineupBatters();
    if (const PlayerRef starter = TodaysStarter()) AddUnique(players, starter);
    return Filter(players, [](const PlayerRef& player) {
        return SeasonSimulationStore::GetActiveInjury(player->id) != nullptr;
    });
}

std::string CurrentUserLineupBlockMessage() {
    const RefList<PlayerData> batters = LineupBatters();
    const PlayerRef starter = TodaysStarter();
    if (Count(batters) < kLineupSlots)
        return T("선발 라인업을 9명 모두 구성해야 경기를 진행할 수 있습니다.");
    if (const auto locked = Filter(batters, IsLocked); !locked.empty()) {
        return T("선발 라인업에 출전할 수 없는 선수가 있습니다: ") +
               Join(Map(locked, &PlayerData::name), ", ") + T(". 팀관리에서 직접 교체해주세요.");
    }
    if (UserLineup().starterPitchers.empty())
        return T("선발 로테이션을 구성해야 경기를 진행할 수 있습니다.");
    if (!starter || !starter->IsPitcher()) return T("오늘 경기의 선발 투수를 지정해야 합니다.");
    if (IsLocked(starter)) {
        return ChooseParticles(
            T("오늘의 선발 투수 ") + starter->name +
            T("은(는) 부상 또는 출전 제한으로 등판할 수 없습니다. 선발 로테이션에서 직접 "
              "교체해주세요."));
    }
    return {};
}

}  // namespace FreshLobbyRuntime
