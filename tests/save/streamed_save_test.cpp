/*
 * Checks that the piecewise ways of writing, reading and skimming a save agree with the plain ones
 * that hold the whole text in memory. Each test makes its input, sends it down both paths and
 * compares texts or errors exactly. The careers are padded with quotes, backslashes, control
 * characters and Korean text, because those can be split where one piece ends and the next begins.
 */
#include <gtest/gtest.h>

#include "core/files.h"
#include "core/json.h"
#include "save/career_transfer.h"
#include "save/save_files.h"
#include "season/season_state.h"
#include "tests/save/support/career_fixture.h"

namespace GameSaveService {
namespace {

TEST(StreamedSaveTest, FileIsTheTextOfTheCapturedCareer) {
    StartCareer();
    // Enough for many pieces, with every kind of escape on some seam.
    for (int i = 0; i < 3000; ++i) {
        // The quotes run from 0 to 599 and start over, five rounds with 898,500 in all, so the
        // places where escapes fall keep shifting.
        SeasonSimulationStore::State().playedKeys.push_back(std::string(i % 600, '"') +
                                                            "야구\\\n\x01\xFF");
    }
    const SaveEnvelope captured = CaptureEnvelope("slot", "A");
    SaveEnvelope live = LiveEnvelope("slot", "A");
    // Both envelopes need the same description, since two made separately need not be equal.
    live.metadata = captured.metadata;
    const Files::Path path = Files::DataFolder() / "streamed";
    ASSERT_TRUE(WriteAtomic(path, live));

    // Compared inside EXPECT_TRUE, which does not print both huge texts when they differ.
    EXPECT_TRUE(*Files::Read(path) == EnvelopeToJson(captured));
    const Result<SaveEnvelope> read = TryReadEnvelopeFile(path);
    ASSERT_TRUE(read) << read.Error();
    EXPECT_TRUE(read->seasonJson.text == Json::Write(SeasonSimulationStore::State()));
}

TEST(StreamedSaveTest, ALoadReadsTheFileInPiecesThatEndAnywhere) {
    StartCareer();
    SeasonSimulationStore::State().playedKeys.assign(500, "\"야구\"\\\n\x01");
    const SaveEnvelope captured = CaptureEnvelope("slot", "A");
    const std::string& season = captured.seasonJson.text;
    const std::string text = EnvelopeToJson(captured);

    // Pieces of 5 bytes cut through escapes and through the three-byte Korean letters; 65,537 is
    // one more than 64 KiB.
    for (const std::size_t size : {5, 65'537}) {
        Result<LoadedEnvelope> loaded = LoadEnvelope([&](const auto& sink) {
            for (std::size_t start = 0; start < text.size(); start += size) {
                sink(std::string_view(text).substr(start, size));
            }
        });
        ASSERT_TRUE(loaded) << loaded.Error();
        EXPECT_TRUE(Json::Write(loaded->season) == season) << size;
        // The season comes back parsed, beside the envelope, so its text is put back before the
        // whole is compared.
        loaded->envelope.seasonJson.text = season;
        EXPECT_TRUE(EnvelopeToJson(loaded->envelope) == text) << size;
    }
}

// Only agreement is asked for: the same error, or the same answer on whether the root is an
// object. "[]" and "1" are valid JSON but no objects.
TEST(StreamedSaveTest, SkimmingRefusesWhatParsingRefuses) {
    for (const char* text :
         {"", " ", "{", "{} x", "{\"a\":\"\xFF\"}", "\xEF\xBB\xBF {} \n", "[]", "1"}) {
        const Result<Json::Value> parsed = Json::Parse(text);
        const Result<bool> skimmed = Json::HoldsObject(text);
        EXPECT_EQ(skimmed.Error(), parsed.Error()) << text;
        EXPECT_EQ(skimmed && *skimmed, parsed && parsed->is_object()) << text;
    }
}

}  // namespace
}  // namespace GameSaveService
