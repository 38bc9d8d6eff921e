/*
 * Passes the season's days while the manager is away, either as a routine that yields between days
 * or as one blocking loop. Both turn a plan into an `Absence`, then alternate its `IsOver` test
 * with a single day step until the test holds. The reasons to stop early are kept in two variables
 * of this file, a return request and a lineup block. A new `Absence` clears both, and the block
 * outlives the old one so that it can be read afterwards.
 */
#include "office/day/vacation.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "career/day/day_cycle.h"
#include "career/draft/draft_day.h"
#include "career/draft/draft_picks.h"
#include "career/draft/draft_state.h"
#include "core/lists.h"
#include "data/localization.h"
#include "engine/lineup/lineup_state.h"
#include "office/day/between_days.h"
#include "office/day/blockers.h"
#include "office/day/progress_log.h"
#include "office/day/todays_games.h"
#include "office/news/home_news.h"
#include "office/offers/answers/incoming_trades.h"
#include "office/scouting/scout_requests.h"
#include "season/calendar/postseason_calendar.h"
#include "season/calendar/season_calendar.h"
#include "season/clock.h"
#include "season/competition/postseason.h"
#include "season/competition/titles.h"
#include "season/lookups/club_lookups.h"
#include "season/staff/coach_duties.h"

namespace FreshLobbyRuntime {
namespace {

using SeasonSimulationStore::Today;

constexpr float kGameDaySeconds = 0.32f;

// Read only by `IsOver`, so a request takes effect between two days, never within one. The next
// vacation clears it as it starts.
bool returnRequested = false;
/// What brought the manager back from the last vacation before its end, if his lineup did.
LineupBlock lineupStop;

/// The series in which the club's seed would first play; empty when it has none.
std::string_view GuaranteedPostseasonEntrySeries(int teamId, int year) {
    // Indexed by the seed counted from 0: the first club enters at index 0, in the Korean Series,
    // and the fourth and fifth share the wild card at 3 and 4.
    constexpr std::string_view kBySeed[] = {series_key::kKoreanSeries, series_key::kPlayoff,
                                            series_key::kSemiPlayoff, series_key::kWildCard,
                                            series_key::kWildCard};
    const int seed = IndexOf(SeasonSimulationStore::RegularSeasonSeedTeamIds(year), teamId);
    return seed >= 0 && seed < Count(kBySeed) ? kBySeed[seed] : "";
}

// Tries each day from tomorrow on, so a game still open today does not count. If the whole search
// finds nothing the answer is tomorrow, which keeps the date in the future.
DateTime NextVisibleGameDateAfter(DateTime date) {
    const std::string_view entry =
        GuaranteedPostseasonEntrySeries(SelectedTeamId(), SeasonSimulationStore::SeasonYear(date));
    for (int days = 1; days <= kLongestSearchDays; ++days) {
        const DateTime day = date.AddDays(days);
        if (UnplayedGameOn(SelectedTeamId(), day)) return day;
        // The club's first series may still lack its opponent.
        const std::optional<PostseasonGame> game = PostseasonSeriesForDate(day);
        if (game && game->seriesKey == entry &&
            !SeasonSimulationStore::IsPostseasonGameSkipped(entry, game->gameNumber))
            return day;
    }
    return date.AddDays(1);
}

// The result lies always after today. On the last day of the regular season it is tomorrow; from
// that tomorrow on, it is the day after next year's season.
DateTime DayAfterNextRegularSeason() {
    const auto dayAfter = [](int year) {
        return SeasonSimulationStore::RegularSeasonEndDate(year).AddDays(1);
    };
    const int year = SeasonSimulationStore::CurrentSeasonYear();
    return dayAfter(Today() < dayAfter(year) ? year : year + 1);
}

/// A draft left to the coaches is theirs to make, as from its card, and the vacation goes on; any
/// other draft brings the manager back for it.
bool StopVacationForDraft() {
    // Not a mere question: a draft that is due gets opened here. The second test catches one that
    // was opened before and still waits for a decision.
    if (!SeasonSimulationStore::OpenDraftDayIfDue() &&
        !SeasonSimulationStore::IsDraftAwaitingDecision())
        return false;
    if (CoachDutyService::IsDelegated(duty_key::kDraftPick)) {
        SeasonSimulationStore::DelegateDraftToCoaches(SelectedTeamId());
        // Asked again because only a draft that no longer waits lets the vacation go on. One that
        // still does falls through to the stop below.
        if (!SeasonSimulationStore::IsDraftAwaitingDecision()) {
            AddVacationNewsLine(T("신인 드래프트 지명을 코치에게 맡겼습니다."));
            return false;
        }
    }
    SeasonSimulationStore::AdvanceClockTo(SeasonSimulationStore::kPreGameHour);
    AddVacationNewsLine(
        T("신인 드래프트 당일입니다. 지명에 참여하거나 코치에게 맡길 수 있습니다."));
    return true;
}

/// The manager is away for as long as this lives.
class Absence {
public:
    // What one step hands back to the loop: the line to show, and whether the day held a game and
    // deserves the longer pause.
    struct Day {
        std::string line;
        bool hadGame = false;
    };

    // A target of today or earlier becomes tomorrow, so a vacation is planned for at least one
    // day. Both stop reasons are cleared because one left from the last vacation would end this
    // one before its first step.
    explicit Absence(const VacationPlan& plan)
        : target_(std::max(plan.target.Date(), start_.AddDays(1))),
          untilNextUserGame_(plan.untilNextUserGame) {
        returnRequested = false;
        lineupStop = {};
        VacationLineup().vacationInProgress = true;
    }
    // Runs also when the routine is destroyed halfway, so the flag cannot stay up. Copying is
    // forbidden since the end of a copy would lower it while the original is still away.
    ~Absence() { VacationLineup().vacationInProgress = false; }
    Absence(const Absence&) = delete;
    Absence& operator=(const Absence&) = delete;

    // The order matters, as the draft test acts as well as asks. It comes before the date test so
    // that a draft on the target day is still opened, and after the first two so that a manager
    // already called back sets nothing going.
    bool IsOver() const {
        return returnRequested || !lineupStop.message.empty() || StopVacationForDraft() ||
               IsBackForGame() || Today() >= target_;
    }

    // Passes at most one calendar day. Leaving on the morning of 5 May with a game to play, the
    // first step plays it and stays on 5 May; the second finds nothing left and moves to 6 May.
    Day AdvanceVacationOneDay() const {
        Progress().latestVacationResult.reset();
        // Only on the day of leaving can games still be waiting.
        if (StopsForLineupHole()) return {LineupStopLine()};
        if (const auto result = SimulateTodaysGames()) return {GameResultLine(result), true};

        // The steps below work on the new date, so the calendar moves first. Trades arrive before
        // the lineup is tested and the games are played.
        SeasonSimulationStore::AdvanceOneCalendarDay();
        ProcessScheduledTradeArrivals();
        AdvanceScoutDay();
        ArchiveCurrentDateNews();
        // Returns before the games are played, leaving the manager's own for him. `IsOver` makes
        // the same test next and ends the loop.
        if (IsBackForGame()) return {T("다음 경기 전 복귀")};
        if (StopsForLineupHole()) return {LineupStopLine()};
        if (const auto result = SimulateTodaysGames()) return {GameResultLine(result), true};

        const std::string restDay = Today().Format("M월 d일") + T(" 휴식일");
        AddVacationNewsLine(restDay);
        return {restDay};
    }

private:
    /// A place of the nine or of today's turn in the rotation that nobody holds brings him back
    /// before his game, as the press would stop there: else the coaches fill it from whoever is
    /// left, and a reliever starts every fifth day.
    static bool StopsForLineupHole() {
        if (!HasPendingSelectedTeamGameToday()) return false;
        // Only a block that is a hole is kept; any other lets the coaches play on. The stored
        // message is what `IsOver` reads as the sign to stop.
        if (LineupBlock block = CurrentUserLineupBlock(); block.hole) lineupStop = std::move(block);
        return !lineupStop.message.empty();
    }

    static std::string LineupStopLine() {
        std::string line = LineupFixPageName(lineupStop.page) + T("에 빈자리가 있어 복귀");
        AddVacationNewsLine(line);
        return line;
    }

    bool IsBackForGame() const {
        return untilNextUserGame_ && Today() > start_ && HasPendingSelectedTeamGameToday();
    }

    // Must stay declared before `target_`, whose initial value is computed from it.
    DateTime start_ = Today();
    DateTime target_;
    bool untilNextUserGame_;
};

}  // namespace

VacationOptions& Vacation() {
    static VacationOptions options;
    return options;
}

VacationPlan PlanVacation(VacationReturn option) {
    switch (option) {
        case VacationReturn::NextGame:
            // Only this plan sets the flag that brings him back before a game. The others leave it
            // false, so the club's games are played through until their date.
            return {NextVisibleGameDateAfter(Today()), T("다음 경기"), true};
        case VacationReturn::OneWeek:
            return {Today().AddDays(7), T("1주일")};
        case VacationReturn::OneMonth:
            return {Today().AddMonths(1), T("1개월")};
        case VacationReturn::AfterRegularSeason:
            return {DayAfterNextRegularSeason(), T("정규시즌 이후")};
        case VacationReturn::NextSeason:
            break;
    }
    return {SeasonSimulationStore::RegularSeasonOpeningDay(
                SeasonSimulationStore::CurrentSeasonYear() + 1),
            T("다음 시즌")};
}

VacationReturn NearestVacationReturn() {
    return MinBy(kVacationReturns,
                 [](VacationReturn option) { return PlanVacation(option).target.Date(); });
}

std::string VacationReturnDropdownText(VacationReturn option) {
    const VacationPlan plan = PlanVacation(option);
    return fmt::format("{} ({})", plan.label, plan.target.Format("yyyy년 M월 d일"));
}

// Looks through several years because a long vacation can reach past this season's draft into the
// next. A draft today is left out, and so is a completed one.
std::optional<DateTime> DraftDateDuringVacation(DateTime target) {
    const int firstYear = std::max(SeasonSimulationStore::CurrentSeasonYear(),
                                   SeasonSimulationStore::kFirstSeasonYear);
    for (int year = firstYear; year <= target.Year(); ++year) {
        const DateTime draftDay = SeasonSimulationStore::DraftDate(year).Date();
        if (draftDay > Today() && draftDay <= target &&
            !SeasonSimulationStore::IsDraftCompleted(year))
            return draftDay;
    }
    return std::nullopt;
}

VacationPlan PlanReturnForDraft(DateTime draftDate) {
    // Were the duty still delegated, the coaches would make the picks on that day.
    CoachDutyService::SetDelegated(duty_key::kDraftPick, false);
    return {draftDate.Date(), T("드래프트 당일 복귀")};
}

// The plan is taken by value because the routine runs on after the call that made it has returned.
Routine VacationProgressRoutine(VacationPlan plan,
                                std::function<void(const std::string&)> showDay) {
    const Absence absence(plan);
    while (!absence.IsOver()) {
        // Waiting goes back through `IsOver`, so a return requested meanwhile ends the vacation
        // without another day passing.
        if (MustVacationDayWait()) {
            co_await NextFrame();
            continue;
        }
        const Absence::Day day = absence.AdvanceVacationOneDay();
        showDay(day.line);
        co_await (day.hadGame ? WaitReal(kGameDaySeconds) : NextFrame());
    }
}

// Refers to the variable itself, which the start of the next vacation empties; copy it to keep it
// longer.
const LineupBlock& VacationLineupStop() {
    return lineupStop;
}

void RequestVacationReturn() {
    returnRequested = true;
}

void RunVacationInstant(const VacationPlan& plan) {
    const Absence absence(plan);
    while (!absence.IsOver()) absence.AdvanceVacationOneDay();
}

}  // namespace FreshLobbyRuntime
