/*
 * Replaces the names of players who are not Korean with invented ones in the style of their
 * country. `Diversify` asks `BuildUniqueName` for each, which hashes player id and country into a
 * number, and the style functions spend that number part by part on the name tables. The order of
 * the players counts, because a later one must give way to the names already in the shared `used`
 * set.
 */
#include <fmt/format.h>
#include <cstdlib>

#include "core/hash.h"
#include "core/numbers.h"
#include "core/text.h"
#include "data/names/name_parts.h"
#include "data/names/player_names.h"

namespace FictionalPlayerNameService {
namespace {

int Positive(int value) {
    // The absolute value is taken in a wider type because that of the lowest int does not fit in
    // an int.
    return SaturateToInt(std::llabs(value));
}

int CountrySalt(std::string_view country) {
    return Positive(StableHash(country));
}

/// Picks a part by the lowest digit of `number`, counted in the table's size, and drops that digit.
template <typename Table>
std::string_view TakePart(const Table& table, std::size_t& number) {
    // With 10 first and 20 second parts, 57 takes first part 7, leaves 5, and then takes second
    // part 5. A table must not be empty.
    const std::string_view part = table[number % table.size()];
    number /= table.size();
    return part;
}

template <typename FirstTable, typename SecondTable>
std::string TwoPartName(const FirstTable& firstParts, const SecondTable& secondParts,
                        std::size_t& number) {
    // Taken in a statement of its own, since the order in which call arguments are evaluated is
    // not fixed and each call changes `number`.
    const std::string_view first = TakePart(firstParts, number);
    return fmt::format("{} {}", first, TakePart(secondParts, number));
}

std::string TaiwaneseName(std::size_t number) {
    std::string name = TwoPartName(kChineseFamily, kChineseGivenFirst, number);
    return name.append(TakePart(kChineseGivenSecond, number));
}

std::string LatinAmericanName(std::size_t number) {
    // Read off before the number is spent. One number in four asks for both surnames, and gets one
    // when the same surname comes up twice.
    const bool usesBothSurnames = number % 4 == 0;
    const std::string_view first = TakePart(kLatinFirst, number);
    const std::string_view paternal = TakePart(kLatinLast, number);
    const std::string_view maternal = TakePart(kLatinLast, number);
    return usesBothSurnames && maternal != paternal
               ? fmt::format("{} {} {}", first, paternal, maternal)
               : fmt::format("{} {}", first, paternal);
}

std::string NameInStyle(std::string_view country, std::size_t number) {
    // Codes are compared in upper case, which `Diversify` sees to. A country that no test knows
    // gets an American-style name.
    if (country == "JPN" || ContainsText(country, "일본"))
        return TwoPartName(kJapaneseFamily, kJapaneseGiven, number);
    if (country == "TWN" || ContainsText(country, "대만")) return TaiwaneseName(number);
    if (IsLatinCountry(country)) return LatinAmericanName(number);
    return TwoPartName(kAmericanFirst, kAmericanLast, number);
}

}  // namespace

void Diversify(const RefList<PlayerData>& primaryPlayers,
               const RefList<PlayerData>& databasePlayers) {
    NameSet used;
    // The primary list goes first, so a clash costs a database player the name.
    Diversify(primaryPlayers, used);
    Diversify(databasePlayers, used);
}

void Diversify(const RefList<PlayerData>& players) {
    Diversify(players, RefList<PlayerData>{});
}

void Diversify(const RefList<PlayerData>& players, NameSet& used) {
    for (const PlayerRef& player : players) {
        if (IsKorean(player->nationality)) continue;
        // When no attempt succeeds, the player keeps the name he has.
        if (auto name = BuildUniqueName(ToUpper(Trim(player->nationality)), player->id, used)) {
            player->name = std::move(*name);
        }
    }
}

std::optional<std::string> BuildUniqueName(std::string_view country, int playerId, NameSet& used) {
    constexpr int kAttempts = 32;
    constexpr int kAttemptStride = 104729;
    const int firstHash = MixHash(playerId, 37, CountrySalt(country));
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::string name =
            NameInStyle(country, Positive(MixHash(attempt, kAttemptStride, firstHash)));
        // The blocked test comes first so that a refused name is not entered as used; `insert`
        // then both checks and reserves the name.
        if (!IsBlockedRealPlayerName(name) && used.insert(name).second) return name;
    }
    return std::nullopt;
}

bool IsKorean(std::string_view nationality) {
    const std::string country = ToUpper(Trim(nationality));
    return country == "KOR" || ContainsAnyText(country, {"한국", "대한민국", "KOREA"});
}

bool IsLatinCountry(std::string_view country) {
    return IsOneOf(country, {"MEX", "DOM", "VEN", "CUB"}) ||
           ContainsAnyText(country, {"멕시코", "도미니카", "베네수엘라", "쿠바"});
}

bool IsBlockedRealPlayerName(std::string_view candidate) {
    // The best-known of the real names that the tables could spell.
    return IsOneOf(Trim(ReplaceAll(candidate, " ", "")),
                   {"헤수스몬테로", "왕젠밍", "천관위", "파블로로페스", "로건웹",
                    "프란시스코알바레스", "가브리엘모레노"});
}

}  // namespace FictionalPlayerNameService
