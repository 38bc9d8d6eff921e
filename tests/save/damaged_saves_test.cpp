#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>

#include "core/files.h"
#include "core/log.h"
#include "core/random.h"
#include "core/text.h"
#include "data/front_office_data_access.h"
#include "data/league_catalog.h"
#include "engine/lineup/lineup_state.h"
#include "save/active_career.h"
#include "save/career_transfer.h"
#include "save/loading.h"
#include "save/save_list.h"
#include "save/save_paths.h"
#include "save/saving.h"
#include "season/staff/manager_profile.h"
#include "tests/career/support/career_autoplay.h"
#include "tests/save/support/career_fixture.h"
#include "tests/save/support/save_damage.h"

// Loads saves damaged in thousands of ways. Each must either be refused, with its good backup
// loaded in its place or else the running career left as it was, or load into a career that plays
// on, saves and loads again with nothing lost. Each case runs in a child process, so that a crash
// or a hang is counted and named by its seed.
//
// PENNANTRY_SAVE_FUZZ_CASES sets the number of cases for each career (the long form gives 8000 to
// each of KBO's and 4000 to MLB's, 20,000 in all, under the sanitizers), PENNANTRY_SAVE_FUZZ_SEED
// runs that one case alone, PENNANTRY_SAVE_FUZZ_SKIP starts that many cases further on, so that a
// long run can be shared by several processes, and PENNANTRY_SAVE_FUZZ_JOBS runs that many cases at
// once (two unless it is set).
namespace GameSaveService {
namespace {

constexpr char kUnreadable[] = "저장 파일이 손상되었거나 읽을 수 없습니다.";

enum Outcome : int {
    kRefused = 40,
    kRefusedBackupLoaded,
    kLoadedUnchanged,
    kLoadedWithDamage,
    kFalseSuccess,
    kCrash,
    kHang,
};

const std::map<int, std::string_view> kOutcomeNames = {
    {kRefused, "refused, the running career kept"},
    {kRefusedBackupLoaded, "refused, the backup loaded"},
    {kLoadedUnchanged, "loaded, played on, saved and loaded again"},
    {kLoadedWithDamage, "the same, keeping harmless damage"},
    {kFalseSuccess, "false success"},
    {kCrash, "crash"},
    {kHang, "hang"}};

std::optional<long> FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::strtol(value, nullptr, 10);
}

/// Lets a career run with nobody at the desk.
void LeaveToTheCoaches() {
    FreshLobbyRuntime::VacationLineup().vacationInProgress = true;
}

std::string FileBytes(const Files::Path& path) {
    const Result<std::string> bytes = Files::Read(path);
    return bytes ? *bytes : std::string();
}

void WritePlainly(const Files::Path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// What a load must never leave, however damaged its file.
std::string BrokenCareer() {
    if (IsBlank(ManagerProfile::Name())) return "without a manager";
    const int clubs = LeagueSetupCatalog::ActiveLeague().teamCount;
    if (std::ssize(FrontOfficeDataAccess::AllTeamsSnapshot()) != clubs) {
        return fmt::format("{} clubs into a league of {}",
                           FrontOfficeDataAccess::AllTeamsSnapshot().size(), clubs);
    }
    const int teamId = FrontOfficeDataAccess::SelectedTeamId();
    if (teamId < 1 || teamId > clubs) return fmt::format("the user at club {}", teamId);
    return "";
}

/// Runs in the child: loads the damaged file, and plays on with whatever loaded.
Outcome RunCase(const std::string& pristine, const std::string& before, std::uint64_t seed,
                std::string& why) {
    const SaveDamage damage = DamageSave(pristine, seed);
    why = damage.kind;
    const bool withBackup = seed % 2 == 0;
    const Files::Path path = LocalPath("damaged");
    if (!Files::CreateFolders(path.parent_path())) return why += ": no folder", kFalseSuccess;
    WritePlainly(path, damage.text);
    if (withBackup) WritePlainly(BackupPath(path), pristine);

    // The load menu reads every file in the folder first; a quarter of the cases is enough for it.
    if (seed % 4 == 1) ListSlots();
    const Result<> loaded = LoadFile(path);
    if (!loaded) {
        if (loaded.Error() != kUnreadable)
            return why += ": the message was " + loaded.Error(), kFalseSuccess;
        if (withBackup) return why += ": the good backup was not loaded", kFalseSuccess;
        if (CareerText() != before)
            return why += ": the running career was not put back", kFalseSuccess;
        return kRefused;
    }
    const std::string after = CareerText();
    if (withBackup && FileBytes(path) == pristine) {
        return after == before ? kRefusedBackupLoaded
                               : (why += ": the backup loaded as another career", kFalseSuccess);
    }

    if (const std::string broken = BrokenCareer(); !broken.empty()) {
        return why += ": it loaded " + broken, kFalseSuccess;
    }
    try {
        LeaveToTheCoaches();
        for (int day = 0; day < 3; ++day) PlayDay();
    } catch (const std::exception& error) {
        return why += std::string(": playing on threw ") + error.what(), kFalseSuccess;
    }
    if (!SaveSlot("played_on", "played on")) return why += ": it could not be saved", kFalseSuccess;
    const std::string played = CareerText();
    if (const Result<> again = LoadFile(LocalPath("played_on")); !again) {
        return why += ": its save did not load again", kFalseSuccess;
    }
    if (CareerText() != played) return why += ": its save loaded as another career", kFalseSuccess;
    return after == before ? kLoadedUnchanged : kLoadedWithDamage;
}

struct CaseResult {
    std::uint64_t seed;
    Outcome outcome;
};

Files::Path CaseFolder(std::uint64_t seed) {
    return Files::DataFolder() / fmt::format("case{}", seed);
}

/// Starts the case in a child, which leaves what went wrong and its stderr in its folder.
pid_t StartCase(const std::string& pristine, const std::string& before, std::uint64_t seed) {
    const pid_t child = fork();
    if (child != 0) return child;
    alarm(120);
    const Files::Path folder = CaseFolder(seed);
    std::filesystem::create_directories(folder);
    // Every refusal is logged, and there are thousands; only a failure shows them.
    const int log = open((folder / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (log >= 0) dup2(log, STDERR_FILENO);
    SetStorageRootOverride(folder);
    Files::UseDataFolder(folder);
    std::string why;
    Outcome outcome = kFalseSuccess;
    try {
        outcome = RunCase(pristine, before, seed, why);
    } catch (const std::exception& error) {
        why += std::string(": threw ") + error.what();
    }
    if (outcome == kFalseSuccess) std::ofstream(folder / "why") << why;
    _exit(outcome);
}

Outcome OutcomeOf(int status) {
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) return kHang;
    if (WIFEXITED(status) && kOutcomeNames.contains(WEXITSTATUS(status)) &&
        WEXITSTATUS(status) < kCrash) {
        return static_cast<Outcome>(WEXITSTATUS(status));
    }
    return kCrash;
}

/// What the child left, with the end of its stderr, where a sanitizer's report is.
std::string Report(std::uint64_t seed) {
    const std::string why = FileBytes(CaseFolder(seed) / "why");
    const std::string log = FileBytes(CaseFolder(seed) / "stderr");
    constexpr std::size_t kTail = 6000;
    return why + "\n" + (log.size() > kTail ? log.substr(log.size() - kTail) : log);
}

/// Runs the cases of one career, a few at a time, and counts their outcomes.
std::map<Outcome, int> RunCases(std::string_view career, const std::string& pristine,
                                std::uint64_t firstSeed, long count) {
    const long jobs = std::max(1L, FromEnvironment("PENNANTRY_SAVE_FUZZ_JOBS").value_or(2));
    // The running career, which each child starts from.
    const std::string before = CareerText();
    std::map<Outcome, int> counts;
    std::map<pid_t, std::uint64_t> running;
    const auto finishOne = [&] {
        int status = 0;
        const pid_t child = wait(&status);
        const std::uint64_t seed = running.at(child);
        running.erase(child);
        const Outcome outcome = OutcomeOf(status);
        ++counts[outcome];
        if (outcome >= kFalseSuccess) {
            ADD_FAILURE() << career << " seed " << seed << ": " << kOutcomeNames.at(outcome) << ": "
                          << Report(seed);
        }
        std::error_code ignored;
        std::filesystem::remove_all(CaseFolder(seed), ignored);
    };
    for (long index = 0; index < count; ++index) {
        if (std::ssize(running) >= jobs) finishOne();
        const std::uint64_t seed = firstSeed + static_cast<std::uint64_t>(index);
        running[StartCase(pristine, before, seed)] = seed;
    }
    while (!running.empty()) finishOne();
    return counts;
}

struct Career {
    const char* name;
    const char* leagueId;
    DateTime until;
    std::uint64_t firstSeed;
    /// The cases of the short form; a larger career takes longer to load.
    long shortForm;
};

const Career kCareers[] = {{"KBO early season", "KBO", {2026, 4, 6}, 1'000'000, 120},
                           {"MLB early season", "MLB", {2026, 4, 2}, 2'000'000, 60},
                           {"KBO in January", "KBO", {2027, 1, 12}, 3'000'000, 120}};

void PrintTo(const Career& career, std::ostream* out) {
    *out << career.name;
}

class DamagedSaves : public testing::TestWithParam<Career> {
protected:
    ~DamagedSaves() override { EndUnattendedCareer(); }
};

TEST_P(DamagedSaves, AreRefusedWithTheBackupTriedOrPlayOnWithNothingLost) {
    const Career& career = GetParam();
    const std::optional<long> onlySeed = FromEnvironment("PENNANTRY_SAVE_FUZZ_SEED");
    const long count = FromEnvironment("PENNANTRY_SAVE_FUZZ_CASES").value_or(career.shortForm);
    const std::uint64_t firstSeed =
        onlySeed.value_or(static_cast<long>(career.firstSeed) +
                          FromEnvironment("PENNANTRY_SAVE_FUZZ_SKIP").value_or(0));
    if (onlySeed && (*onlySeed < static_cast<long>(career.firstSeed) ||
                     *onlySeed >= static_cast<long>(career.firstSeed) + 1'000'000)) {
        GTEST_SKIP();
    }

    StartCareer(career.leagueId, 3);
    LeaveToTheCoaches();
    PlayUntil(career.until);
    ASSERT_TRUE(SaveSlot("pristine", "pristine"));
    const std::string pristine = FileBytes(LocalPath("pristine"));

    const std::map<Outcome, int> counts =
        RunCases(career.name, pristine, firstSeed, onlySeed ? 1 : count);
    std::string table =
        fmt::format("{}: {} cases, {} bytes\n", career.name, onlySeed ? 1 : count, pristine.size());
    for (const auto& [outcome, name] : kOutcomeNames) {
        const auto found = counts.find(static_cast<Outcome>(outcome));
        table += fmt::format("  {:>6}  {}\n", found == counts.end() ? 0 : found->second, name);
    }
    std::cout << table;
}

INSTANTIATE_TEST_SUITE_P(Careers, DamagedSaves, testing::ValuesIn(kCareers),
                         [](const auto& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace GameSaveService
