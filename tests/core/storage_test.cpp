/*
 * Tests what reaches the disk and what comes back: the settings store, the file writers beneath it
 * and the lookup of packaged resources. The settings tests change values in memory, call Flush to
 * save them and Reload to forget what was not saved. The file tests link a path to /dev/full, a
 * Linux device that refuses data with a "No space" error, to make a write fail on demand. All of
 * them work in the data folder that the sandbox provides.
 */
#include <gmock/gmock.h>

#include "core/files.h"
#include "core/resources.h"
#include "core/stored_settings.h"
#include "tests/core/support/sandbox.h"

namespace {

TEST(StoredSettings, SurviveARestartOnlyOnceFlushed) {
    StoredSettings::SetText("name", "김감독");
    StoredSettings::SetInt("language", 1);
    ASSERT_TRUE(StoredSettings::Flush());
    StoredSettings::SetInt("language", 2);

    StoredSettings::Reload();
    EXPECT_EQ(StoredSettings::GetText("name"), "김감독");
    EXPECT_EQ(StoredSettings::GetInt("language"), 1);
    // Asking for a number where a text is stored gives the fallback, not an error.
    EXPECT_EQ(StoredSettings::GetInt("name", -1), -1);
}

TEST(StoredSettings, AreWrittenOnlyWhenTheFileWouldChange) {
    const Files::Path file = Files::DataFolder() / "settings.json";
    StoredSettings::SetInt("language", 1);
    ASSERT_TRUE(StoredSettings::Flush());
    // A stand-in written behind the store's back shows whether the next flush writes.
    ASSERT_TRUE(Files::WriteDurably(file, R"({"language":1,"marker":true})"));
    // Setting the value that is already stored must not cause a write, so the marker survives this
    // flush.
    StoredSettings::SetInt("language", 1);
    ASSERT_TRUE(StoredSettings::Flush());
    EXPECT_THAT(*Files::Read(file), testing::HasSubstr("marker"));

    // A real change rewrites the whole file from memory, where the marker was never known.
    StoredSettings::SetInt("language", 2);
    ASSERT_TRUE(StoredSettings::Flush());
    EXPECT_THAT(*Files::Read(file), testing::Not(testing::HasSubstr("marker")));

    // No setting changes here, yet the flush must write because the file is gone. Comparing values
    // alone would miss that.
    ASSERT_TRUE(Files::Remove(file));
    ASSERT_TRUE(StoredSettings::Flush());
    StoredSettings::Reload();
    EXPECT_EQ(StoredSettings::GetInt("language"), 2);
}

TEST(StoredSettings, ADamagedFileGivesDefaultsAndAWarning) {
    ASSERT_TRUE(Files::WriteDurably(Files::DataFolder() / "settings.json", R"({"language":1)"));
    // The capture has to exist before the first read, because the file is parsed then and the
    // warning is logged at that moment.
    const LogCapture warnings(Log::Level::Warning);
    EXPECT_EQ(StoredSettings::GetInt("language", 7), 7);
    EXPECT_EQ(warnings.Lines().size(), 1u);
}

TEST(StoredSettings, NoDamageToTheFileReachesBeyondItsValues) {
    // These inputs include nesting deep enough to exhaust a recursive parser's stack, bytes that
    // are not UTF-8, an integer one past the 64-bit range, a number too large for a double, values
    // of the wrong type and a repeated key. None may yield a language, so the fallback 7 is
    // expected throughout.
    const std::string files[] = {std::string(100'000, '['),
                                 "{\"language\":\"\xFF\xFE\"}",
                                 "{\"\xC0\xAF\":1}",
                                 R"({"language":9223372036854775808})",
                                 R"({"language":1e400})",
                                 R"({"language":2.5,"name":7})",
                                 R"({"language":1,"language":"x"})",
                                 "{\"name\":\"" + std::string(300'000, 'x') + "\"}",
                                 std::string("{\"name\":\"a\0b\"}", 13),
                                 "\xEF\xBB\xBF[]",
                                 ""};
    for (const std::string& file : files) {
        SCOPED_TRACE(file.substr(0, 40));
        ASSERT_TRUE(Files::WriteDurably(Files::DataFolder() / "settings.json", file));
        StoredSettings::Reload();
        EXPECT_EQ(StoredSettings::GetInt("language", 7), 7);
        // Either the long text or a default is acceptable here; the limit only rules out something
        // longer.
        EXPECT_LE(StoredSettings::GetText("name").size(), 300'000u);
        // A damaged file must not block later saving.
        StoredSettings::SetText("name", "김감독");
        EXPECT_TRUE(StoredSettings::Flush());
    }
    ASSERT_TRUE(Files::Remove(Files::DataFolder() / "settings.json"));
    // A folder in the file's place makes the read itself fail, which has to end in defaults as
    // well. The file is removed first because a folder cannot be created over it.
    std::filesystem::create_directory(Files::DataFolder() / "settings.json");
    StoredSettings::Reload();
    EXPECT_EQ(StoredSettings::GetInt("language", 7), 7);
}

TEST(Files, AFailedAtomicWriteKeepsTheOldBytes) {
    const Files::Path file = Files::DataFolder() / "file";
    ASSERT_TRUE(Files::WriteAtomically(file, "old"));
    // The new bytes go to the name plus .tmp first, so the link makes that step fail before the
    // real file is touched.
    std::filesystem::create_symlink("/dev/full", Files::DataFolder() / "file.tmp");
    EXPECT_THAT(Files::WriteAtomically(file, "new").Error(), testing::HasSubstr("No space"));
    EXPECT_EQ(*Files::Read(file), "old");
}

TEST(Files, ALongStreamedWriteKeepsEveryPieceInOrder) {
    // Long enough that the disk is started on it part way.
    std::string expected;
    const Files::Path file = Files::DataFolder() / "long";
    ASSERT_TRUE(Files::WriteDurably(file, [&](const TextSink& sink) {
        for (int piece = 0; expected.size() < (20u << 20); ++piece) {
            // Sizes of 65,537 to 65,539 bytes do not line up with a 64 KiB buffer, and the
            // changing letter exposes lost or swapped pieces. It takes 320 of them to pass 20 MiB.
            const std::string bytes(65'537 + piece % 3, static_cast<char>('a' + piece % 26));
            expected += bytes;
            sink(bytes);
        }
    }));
    // Compared as a bool so that a failure does not print 20 MiB of text.
    EXPECT_TRUE(*Files::Read(file) == expected);
}

TEST(Files, AStreamedWriteThatFailsSaysSoAndTakesTheRest) {
    // Far more than the writer holds at once, so that the source goes on after the failure.
    const Files::Path file = Files::DataFolder() / "full";
    std::filesystem::create_symlink("/dev/full", file);
    std::size_t handed = 0;
    const Result<> written = Files::WriteDurably(file, [&](const TextSink& sink) {
        // The count grows after sink returns, so reaching the full 24 MiB, 384 pieces, proves that
        // sink neither threw nor cut the source short. The error is reported once, in the result.
        for (; handed < (24u << 20); handed += 65'536) sink(std::string(65'536, 'x'));
    });
    EXPECT_THAT(written.Error(), testing::HasSubstr("No space"));
    EXPECT_EQ(handed, 24u << 20);
}

TEST(Resources, APathCannotLeaveThePackage) {
    const Files::Path package = Files::DataFolder() / "package";
    ASSERT_TRUE(Files::CreateFolders(package));
    ASSERT_TRUE(Files::WriteDurably(package / "inside", "in"));
    ASSERT_TRUE(Files::WriteDurably(Files::DataFolder() / "outside", "out"));
    Resources::UseOverlay(package);
    EXPECT_EQ(Resources::Read("inside"), "in");
    // The file outside does exist, so an empty result means the path was refused. The full path is
    // tried too, because joining an absolute path to a folder with std::filesystem drops the
    // folder.
    EXPECT_FALSE(Resources::Read("../outside"));
    EXPECT_FALSE(Resources::Read((Files::DataFolder() / "outside").string()));
}

}  // namespace
