/*
 * Fixes the exact results of the small value helpers: numbers, text, hashes, dates, lists, maps,
 * random rolls and colors. Most expectations sit on an edge, such as a tie, an overflow, an empty
 * input or a malformed text, where a plausible rewrite would give a different answer. The tests
 * are independent of one another, and the random test seeds its own source before it rolls.
 */
#include <gmock/gmock.h>

#include "core/color.h"
#include "core/date_time.h"
#include "core/hash.h"
#include "core/lists.h"
#include "core/number_text.h"
#include "core/numbers.h"
#include "core/ordered_map.h"
#include "core/random.h"
#include "core/text.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(Numbers, RoundHalvesToEvenAndNeverOverflow) {
    // Ties go to the even neighbour, so 1.5 and 2.5 both give 2. Values beyond the int range stop
    // at its ends and NaN becomes 0.
    EXPECT_THAT(Map(std::array{0.5f, 1.5f, 2.5f, -2.5f, 1e20f, -1e20f, std::nanf("")},
                    [](float value) { return RoundToInt(value); }),
                ElementsAre(0, 2, 2, -2, INT32_MAX, INT32_MIN, 0));
}

TEST(Numbers, FollowTheirPattern) {
    // Unlike RoundToInt, ties move away from zero: -1.25 gives -1.3. Rounding works on the decimal
    // digits, since 2.675f is stored slightly below 2.675 and must still give 2.68. A negative
    // value that rounds to zero loses its sign, and # drops trailing zeros along with a bare
    // point.
    const std::tuple<float, const char*, const char*> cases[] = {{7.0f / 10.0f, ".000", ".700"},
                                                                 {1.0f, ".000", "1.000"},
                                                                 {1.0f / 3.0f, "0.000", "0.333"},
                                                                 {2.675f, "0.00", "2.68"},
                                                                 {9.999f, "0.00", "10.00"},
                                                                 {0.05f, "0.0", "0.1"},
                                                                 {-0.004f, "0.0", "0.0"},
                                                                 {-1.25f, "0.0", "-1.3"},
                                                                 {1.5f, "0.##", "1.5"},
                                                                 {100.0f, "0.##", "100"},
                                                                 {7.0f, "000", "007"},
                                                                 {-1234567.0f, "N0", "-1,234,567"},
                                                                 {0.0f, "N0", "0"},
                                                                 {999.5f, "N0", "1,000"}};
    for (const auto& [value, pattern, text] : cases) EXPECT_EQ(FormatNumber(value, pattern), text);
    // An int must not pass through float, which would turn this value into 2,147,483,648.
    EXPECT_EQ(FormatNumber(2'147'483'647, "N0"), "2,147,483,647");
}

TEST(Numbers, ParseOnlyAsAWhole) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseInt("-3"), -3);
    // Outer spaces and a single sign are accepted, but nothing is cut off or clamped: 2147483648
    // is one too large and fails.
    for (const char* text : {"", "+", "+-1", "1.0", "1 2", "2147483648"})
        EXPECT_FALSE(ParseInt(text));
}

TEST(Text, CountsCharactersNotBytes) {
    EXPECT_EQ(TextLength("김a😀"), 3);
    EXPECT_EQ(FirstCharacters("김민수", 1), "김");
    EXPECT_EQ(LastCharacters("김민수", 5), "김민수");
    // U+3000, the wide space of East Asian text, counts as white space too.
    EXPECT_EQ(Trim("\u3000 서울 울브스\n"), "서울 울브스");
    EXPECT_EQ(Trim("  "), "");
    // The first three bytes encode a surrogate, which UTF-8 forbids, and the last two are a
    // syllable cut short. Each group becomes one replacement character, not one per byte.
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80!\xEA\xB0"), U"\uFFFD!\uFFFD");
}

TEST(Hash, RunsOverUtf16UnitsAndWraps) {
    // The hash starts at 23 and does hash * 31 + unit, so 가 gives 713 + 44032 = 44745. The emoji
    // is a surrogate pair and takes two steps.
    EXPECT_EQ(StableHash("가"), 23 * 31 + 0xAC00);
    EXPECT_EQ(StableHash("😀"), (23 * 31 + 0xD83D) * 31 + 0xDE00);
    // 2147483647 * 2 + 3 is 4294967297, which wraps to 1 in 32 bits.
    EXPECT_EQ(MixHash(INT32_MAX, 2, 3), 1);
    // INT32_MIN has no positive int counterpart, yet the index must stay within 0 to 9: 2147483648
    // % 10 is 8.
    EXPECT_EQ(HashIndex(INT32_MIN, 10), 8);
}

TEST(DateTime, KnowsTheCalendar) {
    const DateTime openingDay(2026, 3, 27, 18, 5);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(openingDay.DayOfWeek(), Weekday::Friday);
    // Quoted parts of a pattern are copied as they are, so 'd' prints the letter and not the day.
    EXPECT_EQ(openingDay.Format("yyyy년 M월 d일 HH:mm M'/'d 'd' ss.fff"),
              "2026년 3월 27일 18:05 3/27 d 00.000");
    // The day is clamped to the length of the new month, here a leap February.
    EXPECT_EQ(DateTime(2028, 1, 31).AddMonths(1).Key(), "20280229");
    // Counts calendar dates, not elapsed time: from 18:05 to midnight fewer than 365 full days
    // pass.
    EXPECT_EQ(DaysBetween(openingDay, DateTime(2027, 3, 27)), 365);
    // Sums beyond the calendar stop at its last or first day.
    EXPECT_EQ(openingDay.AddDays(INT32_MAX).Key(), "99991231");
    EXPECT_EQ(openingDay.AddDays(INT32_MIN).Key(), "00010101");
    EXPECT_EQ(DateTime::Parse("2026-03-27 18:05", "yyyy-MM-dd HH:mm"), openingDay);
    for (const char* key : {"", "20260230", "2026032", "202603271", "2026-3-7", "00000101"}) {
        EXPECT_FALSE(DateTime::ParseKey(key)) << key;
        EXPECT_FALSE(DateTime::Parse(key, "yyyyMMdd")) << key;
    }
}

TEST(Lists, TheFirstOfEqualsWins) {
    const std::vector<std::string> words = {"bb", "a", "cc", "d"};
    const auto length = [](const std::string& word) { return word.size(); };
    EXPECT_THAT(SortedByDescending(words, length), ElementsAre("bb", "cc", "a", "d"));
    // Length ascends while words of equal length descend, so d comes before a.
    EXPECT_THAT(
        SortedBy(words, [](auto word) { return std::tuple(word.size(), Descending(word)); }),
        ElementsAre("d", "a", "cc", "bb"));
    EXPECT_EQ(MaxBy(words, length), "bb");
    EXPECT_EQ(MinBy(words, length), "a");

    // The sorts for long lists give the same order, or the first of it.
    EXPECT_EQ(SortedByInLine(words, length), SortedBy(words, length));
    // The counts run past the four words, where the result is simply the whole list.
    for (int count = 0; count <= 5; ++count) {
        EXPECT_EQ(FirstSortedBy(words, length, count), Take(SortedBy(words, length), count));
    }
}

TEST(Lists, MeanIsInFloatAndZeroForNoItems) {
    // Dividing as ints would give 1.
    EXPECT_FLOAT_EQ(Mean(std::vector<int>{1, 2}), 1.5f);
    const auto length = [](const std::string& word) { return Count(word); };
    EXPECT_FLOAT_EQ(Mean(std::vector<std::string>{"a", "bcd"}, length), 2.0f);
    EXPECT_EQ(Mean(std::vector<float>{}), 0.0f);
}

TEST(OrderedMap, KeepsInsertionOrderAcrossRemoval) {
    OrderedMap<int, int> map;
    for (const int key : {9, 2, 5}) map[key] = key * 10;
    map.erase(9);
    map[5] += 1;
    // An erased key that returns goes to the end and does not regain its old place.
    map[9] = 0;
    EXPECT_THAT(std::vector(map.begin(), map.end()),
                ElementsAre(Pair(2, 20), Pair(5, 51), Pair(9, 0)));
}

TEST(Random, RepeatsForASeedWhateverIdentifiersAreMade) {
    const auto roll = [](bool withGuids) {
        Random::Seed(42);
        std::vector<int> rolls;
        for (int i = 0; i < 200; ++i) {
            // Identifiers must not draw from the seeded source, or the rolls after them would
            // shift.
            if (withGuids) EXPECT_THAT(Random::NewGuid(), testing::MatchesRegex("[0-9a-f]{32}"));
            rolls.push_back(Random::Range(-1, 2));
        }
        return rolls;
    };
    const std::vector<int> rolls = roll(false);
    EXPECT_EQ(roll(true), rolls);
    // The upper bound of Range is exclusive, so 2 never appears.
    EXPECT_THAT(std::set(rolls.begin(), rolls.end()), ElementsAre(-1, 0, 1));
}

TEST(Color, ReadsHexText) {
    EXPECT_EQ(Color::Parse("#1a2B3c")->HexText(), "#1A2B3C");
    // In the short form a digit stands for two, and the fourth one is the alpha.
    EXPECT_EQ(Color::Parse("#fff0"), kWhite.WithAlpha(0.0f));
    for (const char* text : {"", "123456", "#12345", "#12345g"}) EXPECT_FALSE(Color::Parse(text));
}

}  // namespace
