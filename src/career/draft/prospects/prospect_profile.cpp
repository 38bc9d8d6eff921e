/*
 * Creates one draft prospect from a year and an index: position, age, talent, ratings, name,
 * traits, salary, and the scouts' labels for him. All chance comes from a single generator seeded
 * with those two numbers and passed through each step, so the same pair gives the same prospect.
 * The order of the draws is therefore part of the result: a draw added or moved changes what
 * follows it. Source, archetype and potential come last because they read the finished player.
 */
#include "career/draft/prospects/prospect_profile.h"

#include "career/draft/draft_board.h"
#include "career/draft/prospects/archetypes.h"
#include "career/draft/prospects/draft_random.h"
#include "career/draft/prospects/prospect_ratings.h"
#include "core/lists.h"
#include "core/numbers.h"
#include "data/records/positions.h"
#include "data/records/roster_levels.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace SeasonSimulationStore {
namespace {

/// The talent of the weakest prospect a pool can hold, before the pool's few standouts.
constexpr float kLeastDraftQuality = 0.16f;

// Walked by prospect index, so each 21 in a row bring 8 pitchers and 13 position players, and
// index 21 is a starter again. Reordering the table changes the generated classes.
constexpr std::array<std::string_view, 21> kPositionCycle = {
    Positions::kStarter,     Positions::kStarter,    Positions::kStarter,
    Positions::kStarter,     Positions::kReliever,   Positions::kReliever,
    Positions::kReliever,    Positions::kCloser,     Positions::kCatcher,
    Positions::kCatcher,     Positions::kFirstBase,  Positions::kSecondBase,
    Positions::kSecondBase,  Positions::kThirdBase,  Positions::kShortstop,
    Positions::kShortstop,   Positions::kLeftField,  Positions::kCenterField,
    Positions::kCenterField, Positions::kRightField, Positions::kDesignatedHitter};

using Syllables = std::array<std::string_view, 30>;
// The three lists are drawn from evenly. The size is fixed at 30, so a shortened list would leave
// empty syllables that can still be drawn.
constexpr Syllables kFamilySyllables = {"김", "이", "박", "최", "정", "강", "조", "윤", "장", "임",
                                        "한", "오", "서", "신", "권", "황", "안", "송", "류", "문",
                                        "전", "홍", "고", "양", "손", "배", "백", "허", "남", "심"};
constexpr Syllables kMiddleSyllables = {"민", "서", "도", "준", "지", "현", "태", "건", "유", "시",
                                        "하", "성", "재", "우", "동", "찬", "원", "규", "승", "진",
                                        "경", "기", "대", "상", "석", "영", "용", "인", "정", "호"};
constexpr Syllables kLastSyllables = {"준", "우", "현", "민", "호", "율", "성", "원", "혁", "빈",
                                      "찬", "영", "재", "건", "훈", "진", "석", "환", "경", "수",
                                      "규", "기", "남", "대", "범", "상", "욱", "용", "인", "철"};

struct WeightedText {
    std::string_view text;
    int weight;
};

// Weights count relative to their sum, which happens to be 100 here.
constexpr WeightedText kPersonalities[] = {{"성실형", 28}, {"열정형", 20},   {"멘탈형", 16},
                                           {"차분형", 14}, {"승부욕형", 14}, {"현실형", 8}};

constexpr std::string_view kHighSchool = "고교";
constexpr std::string_view kCollege = "대학";
constexpr std::string_view kIndependentLeague = "독립리그";
constexpr WeightedText kOlderProspectSources[] = {{kHighSchool, 8},
                                                  {kCollege, 58},
                                                  {kIndependentLeague, 16},
                                                  {"해외 유턴", 10},
                                                  {"군 전역 예정", 8}};

std::string_view WeightedPick(std::span<const WeightedText> choices, DraftRandom& rng) {
    // With the personalities, a roll of 30 drops to 2 after the first weight of 28 and to −18
    // after the second of 20, so the second is chosen. The list must not be empty.
    int roll = rng.NextBelow(Sum(choices, &WeightedText::weight));
    for (const WeightedText& choice : choices) {
        roll -= choice.weight;
        if (roll < 0) return choice.text;
    }
    return choices.back().text;
}

int WeightedDraftAge(DraftRandom& rng) {
    // The limits are cumulative: 34% are 18, 22% are 19, 20% are 20, 16% are 21 and 8% are 22.
    const double roll = rng.NextFraction();
    if (roll < 0.34) return 18;
    if (roll < 0.56) return 19;
    if (roll < 0.76) return 20;
    return roll < 0.92 ? 21 : 22;
}

float DraftQuality(int id, DraftRandom& rng) {
    // A boy ripens for years after the draft, so a class is drawn raw: most of it well below a
    // first team, to be ready in its middle twenties, and a handful of standouts who will be the
    // league's stars when the veterans of today have gone.
    float quality = static_cast<float>(rng.NextFraction()) * 0.42f + kLeastDraftQuality;
    // Standouts follow from the id, not from luck. Before these bonuses quality lies between 0.16
    // and 0.58; an id divisible by both 17 and 29 gains 0.56, and the clamp then caps it at 0.90.
    if (id % 17 == 0) quality += 0.33f;
    if (id % 29 == 0) quality += 0.23f;
    return Clamp(quality, 0.18f, 0.90f);
}

std::string GenerateKoreanName(DraftRandom& rng) {
    std::string name;
    for (const Syllables* syllables : {&kFamilySyllables, &kMiddleSyllables, &kLastSyllables}) {
        // One draw for each syllable. Nothing checks for repeats, so two prospects may share a
        // name.
        name += (*syllables)[rng.NextBelow(Count(*syllables))];
    }
    return name;
}

std::vector<std::string_view> DraftAltPositionCodes(std::string_view position) {
    if (position == Positions::kStarter || position == Positions::kCloser)
        return {Positions::kReliever};
    if (position == Positions::kReliever) return {Positions::kCloser, Positions::kStarter};
    if (position == Positions::kCatcher)
        return {Positions::kFirstBase, Positions::kDesignatedHitter};
    if (position == Positions::kFirstBase)
        return {Positions::kDesignatedHitter, Positions::kLeftField};
    if (position == Positions::kSecondBase) return {Positions::kShortstop, Positions::kThirdBase};
    if (position == Positions::kThirdBase) return {Positions::kFirstBase, Positions::kShortstop};
    if (position == Positions::kShortstop) return {Positions::kSecondBase, Positions::kThirdBase};
    if (position == Positions::kLeftField) return {Positions::kRightField, Positions::kCenterField};
    if (position == Positions::kCenterField) return {Positions::kLeftField, Positions::kRightField};
    if (position == Positions::kRightField) return {Positions::kLeftField, Positions::kCenterField};
    // What remains is the designated hitter; a position added to the cycle without a case above
    // would land here too.
    return {Positions::kFirstBase, Positions::kLeftField};
}

std::vector<std::string> DraftAltPositions(std::string_view position) {
    const std::vector<std::string_view> codes = DraftAltPositionCodes(position);
    return {codes.begin(), codes.end()};
}

std::string_view DraftBatHand(DraftRandom& rng) {
    // The second chance applies only to the 42% who are not right-handed: about 36% bat left and
    // 6% switch.
    if (rng.Chance(0.58)) return Hands::kRight;
    return rng.Chance(0.86) ? Hands::kLeft : Hands::kSwitch;
}

std::vector<std::string> DraftTraits(bool pitcher, DraftRandom& rng) {
    using Traits = std::vector<std::string>;
    Traits candidates = pitcher ? Traits{"구위 성장", "제구 보완", "변화구 잠재", "마운드 배짱"}
                                : Traits{"컨택 성장", "장타 잠재", "수비 안정", "주루 센스"};
    Append(candidates, Traits{"젊은 피", "육성 필요"});
    // Sorting by random keys shuffles the six candidates, and the first three are kept.
    return Take(SortedBy(candidates, [&rng](const std::string&) { return rng.NextRaw(); }), 3);
}

int DraftRookieSalary(float quality, DraftRandom& rng) {
    // A quality of 0.5 gives 52.5, moved by −5 to 7. Over the range of `DraftQuality` the sum
    // stays between about 33 and 78, so the limits act only if the formula or that range changes.
    return ClampInt(quality * 45.0f + 30.0f + rng.RandRange(-5, 8), 30, 90);
}

PlayerRef CreateDraftProspectPlayer(int id, std::string_view position, DraftRandom& rng) {
    const bool pitcher = Positions::IsPitcher(position);
    PlayerData player;
    player.id = id;
    player.position = position;
    player.alt_positions = DraftAltPositions(position);
    player.roster_level = RosterLevels::kDraft;
    player.nationality = "KOR";

    player.age = WeightedDraftAge(rng);
    // Quality is drawn once and used for both ratings and salary, so better prospects tend to cost
    // more.
    const float quality = DraftQuality(id, rng);
    player.stats = pitcher ? CreateDraftPitcherStats(position, quality, rng)
                           : CreateDraftHitterStats(position, quality, rng);
    player.name = GenerateKoreanName(rng);
    player.throw_hand = rng.Chance(0.72) ? Hands::kRight : Hands::kLeft;
    player.bat_hand = DraftBatHand(rng);
    player.personality = WeightedPick(kPersonalities, rng);
    player.condition = 90 + rng.RandRange(0, 11);
    player.traits = DraftTraits(pitcher, rng);
    player.salary_million_krw = DraftRookieSalary(quality, rng);
    if (pitcher) {
        // The pitch types are chosen from the finished ratings, and are in place when
        // `ApplyDraftPitchValues` receives the player.
        player.pitch_types = DraftPitchTypes(player.stats, rng);
        ApplyDraftPitchValues(player, rng);
    } else {
        player.pitch_types = {"없음"};
    }
    // Comes after the ratings and pitch values are set; `DraftPotentialHint` later starts from the
    // player's overall.
    RecomputeDraftOveralls(player);
    return MakeRef(std::move(player));
}

std::string_view DraftSource(int age, DraftRandom& rng) {
    // An 18-year-old takes no draw here, so the generator stands one step earlier for him when the
    // potential is drawn.
    if (age <= 18) return kHighSchool;
    if (age == 19) return rng.Chance(0.82) ? kHighSchool : kIndependentLeague;
    if (age == 20) return rng.Chance(0.62) ? kCollege : kIndependentLeague;
    return WeightedPick(kOlderProspectSources, rng);
}

std::string_view DraftArchetype(const PlayerData& player) {
    const PlayerStats& stats = player.stats;
    if (player.IsPitcher()) {
        // The first match wins. Stuff 60 against control 54 makes a strikeout pitcher; 59 against
        // 54 fits neither test, and the position decides.
        if (stats.stuff >= stats.control + 6) return DraftArchetypes::kStrikeoutPitcher;
        if (stats.control >= stats.stuff + 5) return DraftArchetypes::kControlPitcher;
        return player.position == Positions::kStarter ? DraftArchetypes::kFutureStarter
                                                      : DraftArchetypes::kReadyReliever;
    }
    // Power is tested first: power 66 with contact 58 is a slugger even at speed 80, since speed
    // counts only when no earlier test matches.
    if (stats.power >= stats.contact + 8) return DraftArchetypes::kSlugger;
    if (stats.contact >= 58 && stats.eye >= stats.power) return DraftArchetypes::kOnBaseHitter;
    if (stats.defense >= stats.power + 7) return DraftArchetypes::kDefender;
    return stats.speed >= 70 ? DraftArchetypes::kRunner : DraftArchetypes::kAllRounder;
}

int DraftPotentialHint(const PlayerData& player, DraftRandom& rng) {
    // The younger the prospect, the more growth is assumed. At 18, with an overall of 45 and a
    // premium position, the hint is 45 + 22 + 3 = 70, moved by −5 to 7, thus 65 to 77.
    const int ageBonus = player.age < 19 ? 22 : (player.age <= 20 ? 17 : 12);
    const int positionBonus = IsPremiumDraftPosition(player.position) ? 3 : 0;
    return ClampInt(
        player.GetCurrentOverallRating() + ageBonus + positionBonus + rng.RandRange(-5, 8), 56, 91);
}

}  // namespace

Ref<DraftProspectRecord> CreateDraftProspect(int year, int index) {
    // Neighbouring indexes get seeds 37 apart, so each prospect can be made without the ones
    // before him.
    DraftRandom rng(37 * index + 37011 * year + 37);
    DraftProspectRecord prospect;
    prospect.year = year;
    // Index 0 of 2026 becomes id 2026001. Ids stay distinct between years as long as a pool has at
    // most 1000 prospects; index 1000 would give 2027001, the first id of the next year.
    prospect.player = CreateDraftProspectPlayer(year * 1000 + index + 1,
                                                kPositionCycle[index % Count(kPositionCycle)], rng);
    prospect.source = DraftSource(prospect.player->age, rng);
    prospect.archetype = DraftArchetype(*prospect.player);
    prospect.potentialHint = DraftPotentialHint(*prospect.player, rng);
    return MakeRef(std::move(prospect));
}

}  // namespace SeasonSimulationStore
