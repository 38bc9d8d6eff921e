/*
 * Moves the database's players on by one year, country by country: some retire by a chance made of
 * age, overall and contract, the rest grow older, and a rookie takes each retiree's place at his
 * club. Rolls and seeds are hashes of ids and the year, not random draws, so equal inputs give
 * equal results. Rookies join the database during the pass, but retirees leave it only after the
 * last country. ProcessBackgroundLeaguesForYear guards the pass by noting finished years in the
 * season state.
 */
#include "career/rollover/background_leagues.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "career/market/free_agency.h"
#include "career/rollover/roster_upkeep.h"
#include "core/hash.h"
#include "core/lists.h"
#include "core/numbers.h"
#include "core/text.h"
#include "data/data_loader.h"
#include "data/records/roster_levels.h"
#include "season/season_state.h"

namespace BackgroundLeagueLifecycleService {
namespace {

constexpr int kFirstRookieId = 20'000'000;
// By then each pair of names has come up at least three times, so this attempt's name is given
// even if taken.
constexpr int kLastNameAttempt = 200;
constexpr int kRookieContractYears = 4;
constexpr int kNameParts = 8;

struct NameTable {
    // Matched against a code that GroupByCountry has put in upper case, so a row in lower case
    // would go unfound.
    std::string_view countryCode;
    std::array<std::string_view, kNameParts> familyNames;
    std::array<std::string_view, kNameParts> givenNames;
};

/// The first row also serves every country that has none.
constexpr std::array<NameTable, 7> kNameTables = {{
    {"USA",
     {"스미스", "존슨", "밀러", "데이비스", "윌슨", "앤더슨", "테일러", "무어"},
     {"리암", "노아", "메이슨", "이선", "로건", "오언", "잭", "카터"}},
    {"JPN",
     {"사토", "스즈키", "다카하시", "다나카", "이토", "와타나베", "야마모토", "나카무라"},
     {"하루토", "소타", "유토", "렌", "리쿠", "가이토", "다이키", "쇼타"}},
    {"TWN",
     {"천", "린", "황", "장", "리", "왕", "우", "류"},
     {"즈하오", "쥔제", "자웨이", "관위", "청언", "보한", "위샹", "핀루이"}},
    {"MEX",
     {"에르난데스", "가르시아", "로페스", "곤살레스", "산체스", "라미레스", "플로레스", "바스케스"},
     {"산티아고", "마테오", "디에고", "에밀리아노", "미겔", "알레한드로", "다니엘", "헤수스"}},
    {"DOM",
     {"로드리게스", "페레스", "마르티네스", "레예스", "산타나", "페냐", "로사리오", "히메네스"},
     {"후안", "호세", "라파엘", "마누엘", "앙헬", "라몬", "페드로", "프란시스코"}},
    {"VEN",
     {"로하스", "멘도사", "수아레스", "블랑코", "살라사르", "메디나", "토레스", "리바스"},
     {"루이스", "카를로스", "가브리엘", "안드레스", "에두아르도", "세바스티안", "빅토르",
      "사무엘"}},
    {"CUB",
     {"발데스", "디아스", "알바레스", "페르난데스", "수리타", "모랄레스", "카스티요", "아코스타"},
     {"요안", "야디엘", "라사로", "에르네스토", "오스마니", "다리엘", "라이델", "유니엘"}},
}};

struct Country {
    std::string code;
    RefList<PlayerData> players;
};

std::vector<Country> GroupByCountry(const RefList<PlayerData>& players) {
    std::vector<Country> countries;
    for (const PlayerRef& player : players) {
        // Players without a nationality join no country, so they neither age nor retire here.
        if (IsBlank(player->nationality)) continue;
        const std::string code = ToUpper(player->nationality);
        // Looked up afresh for each player, as adding a country may move the vector's elements and
        // leave an older pointer dangling.
        Country* country =
            FindWhere(countries, [&](const Country& known) { return known.code == code; });
        if (!country) country = &countries.emplace_back(Country{.code = code});
        country->players.push_back(player);
    }
    return countries;
}

/// Rookies who were signed into the active league keep their ids, so its players count too.
int NextRookieId(const DataLoader& data) {
    int next = kFirstRookieId;
    for (const PlayerRef& player : data.databasePlayers) next = std::max(next, player->id + 1);
    for (const PlayerRef& player : data.allPlayers) next = std::max(next, player->id + 1);
    return next;
}

// ShouldRetire lets nobody play on past 42, so the top rate is that of ages 41 and 42.
float RetirementChanceByAge(int age) {
    if (age >= 41) return 0.58f;
    if (age >= 39) return 0.32f;
    if (age >= 37) return 0.14f;
    return age >= 35 ? 0.045f : 0.0f;
}

/// A country's players under 30, by position in list order: those whom a retiree's successor can
/// be modelled on.
class YoungPlayers {
public:
    explicit YoungPlayers(const RefList<PlayerData>& players) {
        for (const PlayerRef& player : players) Add(player);
    }

    void Add(const PlayerRef& player) {
        if (player->age < 30) byPosition_[player->position].push_back(player);
    }

    /// The most ordinary young player of the retiree's position, or the retiree himself.
    PlayerRef TemplateFor(const PlayerRef& retired) const {
        const auto peers = byPosition_.find(retired->position);
        if (peers == byPosition_.end()) return retired;
        const auto distinction = [](const PlayerRef& player) {
            return std::abs(player->GetCurrentOverallRating() - 61.0f);
        };
        // Ordinary means nearest to 61: of a 58 and a 66 the 58 is taken. The list cannot be
        // empty, as Add makes an entry only by putting a player in it.
        return MinBy(peers->second, distinction);
    }

private:
    std::unordered_map<std::string, RefList<PlayerData>> byPosition_;
};

const NameTable& NameTableOf(std::string_view countryCode) {
    const NameTable* own = FindWhere(
        kNameTables, [&](const NameTable& table) { return table.countryCode == countryCode; });
    return own ? *own : kNameTables.front();
}

/// Where in the name table a rookie's name is looked for at each attempt.
std::pair<int, int> NameParts(int seed, int attempt) {
    // Eight attempts in a row go through each family name once, and attempt / 8 then shifts the
    // given name, so the first 64 attempts meet all 64 pairs. Seed 100 starts at (4, 6), goes on
    // to (5, 1), and comes to (4, 7) at attempt 8. The seed must not be negative, or the
    // remainders could not serve as indices.
    return {(seed % kNameParts + attempt) % kNameParts,
            (seed / 7 + 3 * attempt + attempt / kNameParts) % kNameParts};
}

std::string JoinName(const NameTable& names, std::pair<int, int> parts) {
    const std::string_view familyName = names.familyNames[parts.first];
    const std::string_view givenName = names.givenNames[parts.second];
    std::string name;
    name.reserve(familyName.size() + 1 + givenName.size());
    name.append(familyName).append(" ").append(givenName);
    return name;
}

/// The names that one country's rookies can be given, each known as taken or free. A late career
/// has given them all, and then each rookie goes through every attempt.
class RookieNames {
public:
    RookieNames(std::string_view countryCode, const std::unordered_set<std::string>& namesInUse) {
        const NameTable& table = NameTableOf(countryCode);
        for (int family = 0; family < kNameParts; ++family) {
            for (int given = 0; given < kNameParts; ++given) {
                std::string name = JoinName(table, {family, given});
                taken_[Slot({family, given})] = namesInUse.contains(name);
                names_[Slot({family, given})] = std::move(name);
            }
        }
    }

    /// The first free name that the rookie's attempts come to, or his last attempt's; it is taken.
    std::string Give(int seed) {
        for (int attempt = 0;; ++attempt) {
            const int slot = Slot(NameParts(seed, attempt));
            // The last attempt takes its name regardless, which ends the loop once all the names
            // are taken.
            if (attempt < kLastNameAttempt && taken_[slot]) continue;
            // A table may hold a name twice over.
            for (int other = 0; other < kNameSlots; ++other) {
                if (names_[other] == names_[slot]) taken_[other] = true;
            }
            return names_[slot];
        }
    }

private:
    static constexpr int kNameSlots = kNameParts * kNameParts;

    static int Slot(std::pair<int, int> parts) { return parts.first * kNameParts + parts.second; }

    std::array<std::string, kNameSlots> names_;
    std::array<bool, kNameSlots> taken_{};
};

void ScaleRookieStats(PlayerData& player, float scale) {
    for (const PlayerAttribute& attribute : kPlayerAttributes) {
        if (!attribute.IsRating()) continue;
        const auto rating = static_cast<float>(player.stats.*attribute.field);
        player.SetAbility(attribute.field, Clamp(RoundToInt(rating * scale), 25, 82));
    }
}

int RookieSeed(int year, int id, int sequence) {
    // The sign is dropped in 64 bits, since the lowest int has no positive counterpart in int. The
    // result is brought back into range and is never negative, as the ages, salaries and name
    // indices made from it require.
    return SaturateToInt(std::abs(std::int64_t{MixHash(id, 31, year * 17 + sequence * 13)}));
}

PlayerRef CreateRookie(const PlayerRef& retired, const YoungPlayers& models, int year, int id,
                       int seed) {
    // Whatever is not set below, such as the position, stays that of the model.
    PlayerData rookie = *models.TemplateFor(retired);
    rookie.id = id;
    rookie.age = 18 + seed % 4;
    rookie.team_id = retired->team_id;
    rookie.roster_level = RosterLevels::kProspect;
    rookie.condition = 100;
    rookie.contract.reset();
    rookie.salary_million_krw = 30 + seed % 31;
    rookie.contract_years = kRookieContractYears;
    rookie.contract_until_year = year + kRookieContractYears;

    // The factor runs from 0.78 to 0.89; seed 100 gives 0.82 and turns a 70 into 57. This comes
    // first because the fielding and running figures below are copied from the scaled ratings.
    ScaleRookieStats(rookie, 0.78f + 0.01f * static_cast<float>(seed % 12));
    rookie.primary_ovr = 0;
    rookie.batter_ovr = rookie.pitcher_ovr = RoundToInt(rookie.GetCurrentOverallRating());
    rookie.fielding_ovr = rookie.stats.defense;
    rookie.runner_ovr = rookie.stats.speed;
    return MakeRef(std::move(rookie));
}

/// Ages the country's players and replaces its retirees with rookies, whose ids run on from
/// `firstId`; returns the retirees.
RefList<PlayerData> TurnOver(const Country& country, int year, int firstId,
                             RecordList<PlayerData>& database) {
    RefList<PlayerData> retirees;
    std::unordered_set<std::string> namesInUse;
    for (const PlayerRef& player : country.players) {
        // Retirees' names count as in use too, so a rookie does not inherit one while other names
        // are free.
        namesInUse.insert(player->name);
        if (ShouldRetire(*player, country.code, year)) {
            retirees.push_back(player);
        } else {
            SeasonSimulationStore::GrowOneYearOlder(*player);
        }
    }

    // Built after the loop, so the limit of 30 is applied once the players have aged. Retirees
    // under 30 are still in the list and can serve as models.
    YoungPlayers models(country.players);
    RookieNames rookieNames(country.code, namesInUse);
    for (int sequence = 0; sequence < Count(retirees); ++sequence) {
        const int id = firstId + sequence;
        const int seed = RookieSeed(year, id, sequence);
        const PlayerRef rookie = CreateRookie(retirees[sequence], models, year, id, seed);
        rookie->name = rookieNames.Give(seed);
        // Later retirees of the same position may be modelled on this rookie.
        models.Add(rookie);
        database.Add(rookie);
    }
    return retirees;
}

}  // namespace

void ProcessYear(int year) {
    DataLoader& data = DataLoader::Instance();
    int nextId = NextRookieId(data);
    // The retirees leave the database all at once, as every removal has it indexed anew; the
    // rookies, whose ids are new, join it at its end either way.
    std::unordered_set<int> retiredIds;
    // The groups are lists of their own, so rookies added during the loop are not visited and do
    // not age in their first year.
    for (const Country& country : GroupByCountry(data.databasePlayers)) {
        const RefList<PlayerData> retirees = TurnOver(country, year, nextId, data.databasePlayers);
        for (const PlayerRef& retiree : retirees) retiredIds.insert(retiree->id);
        nextId += Count(retirees);
    }
    data.databasePlayers.RemoveIf(
        [&](const PlayerRef& player) { return retiredIds.contains(player->id); });
}

bool ShouldRetire(const PlayerData& player, std::string_view countryCode, int year) {
    if (player.age > 42) return true;
    const float overall = player.GetCurrentOverallRating();
    float chance = RetirementChanceByAge(player.age);
    // A player of 39 at 57 whose contract has ended stands at 0.32 + 0.12 + 0.08 = 0.52. One of 35
    // at 75 with a running contract falls to -0.035 and stays, since no roll is below zero.
    if (overall < 58.0f) chance += 0.12f;
    if (overall >= 72.0f) chance -= 0.08f;
    if (SeasonSimulationStore::HasContractEnded(player, year)) chance += 0.08f;
    return StableRoll(countryCode, player.id, year) < chance;
}

float StableRoll(std::string_view countryCode, int playerId, int year) {
    const int hash = MixHash(MixHash(HashText(countryCode, 17, 31), 31, playerId), 31, year);
    // Masking off the sign bit keeps the remainder from 0 to 9999, so the roll runs from 0 to
    // 0.9999 and is never below a chance of zero.
    return static_cast<float>((hash & 0x7FFFFFFF) % 10000) / 10000.0f;
}

// The name of one attempt, whether or not it is in use; RookieNames goes through the same
// attempts.
std::string RookieName(std::string_view countryCode, int seed, int attempt) {
    return JoinName(NameTableOf(countryCode), NameParts(seed, attempt));
}

}  // namespace BackgroundLeagueLifecycleService

namespace SeasonSimulationStore {

void ProcessBackgroundLeaguesForYear(int year) {
    const std::string key = std::to_string(year);
    if (Contains(State().processedBackgroundLeagueYears, key)) return;
    BackgroundLeagueLifecycleService::ProcessYear(year);
    // Without this note a second call for the year would age and retire players again.
    State().processedBackgroundLeagueYears.push_back(key);
}

}  // namespace SeasonSimulationStore
