#include "office/day/blockers.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#include "career/market/offer_log.h"
#include "core/korean_particles.h"
#include "core/lists.h"
#include "core/text.h"
#include "data/localization.h"
#include "data/records/roster_levels.h"
#include "engine/lineup/lineup_editing.h"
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

/// Null for an empty turn: the repair of the rotation empties every slot that no first-team pitcher
/// holds, a batter's or a sent-down pitcher's.
PlayerRef TodaysStarter() {
    EnsurePitcherState();
    const std::vector<int>& rotation = UserLineup().starterPitchers;
    if (rotation.empty()) return nullptr;
    return PlayerById(rotation[TodaysRotationSlot()]);
}

bool IsLocked(const PlayerRef& player) {
    return SeasonSimulationStore::IsPlayerLockedForCurrentGame(player->id);
}

/// Whether the club has fit players enough, on either team, to fill a place of the kind: else the
/// place is no hole he can mend, and only his head coach, sending out whoever is left, plays.
bool CanBeFilled(LineupFix page) {
    const auto fit =
        Filter(GetPlayers(), [](const PlayerRef& player) { return !IsLocked(player); });
    const int pitchers = CountIf(fit, &PlayerData::IsPitcher);
    return page == LineupFix::Pitchers ? pitchers > 0 : Count(fit) - pitchers >= kLineupSlots;
}

/// How a second-team player fills the hole: by a call-up, for which a place must be free.
std::string CallUpHint() {
    const int free = FreeFirstTeamPlaces();
    if (free <= 0) {
        return T(
            "1군 엔트리가 꽉 차 있어, 2군 선수를 올리려면 먼저 한 명을 2군으로 보내야 "
            "합니다.");
    }
    return fmt::format("{} {}{}{}",
                       T("2군 선수는 선수 화면의 제안 → 1군 등록하기로 먼저 1군에 올려야 합니다."),
                       T("1군 엔트리에 빈자리가 "), free, T("개 있습니다."));
}

/// The club's overseas postings that wait for its approval, newest first.
RefList<PendingOfferData> PostingsAwaitingApproval() {
    return Filter(LoggedClubPostings(), [](const OfferRef& record) {
        return std::string_view(record->status) == offer_status::kAwaitingClubApproval;
    });
}

/// A place that nobody holds, told with how it is filled: by a call-up, or while too few are fit
/// for any, by the head coach.
LineupBlock VacancyBlock(const std::string& message, LineupFix page) {
    const bool fillable = CanBeFilled(page);
    const std::string hint = fillable ? CallUpHint()
                                      : T("출전할 수 있는 선수가 모자랍니다. 휴가를 떠나면 "
                                          "수석코치가 남은 선수로 경기를 치릅니다.");
    return {message + " " + hint, page, fillable};
}

}  // namespace

int TodaysRotationSlot() {
    EnsurePitcherState();
    return SeasonSimulationStore::RotationIndexForTeam(SelectedTeamId()) %
           Count(UserLineup().starterPitchers);
}

int FreeFirstTeamPlaces() {
    return std::max(0, kFirstTeamEntryLimit - Count(GetFirstTeamPlayers()));
}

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

LineupBlock CurrentUserLineupBlock() {
    const RefList<PlayerData> batters = LineupBatters();
    const PlayerRef starter = TodaysStarter();
    if (Count(batters) < kLineupSlots) {
        return VacancyBlock(T("선발 라인업을 9명 모두 구성해야 경기를 진행할 수 있습니다.") +
                                "\n\n" + T("팀관리 → 타자에서 빈 타순에 타자를 끌어다 놓아주세요."),
                            LineupFix::Batters);
    }
    if (const auto locked = Filter(batters, IsLocked); !locked.empty()) {
        return {T("선발 라인업에 출전할 수 없는 선수가 있습니다: ") +
                    Join(Map(locked, &PlayerData::name), ", ") +
                    T(". 팀관리에서 직접 교체해주세요."),
                LineupFix::Batters};
    }
    if (UserLineup().starterPitchers.empty()) {
        return VacancyBlock(T("선발 로테이션을 구성해야 경기를 진행할 수 있습니다.") + "\n\n" +
                                T("팀관리 → 투수에서 선발 카드에 투수를 끌어다 놓아주세요."),
                            LineupFix::Pitchers);
    }
    if (!starter) {
        return VacancyBlock(
            T("오늘 경기의 선발 투수를 지정해야 합니다.") + "\n\n" +
                fmt::format("{}{}{}", T("팀관리 → 투수에서 비어 있는 "), TodaysRotationSlot() + 1,
                            T("선발 카드에 투수를 끌어다 놓아주세요.")),
            LineupFix::Pitchers);
    }
    if (IsLocked(starter)) {
        return {ChooseParticles(
                    T("오늘의 선발 투수 ") + starter->name +
                    T("은(는) 부상 또는 출전 제한으로 등판할 수 없습니다. 선발 로테이션에서 직접 "
                      "교체해주세요.")),
                LineupFix::Pitchers};
    }
    return {};
}

std::string CurrentUserLineupBlockMessage() {
    return CurrentUserLineupBlock().message;
}

std::string LineupFixPageName(LineupFix page) {
    switch (page) {
        case LineupFix::Batters:
            return T("팀관리 → 타자");
        case LineupFix::Pitchers:
            return T("팀관리 → 투수");
        case LineupFix::None:
            break;
    }
    return {};
}

}  // namespace FreshLobbyRuntime
