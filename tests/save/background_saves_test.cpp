#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "save/active_career.h"
#include "save/career_transfer.h"
#include "save/save_files.h"
#include "save/save_list.h"
#include "save/save_paths.h"
#include "save/save_settings.h"
#include "save/saving.h"
#include "season/clock.h"
#include "season/season_state.h"
#include "tests/core/support/sandbox.h"
#include "tests/save/support/career_fixture.h"
#include "tests/season/support/season_fixture.h"

namespace GameSaveService {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

/// The auto-save that falls due after a game is written by a copy of the game, which goes on.
class BackgroundSaves : public testing::Test {
protected:
    BackgroundSaves() {
        StartCareer();
        GameSaveSettings::SetAutoSaveEnabled(true);
        path = LocalPath(kAutoSlotPrefix + Career().activeCareerId);
    }

    /// A day with a game, ended as the game ends each frame.
    static void PlayADay() {
        SkipDays(1);
        AddResult(SeasonSimulationStore::Today(), 1, 2, 3, 0);
        SeasonSimulationStore::Save();
        WritePendingSaves();
    }

    /// The auto-save, as the save list reads it, less its description.
    std::string Saved() const {
        Result<SaveEnvelope> saved = TryReadEnvelopeFile(path);
        if (!saved) return saved.Error();
        saved->metadata.reset();
        return EnvelopeToJson(*saved);
    }

    Files::Path path;
};

TEST_F(BackgroundSaves, HoldTheCareerAsItStoodWhenTheyStarted) {
    PlayADay();
    const std::string whenStarted = CareerText();
    SkipDays(3);
    SeasonSimulationStore::State().playedKeys.push_back("a later game");
    FinishSaves();
    EXPECT_TRUE(Saved() == whenStarted);
}

// A pipe in place of the file being written holds the copy until the test reads it, and then
// fails the write, for a pipe cannot be flushed to a disk.
TEST_F(BackgroundSaves, AChangeDuringAWriteIsSavedAfterItAndAFailedWriteIsTriedAgain) {
    ASSERT_TRUE(Files::CreateFolders(LocalDirectory()));
    ASSERT_EQ(mkfifo(TemporaryPath(path).c_str(), 0600), 0);
    PlayADay();
    ASSERT_TRUE(IsWritingInBackground());
    PlayADay();
    EXPECT_TRUE(IsWritingInBackground()) << "a second copy while the first one writes";
    const std::string afterTheSecondDay = CareerText();

    const int pipe = open(TemporaryPath(path).c_str(), O_RDONLY);
    ASSERT_GE(pipe, 0);
    char piece[4096];
    while (read(pipe, piece, sizeof piece) > 0) {
    }
    close(pipe);
    const LogCapture errors(Log::Level::Error);
    FinishSaves();
    EXPECT_THAT(errors.Lines(), ElementsAre(StartsWith("[GameSave] 저장 실패: ")));
    EXPECT_FALSE(Files::IsFile(path));

    WritePendingSaves();
    FinishSaves();
    EXPECT_TRUE(Saved() == afterTheSecondDay);
    EXPECT_THAT(ListSlots(), testing::SizeIs(1));
}

}  // namespace
}  // namespace GameSaveService
