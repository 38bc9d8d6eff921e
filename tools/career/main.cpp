// Plays a career without a window, for testing and measuring.

#include <fmt/format.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <map>
#include <set>

#include "core/lists.h"
#include "core/log.h"
#include "core/number_text.h"
#include "core/random.h"
#include "core/text.h"
#include "data/front_office_data_access.h"
#include "data/game_manager.h"
#include "data/records/roster_levels.h"
#include "office/day/between_days.h"
#include "office/offers/market/market_status.h"
#include "save/active_career.h"
#include "save/loading.h"
#include "save/save_files.h"
#include "save/save_paths.h"
#include "save/save_settings.h"
#include "save/saving.h"
#include "season/calendar/season_calendar.h"
#include "season/clock.h"
#include "season/competition/history.h"
#include "season/competition/player_archive.h"
#include "season/competition/player_records.h"
#include "season/league.h"
#include "season/lookups/player_lookups.h"
#include "season/season_state.h"
#include "season/staff/coach_duties.h"
#include "season/staff/manager_profile.h"
#include "tools/career/first_team_report.h"
#include "tools/career/plain_manager.h"

namespace {

using Clock = std::chrono::steady_clock;

// Shown only when the options cannot be read: main appends it to the parser's message, while a
// career that fails later prints its reason alone. Only --until and --saves have to be given,
// since ParseOptions starts league, club, seed and cadence from defaults.
constexpr char kUsage[] =
    "usage: pennantry_career --league ID --club N --seed N --until YYYY-MM-DD --saves DIR\n"
    "                        [--load FILE] [--watch] [--autosave [--cadence game|3days|week]]\n"
    "                        [--delegate DUTY,...] [--save-each-season]";

using GameSaveSettings::AutoSaveCadence;

/// The settings page's three auto-save cadences, by the names the tool takes them.
constexpr std::pair<std::string_view, AutoSaveCadence> kCadences[] = {
    {"game", AutoSaveCadence::EveryGame},
    {"3days", AutoSaveCadence::EveryThreeDays},
    {"week", AutoSaveCadence::EverySevenDays}};

// ParseOptions fills this by position rather than by name, so the order of the fields here and the
// order of the values there must change together.
struct Options {
    std::string league;
    int club = 0;
    int seed = 0;
    DateTime until;
    Files::Path saves;
    Files::Path load;
    bool watch = false;
    bool autosave = false;
    AutoSaveCadence cadence = AutoSaveCadence::EveryGame;
    std::vector<std::string> delegated;  ///< Duties handed to the coaches beyond the defaults.
    bool saveEachSeason = false;
};

/// The duty keys of a comma list; fails on one the coaches do not know.
Result<std::vector<std::string>> ParseDuties(std::string_view list) {
    std::vector<std::string> keys;
    for (const std::string& key : Split(list, ",")) {
        // Empty pieces are passed over, so a trailing comma does no harm and a missing --delegate,
        // which arrives as empty text, gives an empty list rather than a failure.
        if (key.empty()) continue;
        if (!Any(CoachDutyService::kAllDuties,
                 [&](const CoachDuty& duty) { return duty.key == key; }))
            return Failure{"no such duty " + key};
        keys.push_back(key);
    }
    return keys;
}

// Works in two passes: the first gathers names and values as text, the second checks them and
// stops at the first that will not do. A name given twice keeps its last value, so "--club 3
// --club 5" means club 5.
Result<Options> ParseOptions(const std::vector<std::string>& arguments) {
    std::map<std::string, std::string> given = {
        {"--league", "KBO"}, {"--club", "1"}, {"--seed", "1"}, {"--cadence", "game"}};
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (IsOneOf(name, {"--watch", "--autosave", "--save-each-season"})) {
            // Indexing the map is enough to create an empty entry. A switch has no value; its mere
            // presence is what the contains calls at the end look for.
            given[name];
        } else if (IsOneOf(name, {"--league", "--club", "--seed", "--until", "--saves", "--load",
                                  "--delegate", "--cadence"}) &&
                   i + 1 < arguments.size()) {
            // The value is consumed here, so the loop does not take it for an option. It is
            // accepted whatever it looks like: "--league --watch" asks for a league called
            // "--watch". A name with nothing after it falls through to the failure below.
            given[name] = arguments[++i];
        } else {
            return Failure{"unknown or incomplete option " + name};
        }
    }

    // Reading an absent option by index yields empty text, so a missing --until fails to parse
    // below just as a malformed one does.
    const LeagueDefinition& league = LeagueSetupCatalog::FindLeague(given["--league"]);
    // Text that is not a number becomes 0, which the range check below refuses, as clubs count
    // from 1.
    const int club = ParseInt(given["--club"]).value_or(0);
    const auto seed = ParseInt(given["--seed"]);
    const auto until = DateTime::Parse(given["--until"], "yyyy-MM-dd");
    // The league found must carry the id asked for, letter case aside, so a lookup that came back
    // with another league is turned down. The catalog's own spelling of the id is the one passed
    // on.
    if (!EqualsIgnoreCase(league.leagueId, given["--league"])) return Failure{"no such league"};
    if (club < 1 || club > league.teamCount) return Failure{"no such club"};
    // The seed is tested for being there, not for its value, so 0 is a valid seed.
    if (!seed || !until || given["--saves"].empty())
        return Failure{"a seed, a date and a folder are needed"};
    const Result<std::vector<std::string>> delegated = ParseDuties(given["--delegate"]);
    if (!delegated) return Failure{delegated.Error()};
    const auto* cadence =
        FindWhere(kCadences, [&](const auto& known) { return known.first == given["--cadence"]; });
    if (!cadence) return Failure{"no such cadence " + given["--cadence"]};
    return Options{league.leagueId,
                   club,
                   *seed,
                   *until,
                   given["--saves"],
                   given["--load"],
                   given.contains("--watch"),
                   given.contains("--autosave"),
                   cadence->second,
                   *delegated,
                   given.contains("--save-each-season")};
}

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// The batters' totals of an archived season.
PlayerSeasonRecord BattingTotals(int year) {
    PlayerSeasonRecord totals;
    for (const auto& season : SeasonSimulationStore::State().playerSeasonHistory) {
        // The position compared is the one archived with the season, so a player counts by what he
        // was that year.
        if (season->year == year && !Positions::IsPitcher(season->position))
            SeasonSimulationStore::AddPlayerSeasonRecord(totals, season->record);
    }
    return totals;
}

// Taken from the pitchers' lines, whereas the other rates come from the batters' totals; Report
// divides it by the batters' plate appearances.
int StrikeoutsPitched(int year) {
    return Sum(SeasonSimulationStore::State().playerSeasonHistory, [=](const auto& season) {
        return season->year == year && Positions::IsPitcher(season->position)
                   ? season->record.strikeouts
                   : 0;
    });
}

// Linux gives ru_maxrss in kilobytes, so 524288 becomes 512. It is the highest mark of the whole
// process so far and never falls from one season to the next.
long PeakMemoryMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

/// How long a save took and how big its file is.
struct SaveMeasure {
    Files::Path file;
    // In millions of bytes, unlike the memory figure printed beside it, which divides by 1024.
    double megabytes = 0.0;
    double milliseconds = 0.0;
};

// The id serves as both arguments of SaveSlot. The time is wall time, disk waits included, and is
// taken before the file is looked up so that only the save itself is measured.
Result<SaveMeasure> SaveMeasured(std::string_view slotId) {
    const Clock::time_point start = Clock::now();
    if (!GameSaveService::SaveSlot(slotId, slotId)) return Failure{"the career could not be saved"};
    const double milliseconds = 1000.0 * SecondsSince(start);
    const Files::Path file = GameSaveService::LocalPath(slotId);
    return SaveMeasure{file, std::filesystem::file_size(file) / 1e6, milliseconds};
}

/// The first-teamers of every club.
RefList<PlayerData> FirstTeamers() {
    return Filter(SeasonSimulationStore::AllActivePlayers(), [](const PlayerRef& player) {
        return player->team_id != 0 && IsFirstTeamPlayer(*player);
    });
}

int FreeAgentCount() {
    return CountIf(FreshLobbyRuntime::GetLeaguePlayers(), [](const PlayerRef& player) {
        return FreshLobbyRuntime::IsGenuineFreeAgent(*player);
    });
}

/// Prints a few lines for each season as it closes, and marks the months in between.
class SeasonReporter {
public:
    explicit SeasonReporter(bool saveEachSeason) : saveEachSeason_(saveEachSeason) {}

    // Runs after each press. The first team's readings come first, because Print below discards
    // the season they belong to.
    void Update() {
        const DateTime today = SeasonSimulationStore::Today();
        if (std::exchange(month_, today.Month()) != month_)
            fmt::print(stderr, "{}\r", today.Format("yyyy-MM"));
        firstTeam_.Update();
        const std::vector<int>& closed =
            SeasonSimulationStore::State().processedSeasonLifecycleYears;
        // Equal counts mean that no season has closed since the last call. On the call that finds
        // a new close this block is skipped, so both last-day readings still hold the previous
        // call's figures when Report prints them.
        if (reported_ == closed.size()) {
            // The close lets expired contracts go and the farm stands in until the market: the
            // season's first teams are those of the last press before it.
            const RefList<PlayerData> everyClub = FirstTeamers();
            lastDay_ = FirstTeamsOf(everyClub);
            // The league's figures leave out the club whose roster this tool keeps.
            const int usersClub = FrontOfficeDataAccess::SelectedTeamId();
            computersLastDay_ = FirstTeamsOf(Filter(
                everyClub, [&](const PlayerRef& player) { return player->team_id != usersClub; }));
        }
        // Catches up on every season closed since the last call, oldest first. With two reported
        // and three closed, it prints the third and leaves the count at three, which lets the
        // last-day readings resume.
        for (; reported_ < closed.size(); ++reported_) {
            Report(closed[reported_]);
            firstTeam_.Print(closed[reported_]);
            if (saveEachSeason_) ReportSave();
        }
    }

private:
    /// Saves over one slot, as a player does, and leaves the time out of the next season's.
    void ReportSave() {
        const Result<SaveMeasure> saved = SaveMeasured("season-end");
        if (saved) {
            fmt::print("      save     {:.2f} MB in {:.0f} ms; peak memory {} MB\n",
                       saved->megabytes, saved->milliseconds, PeakMemoryMegabytes());
        } else {
            fmt::print("      save     failed: {}\n", saved.Error());
        }
        // Output sent to a file or a pipe is held in a buffer; flushing lets a long run be
        // followed season by season.
        std::fflush(stdout);
        seasonStart_ = std::clock();
    }

    /// Since the last call. Unlike the wall clock, this does not count a busy machine's other work.
    double TakeProcessorSeconds() {
        // The exchange starts the next span at the very moment this one ends, so no time falls
        // between two calls. At a million ticks a second, going from 2,000,000 to 5,000,000 gives
        // 3.00 seconds.
        const std::clock_t start = std::exchange(seasonStart_, std::clock());
        return static_cast<double>(seasonStart_ - start) / CLOCKS_PER_SEC;
    }

    void Report(int year) {
        const auto history = SeasonSimulationStore::SeasonHistoryForYear(year, false);
        // This way out does not take the processor time, so the seconds of a season without a
        // champion are added to the next one's, unless a season save resets the start.
        if (!history || history->koreanSeriesChampionTeamId == 0)
            return fmt::print("{}  no champion\n", year);

        const PlayerSeasonRecord batting = BattingTotals(year);
        // The product is already floating point, so nothing is cut off: 120 of 600 plate
        // appearances is 20.0.
        const auto percent = [&](int count) { return 100.0 * count / batting.PlateAppearances(); };
        // Clubs times games, so the sum of runs below becomes runs per club and game: 7,200 runs
        // by 10 clubs over 144 games each give 5.00.
        const double clubGames =
            SeasonSimulationStore::LeagueTeamCount() * SeasonSimulationStore::RegularSeasonGames();
        // Read now, after the close, for the OVR and AGE of the first line; the "closing" line
        // shows the readings from before it, so the two can differ.
        const FirstTeams closed = FirstTeamsOf(FirstTeamers());
        // On-base percentage leaves sacrifice hits out of its divisor: 150 hits, 50 walks and 5
        // hit batsmen in 610 plate appearances with 10 sacrifices make 205 over 600.
        fmt::print(
            "{}  AVG {}  OBP {}  K {:.1f}%  BB {:.1f}%  HR {:.1f}%  R/G {:.2f}  OVR {:.1f}  FA {}"
            "  AGE {:.1f}  {:.2f} s  {}\n"
            "      closing  first teams on the season's last day: OVR {:.1f}  AGE {:.1f};"
            " the computer's clubs: OVR {:.1f}  AGE {:.1f}\n",
            year, SeasonSimulationStore::AverageText(batting.hits, batting.atBats),
            SeasonSimulationStore::AverageText(
                batting.hits + batting.walks + batting.timesHitByPitch,
                batting.PlateAppearances() - batting.sacrificeHits),
            percent(StrikeoutsPitched(year)), percent(batting.walks), percent(batting.homeRuns),
            Sum(history->standings, &TeamSeasonSnapshot::runsFor) / clubGames, closed.overall,
            FreeAgentCount(), closed.age, TakeProcessorSeconds(),
            SeasonSimulationStore::TeamName(history->koreanSeriesChampionTeamId), lastDay_.overall,
            lastDay_.age, computersLastDay_.overall, computersLastDay_.age);
        std::fflush(stdout);
    }

    /// The first-teamers' mean rating and age, which tell whether the league ages as it should.
    struct FirstTeams {
        float overall = 0.0f;
        float age = 0.0f;
    };

    static FirstTeams FirstTeamsOf(const RefList<PlayerData>& players) {
        return {.overall = Mean(players, &PlayerData::GetLiveOverallRating),
                .age = Mean(players, &PlayerData::age)};
    }

    bool saveEachSeason_ = false;
    FirstTeams lastDay_;
    FirstTeams computersLastDay_;
    FirstTeamReport firstTeam_;
    // Starts at the seasons already closed, so a loaded career does not report its past again. The
    // reporter must therefore be built after the career is entered.
    std::size_t reported_ = SeasonSimulationStore::State().processedSeasonLifecycleYears.size();
    int month_ = 0;
    std::clock_t seasonStart_ = std::clock();
};

// The order matters: the generator is seeded and the folders are set before anything is loaded or
// created, so that both ways into a career start from the same seed and use the given folder.
Result<> EnterCareer(const Options& options) {
    Random::Seed(static_cast<std::uint64_t>(options.seed));
    Files::UseDataFolder(options.saves);
    GameSaveService::SetStorageRootOverride(options.saves);
    GameSaveSettings::SetAutoSaveEnabled(options.autosave);
    GameSaveSettings::SetCadence(options.cadence);
    // A loaded career leaves here, so the league and club options, though still checked by the
    // parser, have no effect on it.
    if (!options.load.empty()) return GameSaveService::LoadFile(options.load);

    ManagerProfile::SetName("김감독");
    GameManager::Instance().ConfigureLeague(options.league,
                                            LeagueSetupCatalog::DefaultDatabaseCountries());
    // Run from a folder without the league's files, the loader finds no clubs: a career of
    // nobody would play on and print empty seasons.
    if (!FrontOfficeDataAccess::GetTeam(options.club))
        return Failure{fmt::format("no club {} in {}: the league's files were not found",
                                   options.club, options.league)};
    GameSaveService::StartNewCareer(options.club);
    return {};
}

Result<> SaveFinal() {
    const Result<SaveMeasure> saved = SaveMeasured("final");
    if (!saved) return Failure{saved.Error()};
    fmt::print("{}  saved {} ({:.1f} MB in {:.0f} ms); peak memory {} MB\n",
               SeasonSimulationStore::Today().Format("yyyy-MM-dd"), saved->file.string(),
               saved->megabytes, saved->milliseconds, PeakMemoryMegabytes());
    return {};
}

/// A player's next press comes long after an auto-save has been written, so the tool waits for
/// each, lest one still being written put off the next. Tells the day of each, and how many of
/// the club's games the season has recorded by then.
void AwaitAutoSave() {
    if (!GameSaveService::IsWritingInBackground()) return;
    GameSaveService::FinishSaves();
    // A failed save leaves the schedule due again.
    const int games = GameSaveService::Career().lastAutoSaveTeamGames;
    // A negative count is read as a failed save; zero is a good one, made before the club has
    // played.
    fmt::print("      autosave {}  {}\n", SeasonSimulationStore::Today().Format("yyyy-MM-dd"),
               games >= 0 ? fmt::format("{} games", games) : "failed");
    std::fflush(stdout);
}

Result<> Play(const Options& options) {
    // Comes before the duties and the reporter, which both work on the career that is now active.
    if (Result<> entered = EnterCareer(options); !entered) return entered;
    for (const std::string& key : options.delegated) CoachDutyService::SetDelegated(key, true);
    SeasonReporter reporter(options.saveEachSeason);
    const auto games =
        options.watch ? PlainManager::Games::Watched : PlainManager::Games::Simulated;
    FreshLobbyRuntime::SetBetweenDays([&](bool canWaitAFrame) {
        // The answer is kept before the wait, so finishing the write cannot change what the caller
        // is told.
        const bool passes = GameSaveService::SaveDueBetweenDays(canWaitAFrame);
        if (options.autosave) AwaitAutoSave();
        return passes;
    });
    // After each press, pending saves are written and awaited before the reporter runs, so with
    // auto-save on, a season-end save does not overlap one still being written.
    Result<> played = PlainManager::PlayUntil(options.until, games, [&] {
        GameSaveService::WritePendingSaves();
        if (options.autosave) AwaitAutoSave();
        reporter.Update();
    });
    // The callback holds references into this call, so it is removed before Play returns.
    FreshLobbyRuntime::SetBetweenDays({});
    // Also when stuck: that save is what shows why.
    Result<> saved = SaveFinal();
    // A career that got stuck reports that reason even if the final save failed too; the save's
    // own result counts only when play reached its date.
    return played ? saved : played;
}

}  // namespace

int main(int argc, char** argv) {
    Log::SetTerminalLevel(Log::Level::Warning);
    const Result<Options> options = ParseOptions({argv + 1, argv + argc});
    const Result<> outcome = options ? Play(*options) : Failure{options.Error() + "\n" + kUsage};
    if (!outcome) fmt::print(stderr, "pennantry_career: {}\n", outcome.Error());
    // A stuck career ends in failure even though its final save was written, so a script should
    // judge by the exit status and not by the file.
    return outcome ? EXIT_SUCCESS : EXIT_FAILURE;
}
