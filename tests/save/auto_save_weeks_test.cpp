#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "career/draft/draft_day.h"
#include "career/draft/draft_picks.h"
#include "core/routine.h"
#include "data/front_office_data_access.h"
#include "engine/lineup/lineup_state.h"
#include "office/day/between_days.h"
#include "office/day/day_advance.h"
#include "office/day/handled_stops.h"
#include "office/day/todays_games.h"
#include "office/day/vacation.h"
#include "save/active_career.h"
#include "save/loading.h"
#include "save/save_files.h"
#include "save/save_list.h"
#include "save/save_paths.h"
#include "save/save_settings.h"
#include "save/saving.h"
#include "season/calendar/season_calendar.h"
#include "season/clock.h"
#include "season/competition/postseason.h"
#include "season/season_state.h"
#include "tests/career/support/career_autoplay.h"
#include "tests/core/support/sandbox.h"
#include "tests/save/support/career_fixture.h"
#include "tests/season/support/season_fixture.h"

namespace GameSaveService {
namespace {

using SeasonSimulationStore::Today;

/// A career under the default cadence, "1경기", wired to the save service between days as the
/// game is, whose frames end as the game's do, each after the auto-save that it started has been
/// written: a frame is longer than a young career's save.
class AutoSaveWeeks : public testing::Test {
protected:
    ~AutoSaveWeeks() override {
        FreshLobbyRuntime::SetBetweenDays({});
        EndUnattendedCareer();
    }

    static void StartWithAutoSave(
        std::string_view leagueId, int teamId,
        GameSaveSettings::AutoSaveCadence cadence = GameSaveSettings::AutoSaveCadence::EveryGame) {
        StartCareer(leagueId, teamId);
        GameSaveSettings::SetAutoSaveEnabled(true);
        GameSaveSettings::SetCadence(cadence);
        FreshLobbyRuntime::SetBetweenDays(SaveDueBetweenDays);
        ASSERT_TRUE(SaveAuto());
    }

    static void EndFrame() {
        WritePendingSaves();
        FinishSaves();
    }

    /// The game day of the career's newest auto-save.
    static DateTime SavedDay() {
        const std::vector<GameSaveSlotInfo> slots = ListSlots();
        EXPECT_FALSE(slots.empty());
        if (slots.empty()) return {};
        return DateTime::Parse(slots.at(0).gameDate, "yyyy-MM-dd HH:mm")
            .value_or(DateTime{})
            .Date();
    }

    /// How many game days of the career a crash would cost now.
    static int DaysUnsaved() { return DaysBetween(SavedDay(), Today()); }

    /// The most game days that went by between two of them.
    static int LongestGap(const std::vector<DateTime>& savedDays) {
        int longest = 0;
        for (std::size_t i = 1; i < savedDays.size(); ++i)
            longest = std::max(longest, DaysBetween(savedDays[i - 1], savedDays[i]));
        return longest;
    }
};

// A winter league's career begins months before its first game, and every press of "일정 진행"
// moves up to a week on. The save comes once a week has gone by, at the end of a press or between
// its days, and on such a day of a vacation: never more than a week apart.
TEST_F(AutoSaveWeeks, AnOffSeasonWithoutGamesIsSavedEveryWeek) {
    StartWithAutoSave("LIDOM", 1);
    const DateTime opener = SeasonSimulationStore::RegularSeasonOpeningDay(2026);
    std::vector<DateTime> savedDays;
    const auto noteSave = [&] {
        if (savedDays.empty() || SavedDay() != savedDays.back()) savedDays.push_back(SavedDay());
    };
    for (int press = 0; press < 12; ++press) {
        if (SeasonSimulationStore::HasDraftDecisionBlockingAdvance())
            SeasonSimulationStore::DelegateDraftToCoaches(FrontOfficeDataAccess::SelectedTeamId());
        FreshLobbyRuntime::ExecuteScheduledGame();
        EndFrame();
        noteSave();
        ASSERT_LT(DaysUnsaved(), 7) << Today().Format("yyyy-MM-dd");
    }
    EXPECT_GE(savedDays.size(), 10u);

    Scheduler clock;
    const RoutineHandle vacation = clock.Start(FreshLobbyRuntime::VacationProgressRoutine(
        FreshLobbyRuntime::PlanVacation(VacationReturn::OneMonth), [](const std::string&) {}));
    const DateTime left = Today();
    while (vacation.IsRunning()) {
        clock.Tick(1.0f);
        EndFrame();
        noteSave();
        ASSERT_LT(DaysUnsaved(), 7) << Today().Format("yyyy-MM-dd");
    }
    EXPECT_GE(DaysBetween(left, Today()), 28);
    EXPECT_LT(Today(), opener) << "no game came into it";
    EXPECT_GE(savedDays.size(), 14u);
    EXPECT_LE(LongestGap(savedDays), 7);
}

// A press stops three days after the last save, for a retirement. The next one runs its whole
// week, and the save falls due inside it: it is written there, of the career as a press that had
// stopped that day would leave it, not three days later when the press ends.
TEST_F(AutoSaveWeeks, APressSavesBetweenItsDaysOnceAWeekHasGoneBy) {
    StartWithAutoSave("LIDOM", 1);
    const DateTime first = Today();
    FreshLobbyRuntime::HandledScheduleStopEventIds().clear();
    SeasonSimulationStore::State().retirementAnnouncements.push_back(
        MakeRef(RetirementAnnouncementRecord{.id = "farewell", .dateKey = first.AddDays(3).Key()}));
    FreshLobbyRuntime::ExecuteScheduledGame();
    EndFrame();
    ASSERT_EQ(Today(), first.AddDays(3));
    EXPECT_EQ(SavedDay(), first);

    FreshLobbyRuntime::ExecuteScheduledGame();
    EndFrame();
    ASSERT_EQ(Today(), first.AddDays(10));
    EXPECT_EQ(SavedDay(), first.AddDays(7));
    ASSERT_TRUE(LoadFile(*ListSlots().at(0).sourcePath));
    EXPECT_EQ(Today(), first.AddDays(7));
}

// "3일" and "1주" count the days between those of a press too. A press stops two days after the
// last save, for a retirement, and the next ones run their whole weeks: every save, between days
// or at the end of a press, comes at most the cadence's days after the one before.
TEST_F(AutoSaveWeeks, NoPressCarriesTheCareerPastTheDaysOfItsCadence) {
    using enum GameSaveSettings::AutoSaveCadence;
    for (const auto& [cadence, days] :
         {std::pair{EveryThreeDays, 3}, std::pair{EverySevenDays, 7}}) {
        SCOPED_TRACE(days);
        StartWithAutoSave("LIDOM", 1, cadence);
        const DateTime first = Today();
        std::vector<DateTime> savedDays = {first};
        const auto noteSave = [&] {
            FinishSaves();
            if (SavedDay() != savedDays.back()) savedDays.push_back(SavedDay());
        };
        FreshLobbyRuntime::SetBetweenDays([&](bool canWaitAFrame) {
            const bool passes = SaveDueBetweenDays(canWaitAFrame);
            noteSave();
            return passes;
        });
        FreshLobbyRuntime::HandledScheduleStopEventIds().clear();
        SeasonSimulationStore::State().retirementAnnouncements.push_back(MakeRef(
            RetirementAnnouncementRecord{.id = "farewell", .dateKey = first.AddDays(2).Key()}));
        for (int press = 0; press < 4; ++press) {
            FreshLobbyRuntime::ExecuteScheduledGame();
            EndFrame();
            noteSave();
        }
        ASSERT_EQ(Today(), first.AddDays(23));
        EXPECT_LE(LongestGap(savedDays), days);
        EXPECT_LT(DaysUnsaved(), days);
        EXPECT_GE(savedDays.size(), static_cast<std::size_t>(23 / days));
        FreshLobbyRuntime::SetBetweenDays({});
        EndUnattendedCareer();
    }
}

/// Lets the copy that writes into the pipe at `path` finish: it fails, for a pipe cannot be
/// flushed to a disk. Opening the pipe waits for the copy to open it too.
void DrainPipe(const Files::Path& path) {
    if (!IsWritingInBackground()) return;
    const int pipe = open(path.c_str(), O_RDONLY);
    if (pipe < 0) return;
    char piece[4096];
    while (read(pipe, piece, sizeof piece) > 0) {
    }
    close(pipe);
}

// A large career takes longer to save than a vacation day's frame. A pipe in place of the file
// being written holds the week's save; the next week's falls due while it is still being written,
// and no day passes until that one has been started.
TEST_F(AutoSaveWeeks, AVacationDayWaitsForTheWeeklySaveThatTheSaveBeforeItHoldsUp) {
    StartWithAutoSave("LIDOM", 1);
    const DateTime first = Today();
    const Files::Path path = LocalPath(kAutoSlotPrefix + Career().activeCareerId);
    ASSERT_EQ(mkfifo(TemporaryPath(path).c_str(), 0600), 0);
    Scheduler clock;
    const RoutineHandle vacation = clock.Start(FreshLobbyRuntime::VacationProgressRoutine(
        FreshLobbyRuntime::PlanVacation(VacationReturn::OneMonth), [](const std::string&) {}));
    const auto frame = [&] {
        clock.Tick(1.0f);
        WritePendingSaves();
    };
    for (int frames = 0; frames < 40 && vacation.IsRunning(); ++frames) frame();
    EXPECT_TRUE(IsWritingInBackground());
    EXPECT_EQ(Career().lastAutoSaveDate, first.AddDays(7));
    EXPECT_EQ(Today(), first.AddDays(14));

    const LogCapture errors(Log::Level::Error);
    DrainPipe(TemporaryPath(path));
    while (vacation.IsRunning() && Today() == first.AddDays(14)) frame();
    EXPECT_EQ(Career().lastAutoSaveDate, first.AddDays(14));
    EXPECT_EQ(Today(), first.AddDays(15));
    FinishSaves();
    EXPECT_EQ(SavedDay(), first.AddDays(14));
}

// The opener comes a week after the first day. Its morning is not saved, for the game will be.
TEST_F(AutoSaveWeeks, AGameDayAfterAWeekWithoutGamesIsSavedAfterItsGameAlone) {
    StartWithAutoSave("KBO", 1);
    FreshLobbyRuntime::VacationLineup().vacationInProgress = true;
    const std::string firstDay = ListSlots().at(0).savedAtUtc;
    FreshLobbyRuntime::ExecuteScheduledGame();
    EndFrame();
    ASSERT_EQ(Today(), SeasonSimulationStore::RegularSeasonOpeningDay(2026));
    EXPECT_EQ(ListSlots().at(0).savedAtUtc, firstDay);

    ASSERT_TRUE(FreshLobbyRuntime::SimulateTodaysGames());
    EndFrame();
    const GameSaveSlotInfo saved = ListSlots().at(0);
    EXPECT_NE(saved.savedAtUtc, firstDay);
    EXPECT_EQ(saved.wins + saved.draws + saved.losses, 1);
}

// The regular season is over, and club 4, the fourth seed, hosts the wild card game, the first of
// its postseason. Its win is saved right after it, as a regular-season game would be, though the
// season's record does not count it, and the save holds it.
TEST_F(AutoSaveWeeks, APostseasonWinIsSavedAfterIt) {
    StartWithAutoSave("KBO", 4);
    FinishRegularSeason();
    DateTime day = Today();
    std::optional<LivePostseasonGame> game = FreshLobbyRuntime::PostseasonGameOn(day);
    while (!game || game->homeTeamId != 4) {
        day = day.AddDays(1);
        ASSERT_LT(day, Today().AddDays(30)) << "no postseason game at home";
        game = FreshLobbyRuntime::PostseasonGameOn(day);
    }
    SeasonSimulationStore::SetCurrentDate(day.At(SeasonSimulationStore::kGameHour));
    ASSERT_TRUE(SaveAuto());
    EndFrame();
    const std::string before = ListSlots().at(0).savedAtUtc;

    AddResult(day, 4, game->awayTeamId, 5, 1);
    SeasonSimulationStore::RecordPostseasonScore(*game, 5, 1);
    EndFrame();
    const GameSaveSlotInfo saved = ListSlots().at(0);
    EXPECT_NE(saved.savedAtUtc, before);

    ASSERT_TRUE(LoadFile(*saved.sourcePath));
    const auto series = SeasonSimulationStore::GetPostseasonSeriesState(game->seriesKey);
    ASSERT_TRUE(series);
    EXPECT_EQ(series->completedGames, 1);
    EXPECT_EQ(series->winnerTeamId, 4);
}

}  // namespace
}  // namespace GameSaveService
