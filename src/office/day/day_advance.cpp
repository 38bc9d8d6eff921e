#include "office/day/day_advance.h"

#include <string>

#include "career/day/day_cycle.h"
#include "career/draft/draft_day.h"
#include "career/draft/draft_turns.h"
#include "career/games/unwatched_games.h"
#include "core/lists.h"
#include "core/log.h"
#include "core/text.h"
#include "data/game_manager.h"
#include "data/game_state_changes.h"
#include "data/localization.h"
#include "office/day/between_days.h"
#include "office/day/blockers.h"
#include "office/day/handled_stops.h"
#include "office/day/todays_games.h"
#include "office/news/home_news.h"
#include "office/news/producers/daily_reports.h"
#include "office/offers/answers/incoming_trades.h"
#include "office/offers/staff/coach_offers.h"
#include "office/scouting/scout_requests.h"
#include "season/calendar/pairings.h"
#include "season/calendar/postseason_calendar.h"
#include "season/calendar/season_calendar.h"
#include "season/clock.h"
#include "season/competition/postseason.h"
#include "season/league.h"
#include "season/lookups/club_lookups.h"
#include "season/season_state.h"

namespace FreshLobbyRuntime {
namespace {

constexpr int kMostDaysInOnePress = 7;

bool IsGameDay() {
    return HasPendingRegularGameToday(SelectedTeamId()) || HasPendingPostseasonGameToday();
}

bool IsBeforePreGameHour() {
    return SeasonSimulationStore::CurrentDate().Hour() < SeasonSimulationStore::kPreGameHour;
}

bool NeedsDecision() {
    return SeasonSimulationStore::HasDraftDecisionBlockingAdvance() || HasPendingScheduleResponse();
}

/// Each announcement stops the calendar once, also across saves.
bool RegisterRetirementStopForCurrentDate() {
    // In the feed's own order: which announcements stop the calendar does not depend on it.
    bool stops = false;
    const std::string& today = SeasonSimulationStore::TodayKey();
    for (const auto& announcement : SeasonSimulationStore::State().retirementAnnouncements) {
        if (announcement->dateKey != today || announcement->id.empty()) continue;
        stops |= HandledScheduleStopEventIds().insert(announcement->id).second;
    }
    if (stops) GameSaveService::NotifyGameStateChanged();
    return stops;
}

AdvanceOutcome AdvanceScheduleUntilStop() {
    const DateTime start = SeasonSimulationStore::Today();
    const DateTime seasonEnd =
        SeasonSimulationStore::RegularSeasonEndDate(SeasonSimulationStore::CurrentSeasonYear());
    for (int day = 0; day < kMostDaysInOnePress; ++day) {
        // Nothing after the loop changes the career, so here it stands as a press that had
        // stopped the day before would leave it.
        if (day > 0) PassBetweenDaysOfAPress();
        SeasonSimulationStore::AdvanceOneCalendarDay();
        // The scouts and the coaches' drafts must see the squad with today's arrivals in it.
        // ArchiveCurrentDateNews runs the arrivals again and finds none left, since nothing in
        // between approves a trade for today.
        ProcessScheduledTradeArrivals();
        AdvanceScoutDay();
        ProcessDelegatedCoachFrontOffice();
        ArchiveCurrentDateNews();
        const bool retirement = RegisterRetirementStopForCurrentDate();
        if (IsGameDay() || retirement || NeedsDecision()) break;
    }
    const bool leftTheSeason =
        start <= seasonEnd && SeasonSimulationStore::Today() > seasonEnd && !IsGameDay();
    return {.notice =
                leftTheSeason
                    ? T("정규시즌 일정이 종료되었습니다. 남은 일정은 뉴스와 일정표에서 확인하세요.")
                    : ""};
}

AdvanceOutcome StartRegularSeasonGame(int teamId) {
    SeasonSimulationStore::AdvanceClockTo(SeasonSimulationStore::kGameHour);
    SeasonSimulationStore::SimulateOtherTeamsForCurrentDate(
        teamId, ScheduledOpponentForCurrentDate(teamId));
    AdvanceScoutDay();
    Log::Info("[FreshLobby] AdvanceSchedule clicked / loading Game scene");
    return {.opensMatch = true};
}

AdvanceOutcome StartPostseasonGame(const LivePostseasonGame& game) {
    if (!SeasonSimulationStore::IsLeagueTeamId(game.homeTeamId) ||
        !SeasonSimulationStore::IsLeagueTeamId(game.awayTeamId)) {
        return {.notice =
                    T("포스트시즌 경기 정보를 준비하지 못했습니다. 일정을 다시 확인해주세요.")};
    }
    SeasonSimulationStore::SetPendingLivePostseasonGame(game);
    GameManager::Instance().selectedTeamId = ManagedPostseasonTeamId();
    SeasonSimulationStore::AdvanceClockTo(SeasonSimulationStore::kGameHour);
    AdvanceScoutDay();
    Log::Info("[FreshLobby] postseason game / loading Game scene");
    return {.opensMatch = true};
}

AdvanceOutcome StepTowardOwnGame() {
    if (const auto injured = CurrentUserLineupInjuredPlayers(); !injured.empty()) {
        return {.notice = T("선발 라인업의 부상 선수를 직접 교체해주세요: ") +
                          Join(Map(injured, &PlayerData::name), ", ")};
    }
    // Before the pre-game step too, as the button already says so.
    if (LineupBlock block = CurrentUserLineupBlock(); !block.message.empty())
        return {.notice = std::move(block.message), .fix = block.page};
    if (IsBeforePreGameHour()) {
        SeasonSimulationStore::SetCurrentTime(SeasonSimulationStore::kPreGameHour, 0);
        QueueCurrentOpponentAnalysisNews();
        return {};
    }
    if (HasPendingRegularGameToday(SelectedTeamId()))
        return StartRegularSeasonGame(SelectedTeamId());
    return StartPostseasonGame(PostseasonGameOn(SeasonSimulationStore::Today()).value());
}

}  // namespace

AdvanceButtonState CurrentAdvanceButtonState() {
    if (NeedsDecision()) return AdvanceButtonState::ResponseNeeded;
    if (HasPendingSelectedTeamGameToday()) {
        if (!CurrentUserLineupInjuredPlayers().empty())
            return AdvanceButtonState::InjuriesToResolve;
        // A press would be refused, so the button says where to go instead.
        switch (CurrentUserLineupBlock().page) {
            case LineupFix::Batters:
                return AdvanceButtonState::BattersToFix;
            case LineupFix::Pitchers:
                return AdvanceButtonState::PitchersToFix;
            case LineupFix::None:
                break;
        }
    }
    return IsGameDay() && !IsBeforePreGameHour() ? AdvanceButtonState::GameTime
                                                 : AdvanceButtonState::Ready;
}

std::string AdvanceButtonLabel(AdvanceButtonState state) {
    switch (state) {
        case AdvanceButtonState::ResponseNeeded:
            return T("응답필요");
        case AdvanceButtonState::InjuriesToResolve:
            return T("부상 해결");
        case AdvanceButtonState::BattersToFix:
            return LineupFixPageName(LineupFix::Batters);
        case AdvanceButtonState::PitchersToFix:
            return LineupFixPageName(LineupFix::Pitchers);
        case AdvanceButtonState::GameTime:
            return T("경기 시작");
        case AdvanceButtonState::Ready:
            break;
    }
    return T("일정 진행");
}

AdvanceOutcome ExecuteScheduledGame() {
    if (const auto reasons = PendingScheduleResponseReasons(); !reasons.empty())
        return {.notice = PendingScheduleResponseNotice(reasons)};
    if (SeasonSimulationStore::HasDraftDecisionBlockingAdvance())
        return {.notice = SeasonSimulationStore::DraftDecisionBlockText(SelectedTeamId())};
    if (HasPendingSelectedTeamGameToday()) return StepTowardOwnGame();
    if (SimulateCurrentPostseasonGame()) {
        SeasonSimulationStore::AdvanceOneCalendarDay();
        // The next press plays this day's game and moves on, so the day's news, and the trades
        // that fall due, are seen to now, as on every other day the calendar reaches: else a
        // postseason without the user's club passes the market's first days and the close's
        // notices in silence.
        ArchiveCurrentDateNews();
        return {};
    }
    return AdvanceScheduleUntilStop();
}

}  // namespace FreshLobbyRuntime
