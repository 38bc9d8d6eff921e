/*
 * Checks how described structs are written as JSON and read back, by exact text, by round trips
 * and with bad input. BOOST_DESCRIBE_STRUCT lists the fields of each struct, which gives both
 * directions their names and order. Reading is tried on whole texts and on pieces, where a reader
 * takes any number of writes, then a finish, then a check that the values fitted. The structs
 * define no equality, so round trips are compared by writing the result again.
 */
#include "core/json.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <random>

#include "core/text.h"

namespace {

// Goes into the text as its number, Left as 1, so reordering the values would change the meaning
// of text already written.
enum class Hand { Right, Left };

struct Pitch {
    // Not empty, so that a default left in place can be told from an empty string that was read.
    std::string name = "직구";
    float speed = 0.0f;
};
BOOST_DESCRIBE_STRUCT(Pitch, (), (name, speed))

struct Pitcher {
    int id = 7;
    std::int64_t ticks = 0;
    bool retired = false;
    Hand hand = Hand::Right;
    std::optional<std::string> nickname;
    RefList<Pitch> pitches;
};
BOOST_DESCRIBE_STRUCT(Pitcher, (), (id, ticks, retired, hand, nickname, pitches))

TEST(Json, WritesCompactlyInDeclaredOrderAndReadsItBack) {
    // The ticks lie far above 2^53, about 9.0e15, so the final 1 would be lost if the number
    // passed through a double on its way.
    const Pitcher pitcher{.ticks = 639'100'000'000'000'001,
                          .hand = Hand::Left,
                          .pitches = {MakeRef(Pitch{"커브\n\"12-6\"", 0.1f}),
                                      MakeRef(Pitch{"[", 150.0f}), MakeRef(Pitch{"", 1e-20f})}};
    const std::string text = Json::Write(pitcher);
    // Floats take the short form that reads back to the same value, 0.1 and not 0.100000001, and
    // whole ones keep a decimal point, as in 150.0.
    EXPECT_EQ(text,
              R"({"id":7,"ticks":639100000000000001,"retired":false,"hand":1,"nickname":null,)"
              R"("pitches":[{"name":"커브\n\"12-6\"","speed":0.1},{"name":"[","speed":150.0},)"
              R"({"name":"","speed":1.0e-20}]})");
    EXPECT_EQ(Json::Write(*Json::Read<Pitcher>(text)), text);
}

TEST(Json, KeepsDefaultsAndSkipsWhatItDoesNotKnow) {
    // The null adds no element to the list, the 3 is accepted for a float without a decimal point,
    // and the unknown x is passed over together with its array.
    const auto pitcher = Json::Read<Pitcher>(R"({"pitches":[null,{"speed":3}],"x":[1],"hand":1})");
    ASSERT_TRUE(pitcher) << pitcher.Error();
    EXPECT_EQ(pitcher->id, 7);
    EXPECT_EQ(pitcher->hand, Hand::Left);
    ASSERT_EQ(pitcher->pitches.size(), 1u);
    EXPECT_EQ(pitcher->pitches[0]->name, "직구");
}

// The names include lengths of 8 and 9 and of 16 and 17 letters, either side of whole eight-byte
// words, where a comparison by words could miss the last letter.
struct Batter {
    int h = 0;
    int ab = 0;
    int rbi = 0;
    int walks = 0;
    int triples = 0;
    int homeRuns = 0;
    int sacrifice = 0;
    int intentionalWalks = 0;
    int sacrificeFlyCount = 0;
};
BOOST_DESCRIBE_STRUCT(Batter, (),
                      (h, ab, rbi, walks, triples, homeRuns, sacrifice, intentionalWalks,
                       sacrificeFlyCount))

TEST(Json, TakesAKeyOnlyForTheFieldOfExactlyThatName) {
    // Names of 1 to 17 letters, each followed by keys a letter off at their start, middle or end,
    // or a letter longer, that would overwrite it.
    const auto batter = Json::Read<Batter>(
        R"({"h":1,"H":9,"hh":9,"ab":2,"aB":9,"Ab":9,"rbi":3,"rBi":9,"rbI":9,"walks":4,"waLks":9,)"
        R"("walkS":9,"triples":5,"Triples":9,"homeRuns":6,"homeRunS":9,"sacrifice":7,)"
        R"("sacrificE":9,"intentionalWalks":8,"intentionAlWalks":9,"sacrificeFlyCount":10,)"
        R"("sacrificeFly_ount":9,"sacrificeFlyCounT":9,"sacrificeFlyCounts":9})");
    ASSERT_TRUE(batter) << batter.Error();
    // Each wrong key carries a 9 and comes after the right one, and no field expects 9, so a
    // single false match would show here.
    EXPECT_EQ(Json::Write(*batter),
              R"({"h":1,"ab":2,"rbi":3,"walks":4,"triples":5,"homeRuns":6,"sacrifice":7,)"
              R"("intentionalWalks":8,"sacrificeFlyCount":10})");
}

TEST(Json, RefusesBadDocumentsWithAReason) {
    // 4000000000 is past the int limit of 2147483647 and 1e300 past the float limit of about
    // 3.4e38; both must be refused, not wrapped or made infinite. The 100,000 open brackets must
    // end in an error and not in an exhausted stack.
    const std::string documents[] = {"",
                                     "{",
                                     "null",
                                     "[]",
                                     R"({"id":"7"})",
                                     R"({"id":1.5})",
                                     R"({"id":4000000000})",
                                     R"({"ticks":1e30})",
                                     R"({"pitches":[{"speed":1e300}]})",
                                     "{\"nickname\":\"\xFF\"}",
                                     std::string(100'000, '[')};
    for (const std::string& text : documents) {
        EXPECT_NE(Json::Read<Pitcher>(text).Error(), "") << text.substr(0, 40);
    }
    // The path names the fields on the way down but not the position in the list.
    EXPECT_EQ(Json::Read<Pitcher>(R"({"pitches":[{"name":1}]})").Error(),
              "wrong type at pitches.name");
}

struct Letter {
    std::string to;
    // Written from its text; when read with a sink set, the content goes to the sink and the text
    // stays empty.
    LongText body;
};
BOOST_DESCRIBE_STRUCT(Letter, (), (to, body))

/// Reads the text in pieces of the given size.
template <typename Record>
Result<> ReadInPieces(std::string_view text, std::size_t size, Record& record) {
    Json::RecordReader reader(record);
    for (std::size_t start = 0; start < text.size(); start += size) {
        // substr shortens the last piece by itself. An empty text causes no write at all, which
        // leaves the verdict to Finish.
        reader.Write(text.substr(start, size));
    }
    Result<> read = reader.Finish();
    return read ? reader.Fitted() : read;
}

TEST(Json, ReadsTheSameFromPiecesThatEndAnywhere) {
    // Starts with a byte order mark of three bytes, which must be skipped even when a piece ends
    // inside it. The comparison below cuts it off with substr(3).
    const std::string text = "\xEF\xBB\xBF " +
                             Json::Write(Pitcher{.ticks = -12345678901234,
                                                 .nickname = "\"에이스\"\\\n",
                                                 .pitches = {MakeRef(Pitch{"슬라이더", 1.25f})}}) +
                             " \n";
    for (const std::size_t size : {1, 2, 3, 5, 64}) {
        Pitcher pitcher;
        ASSERT_TRUE(ReadInPieces(text, size, pitcher)) << size;
        EXPECT_EQ(" " + Json::Write(pitcher) + " \n", text.substr(3)) << size;
    }
    // Text after the end, a second document, a character cut short and blanks alone must each
    // fail, even when they arrive byte by byte.
    for (const char* bad : {"{} x", "{\"id\":1}{}", "{\"nickname\":\"\xEA\xB0\"}", " "}) {
        Pitcher pitcher;
        EXPECT_FALSE(ReadInPieces(bad, 1, pitcher)) << bad;
    }
}

TEST(Json, ReadsALongRunOfHangulFromPiecesThatSplitItsCharacters) {
    std::string hangul;
    for (int syllable = 0; syllable < 5'000; ++syllable) hangul += "가";
    // A piece that ends inside a character, then more of them than the parser's buffer holds.
    for (const std::size_t lead : {0, 1, 2}) {
        // Each syllable takes three bytes and the opening key seven. With no lead, a piece of 6000
        // holds 5993 bytes of Hangul, which is 1997 characters and two bytes of the next. Leads of
        // 1 and 2 leave one byte and none, so each way of splitting is met.
        const std::string text = Json::Write(Letter{std::string(lead, 'x') + hangul});
        for (const std::size_t size : {6000, 8191}) {
            Letter letter;
            ASSERT_TRUE(ReadInPieces(text, size, letter)) << lead << " " << size;
            EXPECT_EQ(Json::Write(letter), text);
        }
    }
    Letter letter;
    // 5000 bytes are 1666 characters and two bytes of another; \xEA then starts a new character
    // where the third byte is due.
    EXPECT_FALSE(ReadInPieces("{\"to\":\"" + hangul.substr(0, 5000) + "\xEA\"}", 5000, letter));
}

TEST(Json, HandsALongTextToItsSinkAndChecksTheRestFirstForSyntax) {
    Letter letter;
    std::string received;
    letter.body.sink = [&](std::string_view piece) { received += piece; };
    const std::string body(100'000, 'x');
    ASSERT_TRUE(
        ReadInPieces(Json::Write(Letter{"팬", {"{\"야구\":\"" + body + "\"}"}}), 4096, letter));
    // The body is JSON itself, so its quotes travel escaped. The sink has to get them back plain,
    // with no trace of where the pieces met.
    EXPECT_EQ(received, "{\"야구\":\"" + body + "\"}");
    EXPECT_EQ(letter.body.text, "");
    EXPECT_EQ(letter.to, "팬");

    // A syntax fault later in the text outweighs a value of the wrong type before it.
    EXPECT_EQ(Json::Read<Pitcher>(R"({"id":"7","pitches":[})").Error(), "syntax error");
    // The id inside the unknown x is of the wrong type too, but it is skipped, so the error names
    // the outer one.
    EXPECT_EQ(Json::Read<Pitcher>(R"({"x":{"id":[]},"id":[]})").Error(), "wrong type at id");
}

struct Inning {
    std::vector<std::vector<int>> pitches;
    std::vector<std::string> batters;
    std::vector<int> runs;
};
BOOST_DESCRIBE_STRUCT(Inning, (), (pitches, batters, runs))

/// A play that may have led to others.
struct Play {
    int id = 0;
    std::vector<Play> then;
};
BOOST_DESCRIBE_STRUCT(Play, (), (id, then))

struct Game {
    std::vector<Inning> innings;
    std::vector<int> runs;
    std::optional<Inning> extra;
    std::vector<Play> plays;
};
BOOST_DESCRIBE_STRUCT(Game, (), (innings, runs, extra, plays))

TEST(Json, ReadsEachListIntoItsOwnWhateverItHoldsAndWherever) {
    // Lists of one type beside each other and inside each other, of other types between them,
    // empty and long.
    Game game{.innings = {{.pitches = {{1, 2}, {}, {3}}, .batters = {"가", "나"}, .runs = {1}},
                          {},
                          {.pitches = {{}}, .batters = {std::string(40, 'x')}, .runs = {}}},
              .runs = std::vector<int>(5000, 7),
              .extra = Inning{.pitches = {{9}}, .runs = {2, 3}},
              .plays = {{1, {{2, {{3}, {4}}}, {5}}}, {6}}};
    // The first three of the 5000 sevens become 0, 1 and 2, so that a lost or reordered start
    // would show in the text.
    for (int inning = 0; inning < 3; ++inning) game.runs[inning] = inning;
    const std::string text = Json::Write(game);
    // The second round would show anything left behind by the first.
    for (int round = 0; round < 2; ++round) {
        const Result<Game> read = Json::Read<Game>(text);
        ASSERT_TRUE(read) << read.Error();
        EXPECT_EQ(Json::Write(*read), text);
        // Two batters in a capacity of two: the list gets its exact size and no room to spare.
        EXPECT_EQ(read->innings[0].batters.capacity(), 2u);
    }
}

/// Notes each record that it is handed, by its id.
struct NoteSettled {
    // Static, so that the test can read it without holding the reader's policy. Nothing clears it,
    // so a second use in the same run would find these ids still there.
    static inline std::vector<int> settled;

    template <typename Record>
    static void Settle(Record& record) {
        settled.push_back(record.id);
    }
};

struct Score {
    int id = 0;
};
BOOST_DESCRIBE_STRUCT(Score, (), (id))

struct Box {
    int id = 0;
    Score total;
    std::vector<Score> lines;
    std::optional<Score> best;
    Ref<Score> last;
};
BOOST_DESCRIBE_STRUCT(Box, (), (id, total, lines, best, last))

TEST(Json, HandsItsPolicyEachRecordThatStandsOnItsOwnOnceItIsRead) {
    Box box;
    Json::RecordReader reader(box, NoteSettled{});
    // The ids follow the order of the text, so the expected 3, 4, 5, 6, 1 shows a holder settled
    // after what it holds, and 2 not settled separately.
    reader.Write(R"({"id":1,"total":{"id":2},"lines":[{"id":3},{"id":4}],"best":{"id":5},)"
                 R"("last":{"id":6}})");
    ASSERT_TRUE(reader.Finish());
    // The record held whole is settled with the one that holds it.
    EXPECT_THAT(NoteSettled::settled, testing::ElementsAre(3, 4, 5, 6, 1));
}

TEST(Json, NeverWritesWhatItCannotRead) {
    // The name holds two bytes of a three-byte character and then a control character, and the
    // speed is not a number, for which JSON has no notation.
    const auto pitch = Json::Read<Pitch>(Json::Write(Pitch{"가\xEA\xB0\x01", std::nanf("")}));
    ASSERT_TRUE(pitch) << pitch.Error();
    EXPECT_EQ(pitch->name, "가\uFFFD\x01");
    EXPECT_EQ(pitch->speed, 0.0f);
}

/// Escapes one character at a time, the plain way.
std::string EscapedSlowly(std::string_view text) {
    std::string out;
    // The loop has no step of its own: NextCharacter moves the offset past what it read.
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t character = NextCharacter(text, offset);
        // Only the backslash is added here; the quote or backslash itself follows from the last
        // branch below.
        if (character == '"' || character == '\\') out += '\\';
        if (character == '\n') {
            out += "\\n";
        } else if (character == '\r') {
            out += "\\r";
        } else if (character == '\t') {
            out += "\\t";
        } else if (character < ' ') {
            out += fmt::format("\\u{:04x}", static_cast<unsigned>(character));
        } else {
            AppendCharacter(out, character);
        }
    }
    return out;
}

TEST(Json, EscapesLongMixedTextAsOneCharacterAtATimeWould) {
    // Runs of every length, so that each kind of character falls on every seam.
    const std::vector<std::string> pieces = {"a",
                                             "plain text",
                                             "\"",
                                             "\\",
                                             "\n",
                                             "\t",
                                             "\x01",
                                             "\x1F",
                                             "\x7F",
                                             "야구",
                                             "하늘",
                                             "\xE0\xA0\x80",
                                             "\xED\x9F\xBF",
                                             "\xEE\x80\x80",
                                             "\xC3\xA9",
                                             "\xF0\x9F\x98\x80",
                                             "\xEF\xBF\xBD",
                                             "\x80",
                                             "\xC0\xAF",
                                             "\xC2",
                                             "\xE0\x9F\xBF",
                                             "\xED\xA0\x80",
                                             "\xEA\xB0",
                                             "\xF4\x90\x80\x80",
                                             "\xF0\x9F\x98",
                                             "\xFF",
                                             "\xF8"};
    // A fixed seed gives the same texts on each run, so a failing round can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 40; ++round) {
        std::string text;
        while (text.size() < 9000) {
            const std::string& piece = pieces[random() % pieces.size()];
            // Counts down through 0, so a piece is added 1 to 20 times and never left out.
            for (int copies = static_cast<int>(random() % 20); copies >= 0; --copies) text += piece;
        }
        const std::string written = Json::Write(Pitch{text, 0.0f});
        EXPECT_TRUE(written == "{\"name\":\"" + EscapedSlowly(text) + "\",\"speed\":0.0}") << round;
        std::string inString;
        // This form is meant to stand inside another JSON string, so it must equal the written
        // text escaped once more. A quote in the name arrives as three backslashes and a quote.
        Json::WriteEscaped(Pitch{text, 0.0f}, [&](std::string_view piece) { inString += piece; });
        EXPECT_TRUE(inString == EscapedSlowly(written)) << "escaped twice over in round " << round;
        const auto read = Json::Read<Pitch>(written);
        ASSERT_TRUE(read) << read.Error();
        // Compared with the written text and not with the input, whose broken bytes were replaced
        // on the way out and do not come back.
        EXPECT_EQ(Json::Write(*read), written);
    }
}

}  // namespace
