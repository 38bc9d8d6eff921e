/*
 * Exercises saving, listing, loading, overwriting and deleting career files in a real folder,
 * checking both the names on disk and the save names inside the files. Each test starts from the
 * fixture's fresh career. Many then save one slot twice, so that the file holds "second" and its
 * backup "first", damage a file or block the write, and check which of the two survives or is
 * read. Writes are made to fail by a symbolic link put at the temporary path, and the last test
 * kills a traced child process in mid-write. The career, the season store and the pending failure
 * notice outlive single calls, so the order of calls within a test matters.
 */
#include <gmock/gmock.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "core/lists.h"
#include "data/front_office_data_access.h"
#include "data/game_state_changes.h"
#include "save/active_career.h"
#include "save/career_transfer.h"
#include "save/loading.h"
#include "save/save_failure_notice.h"
#include "save/save_files.h"
#include "save/save_list.h"
#include "save/save_paths.h"
#include "save/save_settings.h"
#include "save/saving.h"
#include "season/report_numbers.h"
#include "season/season_state.h"
#include "tests/core/support/sandbox.h"
#include "tests/save/support/career_fixture.h"

namespace GameSaveService {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;
using testing::StartsWith;
using testing::UnorderedElementsAre;

// Keeps the order that ListSlots gives, because the ElementsAre checks and the picks by index
// depend on it.
std::vector<std::string> ListedNames() {
    return Map(ListSlots(), &GameSaveSlotInfo::displayName);
}

// Asks for names with an empty filter, so backups and leftover temporary files show up in the
// exact lists that the tests compare.
std::vector<std::string> FileNames() {
    return Map(Files::List(LocalDirectory(), ""),
               [](const Files::Path& path) { return path.filename().string(); });
}

// Gives the error text when the file cannot be read, so a failed comparison shows the reason
// instead of crashing on a missing envelope.
std::string NameIn(const Files::Path& path) {
    const Result<SaveEnvelope> envelope = TryReadEnvelopeFile(path);
    return envelope ? envelope->metadata->displayName : envelope.Error();
}

class SaveFiles : public testing::Test {
protected:
    SaveFiles() { StartCareer(); }

    // Leaves "second" in the file and "first" in the backup, whatever the slot held before. An
    // ASSERT in here ends only this helper, not the test that called it.
    void SaveTwice() {
        ASSERT_TRUE(SaveSlot("slot", "first"));
        ASSERT_TRUE(SaveSlot("slot", "second"));
    }

    // Initialised before the constructor body runs, and so before StartCareer.
    const Files::Path path = LocalPath("slot");
};

TEST_F(SaveFiles, EachSaveKeepsThePreviousOneAsItsBackup) {
    SaveTwice();
    EXPECT_THAT(FileNames(), ElementsAre("slot.dxsave", "slot.dxsave.bak"));
    EXPECT_EQ(NameIn(path), "second");
    EXPECT_EQ(NameIn(BackupPath(path)), "first");

    // A blank id and the cloud storage are both refused without leaving a file: deleting the one
    // listed slot, which takes its backup along, empties the folder.
    EXPECT_FALSE(SaveSlot("  ", "blank"));
    EXPECT_FALSE(SaveSlot("cloud", "cloud", GameSaveStorage::Cloud));
    EXPECT_TRUE(DeleteSlot(ListSlots().at(0)));
    EXPECT_THAT(FileNames(), ElementsAre());
}

// Surrounding spaces are dropped, while a byte that cannot stand in a file name becomes a percent
// sign and its two hex digits: "a/b" gives "a%2Fb". Without this, "a/b" and "ab" could end up as
// one file or lead into a subfolder.
TEST_F(SaveFiles, SlotIdsThatDifferNameDifferentFiles) {
    // The zero byte needs the explicit length 3; built from the literal alone, the string would
    // end after "a".
    for (const std::string& id :
         std::vector<std::string>{" slot ", "a/b", "a\\b", std::string("a\0b", 3), "ab"}) {
        ASSERT_TRUE(SaveSlot(id, id));
    }
    EXPECT_THAT(FileNames(), ElementsAre("a%00b.dxsave", "a%2Fb.dxsave", "a%5Cb.dxsave",
                                         "ab.dxsave", "slot.dxsave"));
}

TEST_F(SaveFiles, ADamagedOrMissingSaveIsListedLoadedAndMendedFromItsBackup) {
    for (const bool missing : {false, true}) {
        SaveTwice();
        // "{" is a file that exists but cannot be parsed, the other round has no file at all. Both
        // must lead to the backup.
        ASSERT_TRUE(missing ? Files::Remove(path) : Files::WriteDurably(path, "{"));
        ASSERT_THAT(ListedNames(), ElementsAre("first"));
        EXPECT_TRUE(LoadSlot(ListSlots()[0]));
        // Loading also repairs: the main file itself reads "first" afterwards, so the next round
        // starts from a readable slot.
        EXPECT_EQ(NameIn(path), "first");
    }
}

// Each of these texts is valid JSON inside a valid envelope, so the damage shows only once the
// season is read into its own types or its values are checked.
TEST_F(SaveFiles, ASaveWhoseSeasonCannotRunIsLoadedFromItsBackup) {
    for (const char* season : {R"({"dayIndex":"spring"})", R"({"results":[{"homeTeamId":[]}]})",
                               R"({"trainingReportSequence":-1})"}) {
        SCOPED_TRACE(season);
        SaveTwice();
        SaveEnvelope damaged = CaptureEnvelope("slot", "damaged");
        damaged.seasonJson.text = season;
        // Written straight to the file, since SaveSlot refuses a career that would not load again.
        ASSERT_TRUE(Files::WriteDurably(path, EnvelopeToJson(damaged)));
        EXPECT_TRUE(LoadSlot(ListSlots().at(0)));
        EXPECT_EQ(NameIn(path), "first");
    }
}

TEST_F(SaveFiles, ASaveRefusedWhileItIsAppliedGivesWayToItsBackup) {
    SaveTwice();
    SaveEnvelope damaged = CaptureEnvelope("slot", "damaged");
    // A repeated entry passes the reading of the file and is refused only when the career is put
    // in place, so the fallback has to work at that late point too.
    damaged.playerNumbers.push_back(damaged.playerNumbers[0]);
    ASSERT_TRUE(Files::WriteDurably(path, EnvelopeToJson(damaged)));
    EXPECT_TRUE(LoadSlot(ListSlots().at(0)));
    EXPECT_EQ(NameIn(path), "first");

    // The load above mended the main file, so both files are damaged again here. With no good copy
    // left, the load fails with a message for the player.
    ASSERT_TRUE(Files::WriteDurably(BackupPath(path), EnvelopeToJson(damaged)));
    ASSERT_TRUE(Files::WriteDurably(path, EnvelopeToJson(damaged)));
    EXPECT_EQ(LoadSlot(ListSlots().at(0)).Error(), "저장 파일이 손상되었거나 읽을 수 없습니다.");
}

TEST_F(SaveFiles, AReportSequenceAtItsLimitStartsAgainAndTheCareerStillSaves) {
    // The limit itself is still a value that saves and loads; only the step after it wraps round.
    SeasonSimulationStore::State().trainingReportSequence = kLastReportNumber;
    ASSERT_TRUE(SaveSlot("slot", "at the limit"));
    ASSERT_TRUE(LoadSlot(ListSlots().at(0)));
    // NextReportNumber changes the sequence it is given as well as returning the number: the state
    // still reads 1 after the save and load below.
    EXPECT_EQ(NextReportNumber(SeasonSimulationStore::State().trainingReportSequence), 1);
    ASSERT_TRUE(SaveSlot("slot", "after it"));
    EXPECT_TRUE(LoadSlot(ListSlots().at(0)));
    EXPECT_EQ(SeasonSimulationStore::State().trainingReportSequence, 1);
}

TEST_F(SaveFiles, ACareerThatWouldNotLoadAgainIsNotWrittenOverTheLastGoodSave) {
    // One damage is a negative counter in the season, the other a second player with the id of the
    // first, so the check before writing has to cover both the season and the rosters.
    const std::vector<std::function<void()>> damages = {
        [] { SeasonSimulationStore::State().medicalReportSequence = -1; },
        [] {
            RefList<PlayerData> players = FrontOfficeDataAccess::AllPlayersSnapshot();
            players.push_back(MakeRef(*players[0]));
            FrontOfficeDataAccess::RestoreSnapshot(players,
                                                   FrontOfficeDataAccess::AllTeamsSnapshot(),
                                                   FrontOfficeDataAccess::AllStaffSnapshot());
        }};
    for (const auto& damage : damages) {
        // Starting afresh undoes the damage of the round before; otherwise SaveTwice itself would
        // be refused.
        StartCareer();
        SaveTwice();
        damage();
        EXPECT_FALSE(SaveSlot("slot", "unloadable"));
        EXPECT_THAT(TakeSaveFailureMessage(), HasSubstr("저장할 수 없는 값이 있습니다."));
        // The refusal comes before either file is touched, so neither has moved on by one save.
        EXPECT_EQ(NameIn(path), "second");
        EXPECT_EQ(NameIn(BackupPath(path)), "first");
    }
}

// An ordinary save turns the current file into the backup. Here that would replace "first" with
// the unreadable "{", so the backup has to stay as it is.
TEST_F(SaveFiles, SavingOverADamagedFileSparesTheGoodBackup) {
    SaveTwice();
    ASSERT_TRUE(Files::WriteDurably(path, "{"));
    ASSERT_TRUE(OverwriteSlot(ListSlots().at(0), "third"));
    EXPECT_EQ(NameIn(BackupPath(path)), "first");
}

TEST_F(SaveFiles, OverwritingACopyLeavesTheOriginalAlone) {
    ASSERT_TRUE(SaveSlot("slot", "original"));
    // The copy carries the same slot id in its metadata as the original, so only the file from
    // which a slot was listed can tell the two apart.
    ASSERT_TRUE(Files::CopyAtomically(path, LocalPath("copy")));
    // The first listed slot is the copy, as the checks below show, and the overwrite goes to its
    // own file, not to the one its id names.
    ASSERT_TRUE(OverwriteSlot(ListSlots().at(0), "overwritten"));
    EXPECT_EQ(NameIn(LocalPath("copy")), "overwritten");
    EXPECT_THAT(ListedNames(), ElementsAre("overwritten", "original"));
}

TEST_F(SaveFiles, NothingInAFileLeadsOutOfTheSaveFolder) {
    const Files::Path outside = Files::DataFolder() / "outside.dxsave";
    ASSERT_TRUE(Files::WriteDurably(outside, "precious"));
    // Every field that could take part in building a path holds one that climbs out of the folder,
    // while the file itself lies at an ordinary place inside it.
    SaveEnvelope envelope = CaptureEnvelope("../../outside", "hostile");
    envelope.metadata->careerId = "/../../../outside";
    envelope.metadata->sourcePath = outside.string();
    envelope.metadata->leagueId = "../..";
    envelope.selectedDatabaseCountries = {"../../.."};
    ASSERT_TRUE(WriteAtomic(path, envelope));

    const GameSaveSlotInfo slot = ListSlots().at(0);
    ASSERT_TRUE(LoadSlot(slot));
    // The loaded career id goes into the auto-save's name with each slash escaped, which gives the
    // single file expected at the end.
    EXPECT_TRUE(SaveAuto());
    EXPECT_TRUE(OverwriteSlot(slot, "again"));
    EXPECT_TRUE(DeleteSlot(slot));
    // This description names the outside file as its source, unlike the listed slot. The call
    // succeeds, yet that file keeps its text.
    EXPECT_TRUE(DeleteSlot(*envelope.metadata));
    EXPECT_THAT(FileNames(), ElementsAre("autosave_%2F..%2F..%2F..%2Foutside.dxsave"));
    EXPECT_EQ(*Files::Read(outside), "precious");
}

TEST_F(SaveFiles, OlderAutoSavesAreNamedRecoveredAndCleanedUp) {
    // An empty career id makes these saves look like auto-saves that belong to no known career.
    Career().activeCareerId.clear();
    ASSERT_TRUE(SaveSlot("autosave", "old career"));
    StartCareer("KBO", 2);
    Career().activeCareerId.clear();
    // The second career takes over the same slot, which pushes the first one into the backup. A
    // backup that holds another career is listed as an entry of its own.
    ASSERT_TRUE(SaveSlot("autosave", "new career"));
    ASSERT_TRUE(SaveSlot("autosave_4", "numbered"));
    ASSERT_THAT(ListedNames(),
                ElementsAre("자동 저장 백업 4", "new career", "김감독 - 이전 자동 저장 (복구)"));

    ASSERT_TRUE(LoadSlot(ListSlots()[2]));
    // The recovered career gets an id here, as it was saved without one.
    EXPECT_EQ(Career().activeCareerId, "legacy_autosave");
    ASSERT_TRUE(SaveAuto());
    // The numbered file is gone after the next auto-save, and only the plain pair remains.
    EXPECT_THAT(FileNames(), ElementsAre("autosave.dxsave", "autosave.dxsave.bak"));
}

TEST_F(SaveFiles, AFullDiskIsReportedAndHarmsNothing) {
    SaveTwice();
    // Every write to /dev/full fails for lack of space, so the link makes the temporary file fail
    // as a full disk would, before the real files are replaced.
    std::filesystem::create_symlink("/dev/full", TemporaryPath(path));
    const LogCapture errors(Log::Level::Error);
    EXPECT_FALSE(SaveSlot("slot", "third"));
    EXPECT_THAT(errors.Lines(), ElementsAre(StartsWith("[GameSave] 저장 실패: ")));
    EXPECT_EQ(NameIn(path), "second");
    EXPECT_EQ(NameIn(BackupPath(path)), "first");

    // The notice waits until the player has seen it, with the latest cause, and each failure
    // after it is told again. A save that succeeds first leaves nothing to tell.
    const auto failAgain = [&](const char* name, const char* target = "/dev/full") {
        std::filesystem::create_symlink(target, TemporaryPath(path));
        return SaveSlot("slot", name);
    };
    EXPECT_THAT(PendingSaveFailureNotice(), Optional(HasSubstr("저장 공간이 부족합니다.")));
    EXPECT_FALSE(failAgain("fourth", "/"));
    EXPECT_THAT(PendingSaveFailureNotice(), Optional(HasSubstr("저장 폴더를 확인하세요.")));
    NoteSaveFailureNoticeSeen();
    EXPECT_EQ(PendingSaveFailureNotice(), std::nullopt);
    EXPECT_FALSE(failAgain("fifth"));
    EXPECT_THAT(PendingSaveFailureNotice(), Optional(HasSubstr("저장 공간이 부족합니다.")));
    ASSERT_TRUE(SaveSlot("elsewhere", "sixth"));
    EXPECT_EQ(PendingSaveFailureNotice(), std::nullopt);

    // A failure that the player asked about is told in his own dialog, and not again.
    EXPECT_FALSE(failAgain("seventh"));
    EXPECT_THAT(TakeSaveFailureMessage(), HasSubstr("저장 공간이 부족합니다."));
    EXPECT_EQ(PendingSaveFailureNotice(), std::nullopt);
    EXPECT_EQ(NameIn(path), "second");
}

TEST_F(SaveFiles, AFailedManualSaveToldInItsDialogLeavesALaterAutoSavesFailureToBeTold) {
    // No save has been made yet, and a link cannot be created in a folder that does not exist.
    ASSERT_TRUE(Files::CreateFolders(LocalDirectory()));
    std::filesystem::create_symlink("/dev/full", TemporaryPath(path));
    EXPECT_FALSE(SaveSlot("slot", "manual"));
    EXPECT_THAT(TakeSaveFailureMessage(), HasSubstr("저장 공간이 부족합니다."));

    // The auto-save fails in the copy that writes it, and is told once the frame has taken that.
    GameSaveSettings::SetAutoSaveEnabled(true);
    const Files::Path autoSave = LocalPath(kAutoSlotPrefix + Career().activeCareerId);
    // A different cause from the manual save's, so the message checked below can only come from
    // the auto-save.
    std::filesystem::create_symlink("/", TemporaryPath(autoSave));
    // Makes an auto-save due at the next change of state.
    Career().lastAutoSaveTeamGames = -1;
    NotifyGameStateChanged();
    WritePendingSaves();
    // The outcome of the write must be in before the notice is looked at.
    FinishSaves();
    EXPECT_THAT(PendingSaveFailureNotice(), Optional(HasSubstr("저장 폴더를 확인하세요.")));
    NoteSaveFailureNoticeSeen();
    EXPECT_EQ(PendingSaveFailureNotice(), std::nullopt);
}

TEST_F(SaveFiles, AFailedSaveOfOneCareerIsNotToldInTheNextOneLoaded) {
    SaveTwice();
    std::filesystem::create_symlink("/dev/full", TemporaryPath(path));
    EXPECT_FALSE(SaveSlot("slot", "third"));
    EXPECT_NE(PendingSaveFailureNotice(), std::nullopt);
    ASSERT_TRUE(LoadFile(path));
    EXPECT_EQ(PendingSaveFailureNotice(), std::nullopt);

    // Nor an auto-save that was still being written, and failed, when the next career was loaded.
    GameSaveSettings::SetAutoSaveEnabled(true);
    const Files::Path autoSave = LocalPath("autosave_" + Career().activeCareerId);
    std::filesystem::create_symlink("/dev/full", TemporaryPath(autoSave));
    Career().lastAutoSaveTeamGames = -1;
    NotifyGameStateChanged();
    WritePendingSaves();
    // Loads while the auto-save may still be under way; the next WritePendingSaves gets a chance
    // to collect its failure, which must be dropped.
    ASSERT_TRUE(LoadFile(path));
    WritePendingSaves();
    EXPECT_EQ(PendingSaveFailureNotice(), std::nullopt);
}

TEST_F(SaveFiles, AnUnwritableFolderIsReported) {
    // With a plain file where the root folder belongs, the folder can neither be created nor used.
    ASSERT_TRUE(Files::WriteDurably(GameSaveSettings::RootDirectory(), "a file in the way"));
    EXPECT_THAT(GameSaveSettings::EnsureFolderSelected().Error(),
                StartsWith("선택한 폴더에 저장할 수 없습니다: "));
    EXPECT_FALSE(GameSaveSettings::ChooseAndApplyFolder());
    EXPECT_FALSE(GameSaveSettings::FolderConfigured());
    EXPECT_FALSE(SaveSlot("slot", "first"));

    ASSERT_TRUE(Files::Remove(GameSaveSettings::RootDirectory()));
    EXPECT_TRUE(GameSaveSettings::EnsureFolderSelected());
    EXPECT_TRUE(GameSaveSettings::FolderConfigured());
}

/// Writes in a child process, which is killed as it makes its n-th system call. Tells whether the
/// write had finished before that.
bool WriteUntilKilled(const Files::Path& path, const SaveEnvelope& envelope, int systemCalls) {
    // The child shares no memory with the test after the fork, so only its files and its exit
    // status come back.
    const pid_t child = fork();
    if (child == 0) {
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(2);
        // Stops the child before the write, so the parent counts system calls from the same point
        // each time.
        raise(SIGSTOP);
        // _exit skips the exit handlers and buffered output inherited from the test process.
        // Status 0 means that the write succeeded.
        _exit(WriteAtomic(path, envelope) ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A traced process stops on entering and on leaving each call.
    for (int stop = 0; stop < 2 * systemCalls && WIFSTOPPED(status); ++stop) {
        // The null last argument delivers no signal, so the SIGSTOP that halted the child is not
        // passed on to it.
        ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
        waitpid(child, &status, 0);
    }
    if (!WIFSTOPPED(status)) {
        EXPECT_EQ(status, 0);
        return true;
    }
    kill(child, SIGKILL);
    // Waits until the child is really gone, so it can change no file while the caller reads them.
    waitpid(child, &status, 0);
    return false;
}

TEST_F(SaveFiles, AKillAtAnyStepOfAWriteLeavesAWholeSaveAndAWholeBackup) {
    SaveEnvelope envelope = CaptureEnvelope("slot", "");
    // Cut down to keep the write small, since the loop below repeats it for each further system
    // call.
    KeepFirst(envelope.players, 1);
    KeepFirst(envelope.staff, 1);
    const auto named = [&](const char* name) {
        envelope.metadata->displayName = name;
        return envelope;
    };

    std::set<std::pair<std::string, std::string>> outcomes;
    bool finished = false;
    for (int systemCalls = 0; !finished; ++systemCalls) {
        // Two writes bring back "old" with the backup "older", whatever the last kill left. The
        // exact list after them also shows that no temporary file stays behind.
        ASSERT_TRUE(WriteAtomic(path, named("older")));
        ASSERT_TRUE(WriteAtomic(path, named("old")));
        ASSERT_THAT(FileNames(), ElementsAre("slot.dxsave", "slot.dxsave.bak"));
        finished = WriteUntilKilled(path, named("new"), systemCalls);
        // A damaged file would add its error text here as a further outcome, and the final
        // comparison would fail.
        outcomes.emplace(NameIn(path), NameIn(BackupPath(path)));
    }
    using testing::Pair;
    // Killed early, nothing has changed. Killed after the backup is renewed but before the file is
    // replaced, both read "old". Later, the new save stands with "old" behind it.
    EXPECT_THAT(outcomes,
                UnorderedElementsAre(Pair("old", "older"), Pair("old", "old"), Pair("new", "old")));
}

}  // namespace
}  // namespace GameSaveService
