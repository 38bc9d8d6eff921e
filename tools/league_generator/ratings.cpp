/*
 * Turns a wanted overall into a full set of attributes, a body, a repertoire and traits.
 * Attributes are drawn from curves and tilted by position and style; then a few of them move point
 * by point until the computed overall matches. Body, pitches and traits read the settled
 * attributes and so come last. RatePlayer needs position and age beforehand and a player without
 * pitches or traits, since it appends to both lists. SettleOnOverall can be used again later to
 * move a rated player to another overall.
 */
#include "tools/league_generator/ratings.h"

#include <span>
#include <vector>

#include "data/records/overalls.h"
#include "tools/league_generator/draws.h"

namespace {

using S = PlayerStats;

/// The overall of an average regular, which the curves below describe.
constexpr int kRegularOverall = 73;
// Attributes and pitch ratings are held within these two bounds. A learnt pitch is therefore never
// 0, which DrawRepertoire relies on.
constexpr int kLowestRating = 20;
constexpr int kHighestRating = 99;

/// How one attribute is spread over the league.
struct Curve {
    StatField field;
    // The expected value at overall 73 and age 28, before position and style are added.
    float mean;
    float spread;
    float slope;          ///< Points gained for each point of overall.
    float ageing = 0.0f;  ///< Points gained for each year over 28.
};

// Pitchers share these: the watched game moves every fielder by the same percentiles.
constexpr Curve kAthleteCurves[] = {
    {&S::speed, 68, 6.5f, 0.4f, -0.5f},    {&S::defense, 75, 7, 1.0f},
    {&S::throwing, 77, 8, 1.0f},           {&S::arm, 83, 7, 0.9f, -0.2f},
    {&S::reflexes, 77, 8, 1.0f, -0.2f},    {&S::agility, 74, 8, 0.9f, -0.4f},
    {&S::flexibility, 68, 9, 0.3f, -0.5f}, {&S::focus, 71, 6, 1.0f},
    {&S::judgement, 71, 6, 1.0f, 0.4f},    {&S::clutch, 71, 8, 1.0f},
    {&S::competitiveness, 72, 8, 0.7f},    {&S::leadership, 60, 9, 0.6f, 1.3f},
    {&S::teamwork, 68, 9, 0.2f, 0.3f},     {&S::aggression, 64, 11, 0.2f, -0.4f},
    {&S::reputation, 64, 4, 1.9f, 0.7f},   {&S::professionalism, 69, 9, 0.5f, 0.4f},
    {&S::consistency, 68, 8, 0.9f, 0.4f},  {&S::pressure, 68, 8, 0.8f, 0.4f},
    {&S::adaptability, 66, 10, 0.3f},
};

// This table and the pitchers' one name the same eleven attributes, none of which is in the shared
// table, so each is drawn exactly once. A slope of 0 keeps a batter's pitching skills low however
// good he is.
constexpr Curve kBatterCurves[] = {
    {&S::contact, 71.5f, 4, 1.05f},
    {&S::power, 71, 3.5f, 1.05f},
    {&S::eye, 70, 5, 1.0f, 0.25f},
    {&S::bunt, 35, 7, 0.0f},
    {&S::catching, 66, 7, 0.7f},
    {&S::stamina, 72, 7, 0.6f, -0.3f},
    {&S::gameManagement, 56, 8, 0.6f, 0.5f},
    {&S::pickoff, 26, 3, 0.0f},
    {&S::control, 26, 3, 0.0f},
    {&S::stuff, 27, 3, 0.0f},
    {&S::breaking, 25, 3, 0.0f},
};

constexpr Curve kPitcherCurves[] = {
    {&S::control, 78, 5, 1.0f, 0.25f},
    {&S::stuff, 81, 5, 1.0f, -0.3f},
    {&S::breaking, 78.5f, 5, 1.0f},
    {&S::pickoff, 58, 8, 0.8f, 0.3f},
    {&S::stamina, 69, 5, 0.8f},
    {&S::gameManagement, 68, 6, 1.1f, 0.5f},
    {&S::contact, 30, 4, 0.0f},
    {&S::power, 30, 4, 0.0f},
    {&S::eye, 30, 4, 0.0f},
    {&S::bunt, 35, 6, 0.0f},
    {&S::catching, 58, 7, 0.4f},
};

/// What is raised or lowered, in turn, until the attributes add up to the wanted overall.
constexpr StatField kBatterLevers[] = {&S::contact, &S::focus,  &S::power,  &S::judgement,
                                       &S::eye,     &S::clutch, &S::defense};
// The order matters: turns start at the front, so a small correction falls on control, focus and
// stuff before the rest.
constexpr StatField kPitcherLevers[] = {&S::control,        &S::focus,    &S::stuff,
                                        &S::gameManagement, &S::breaking, &S::competitiveness,
                                        &S::pickoff};

struct Lean {
    StatField field;
    int points;
};
using Leans = std::vector<Lean>;

// Empty, so that the position's own leans are all that is applied.
const Leans kAllRounder = {};
// A style changes a player's shape, not his level, because the overall is settled after the leans
// are added.
const Leans kSlugger = {
    {&S::power, 8}, {&S::contact, -4}, {&S::speed, -4}, {&S::agility, -4}, {&S::bunt, -7}};
const Leans kContactHitter = {{&S::contact, 6}, {&S::power, -4}, {&S::bunt, 3}};
const Leans kPatientHitter = {{&S::eye, 9}, {&S::judgement, 4}, {&S::aggression, -8}};
const Leans kGloveMan = {{&S::defense, 10}, {&S::reflexes, 8}, {&S::throwing, 7}, {&S::catching, 7},
                         {&S::contact, -3}, {&S::power, -4},   {&S::bunt, 5}};
const Leans kSpeedster = {{&S::speed, 11}, {&S::agility, 8}, {&S::power, -5}, {&S::bunt, 5}};
const Leans kPowerArm = {{&S::stuff, 8}, {&S::arm, 6}, {&S::throwing, 4}, {&S::control, -7}};
const Leans kCommandArtist = {
    {&S::control, 9}, {&S::gameManagement, 4}, {&S::stuff, -6}, {&S::arm, -5}};
const Leans kSpinMaster = {{&S::breaking, 8}, {&S::stuff, -2}, {&S::control, -2}};

/// What a position asks of a player, and the styles that are found there.
struct PositionProfile {
    std::string_view position;
    Leans leans;
    // Repeats are weights: two of the catcher's five entries are kGloveMan, so 40% of catchers get
    // it.
    std::vector<Leans> styles;
};

// Each position that a player can be given needs a row, since ApplyStyle uses the row it finds
// without a fallback.
const PositionProfile kProfiles[] = {
    {Positions::kCatcher,
     {{&S::catching, 13},
      {&S::gameManagement, 16},
      {&S::throwing, 4},
      {&S::speed, -9},
      {&S::agility, -5},
      {&S::contact, -3}},
     {kGloveMan, kGloveMan, kSlugger, kPatientHitter, kAllRounder}},
    {Positions::kFirstBase,
     {{&S::power, 3},
      {&S::catching, 6},
      {&S::speed, -6},
      {&S::defense, -4},
      {&S::throwing, -6},
      {&S::arm, -6}},
     {kSlugger, kSlugger, kContactHitter, kPatientHitter}},
    {Positions::kSecondBase,
     {{&S::defense, 3}, {&S::agility, 5}, {&S::speed, 3}, {&S::power, -3}, {&S::arm, -3}},
     {kContactHitter, kGloveMan, kSpeedster, kPatientHitter, kAllRounder}},
    {Positions::kThirdBase,
     {{&S::arm, 4}, {&S::throwing, 3}, {&S::power, 2}, {&S::speed, -1}},
     {kSlugger, kSlugger, kGloveMan, kContactHitter, kAllRounder}},
    {Positions::kShortstop,
     {{&S::defense, 6}, {&S::agility, 5}, {&S::reflexes, 4}, {&S::speed, 4}, {&S::power, -3}},
     {kGloveMan, kGloveMan, kSpeedster, kContactHitter, kAllRounder}},
    {Positions::kLeftField,
     {{&S::power, 2}, {&S::speed, 1}, {&S::defense, -3}, {&S::arm, -4}},
     {kSlugger, kContactHitter, kPatientHitter, kSpeedster}},
    {Positions::kCenterField,
     {{&S::speed, 8}, {&S::defense, 4}, {&S::agility, 4}, {&S::power, -2}},
     {kSpeedster, kSpeedster, kGloveMan, kContactHitter, kAllRounder}},
    {Positions::kRightField,
     {{&S::arm, 5}, {&S::throwing, 3}, {&S::power, 2}, {&S::speed, 1}},
     {kSlugger, kSlugger, kContactHitter, kAllRounder}},
    {Positions::kDesignatedHitter,
     {{&S::power, 3},
      {&S::speed, -8},
      {&S::defense, -14},
      {&S::reflexes, -10},
      {&S::agility, -9},
      {&S::throwing, -10},
      {&S::arm, -8}},
     {kSlugger, kSlugger, kPatientHitter, kContactHitter}},
    {Positions::kStarter,
     {{&S::stamina, 10}, {&S::gameManagement, 2}, {&S::stuff, -2}},
     {kPowerArm, kCommandArtist, kSpinMaster, kAllRounder}},
    {Positions::kReliever,
     {{&S::stamina, -11}, {&S::stuff, 1}},
     {kPowerArm, kCommandArtist, kSpinMaster, kAllRounder}},
    {Positions::kCloser,
     {{&S::stamina, -12}, {&S::stuff, 2}, {&S::clutch, 7}, {&S::pressure, 8}},
     {kPowerArm, kPowerArm, kSpinMaster, kAllRounder}},
};

// Points beyond a bound are lost: 95 raised by 8 becomes 99.
void Shift(PlayerStats& stats, StatField field, int points) {
    stats.*field = Clamp(stats.*field + points, kLowestRating, kHighestRating);
}

void DrawAttributes(PlayerData& player, std::span<const Curve> curves, int overall) {
    for (const Curve& curve : curves) {
        // For speed at overall 78 and age 33 this is 68 + 0.4 * 5 - 0.5 * 5 = 67.5.
        const float expected = curve.mean + curve.slope * (overall - kRegularOverall) +
                               curve.ageing * (player.age - 28);
        player.stats.*curve.field =
            BellWithin(expected, curve.spread, kLowestRating, kHighestRating);
    }
}

void ApplyStyle(PlayerData& player) {
    const PositionProfile& profile = *FindWhere(
        kProfiles, [&](const PositionProfile& row) { return row.position == player.position; });
    for (const Lean& lean : profile.leans) Shift(player.stats, lean.field, lean.points);
    // Style comes on top of position: a catcher drawn as kGloveMan gains 13 + 7 = 20 points of
    // catching, as far as the upper bound allows.
    for (const Lean& lean : PickOne(profile.styles)) Shift(player.stats, lean.field, lean.points);
}

// Must follow every change to the attributes, or the stored overalls go stale. They are rounded to
// whole numbers, which lets the settling loop test for equality.
void SetOveralls(PlayerData& player) {
    const Overalls overalls = ComputeOveralls(player);
    player.batter_ovr = RoundToInt(overalls.batter);
    player.pitcher_ovr = RoundToInt(overalls.pitcher);
    player.fielding_ovr = RoundToInt(overalls.fielding);
    player.runner_ovr = RoundToInt(overalls.runner);
    player.primary_ovr = player.IsPitcher() ? player.pitcher_ovr : player.batter_ovr;
}

void DrawBody(PlayerData& player) {
    PlayerStats& stats = player.stats;
    // A batter with power 80 and speed 60 has bulk 6, which raises his expected height from 183 to
    // 186. For pitchers stuff above 70 takes that part.
    const float bulk =
        player.IsPitcher() ? 0.3f * (stats.stuff - 70) : 0.3f * (stats.power - stats.speed);
    stats.height = BellWithin(183.0f + 0.5f * bulk, 4.0f, 168, 201);
    // Uses the height just drawn, so tall players are also heavier: 186 with bulk 6 centres on 96.
    stats.weight = BellWithin(stats.height - 96 + bulk, 4.5f, 68, 122);
    stats.injuryFrequency = BellWithin(36.0f + 0.4f * (player.age - 28), 5.5f, 25, 50);
}

struct Pitch {
    const char* name;
    int PlayerData::*rating;
    StatField skill;
    // The chance that the pitch is accepted each time it comes up, so a slider at 0.8 gets in ten
    // times as readily as a forkball at 0.08.
    float popularity;
};

// Kept out of the list below because every pitcher learns it first, without a draw.
constexpr Pitch kFastball = {"직구", &PlayerData::fastball, &S::stuff, 1.0f};
constexpr Pitch kOtherPitches[] = {
    {"슬라이더", &PlayerData::slider, &S::breaking, 0.8f},
    {"커브", &PlayerData::curve, &S::breaking, 0.5f},
    {"체인지업", &PlayerData::changeup, &S::control, 0.5f},
    {"커터", &PlayerData::cutter, &S::stuff, 0.25f},
    {"스플리터", &PlayerData::splitter, &S::breaking, 0.2f},
    {"투심", &PlayerData::two_seam, &S::stuff, 0.18f},
    {"싱커", &PlayerData::sinker, &S::control, 0.15f},
    {"포크볼", &PlayerData::forkball, &S::breaking, 0.08f},
};

// The count is read before the pitch is added. With a skill of 80 behind each, the first pitch
// centres on 82, the second on 80 and the third on 78.
void Learn(PlayerData& player, const Pitch& pitch) {
    // Each further pitch is a little weaker than the last.
    const int expected = player.stats.*pitch.skill + 2 - 2 * Count(player.pitch_types);
    player.*pitch.rating =
        BellWithin(static_cast<float>(expected), 3.0f, kLowestRating, kHighestRating);
    player.pitch_types.emplace_back(pitch.name);
}

void DrawRepertoire(PlayerData& player) {
    if (!player.IsPitcher()) {
        player.pitch_types = {"없음"};
        return;
    }
    // The upper bounds are exclusive: starters get four or five pitches and other pitchers three
    // or four, the fastball included.
    const int size =
        player.position == Positions::kStarter ? Random::Range(4, 6) : Random::Range(3, 5);
    Learn(player, kFastball);
    while (Count(player.pitch_types) < size) {
        const Pitch& pitch = PickOne(kOtherPitches);
        // A rating of 0 marks a pitch not yet learnt, so none is learnt twice. Eight are on offer
        // and at most four are needed, so the loop does not run out.
        if (player.*pitch.rating == 0 && Chance(pitch.popularity)) Learn(player, pitch);
    }
}

/// Names what the player is best at, and whether he is young or still raw.
void ChooseTraits(PlayerData& player) {
    struct Trait {
        const char* name;
        // How far the attribute stands above a fixed mark, so that different skills can be
        // compared.
        int claim;
    };
    const PlayerStats& s = player.stats;
    const std::vector<Trait> skills =
        player.IsPitcher() ? std::vector<Trait>{{"구위 성장", s.stuff - 79},
                                                {"변화구 잠재", s.breaking - 79},
                                                {"마운드 배짱", s.clutch - 71},
                                                {"제구 보완", s.stuff - s.control - 12}}
                           : std::vector<Trait>{{"컨택 성장", s.contact - 71},
                                                {"장타 잠재", s.power - 69},
                                                {"수비 안정", s.defense - 76},
                                                {"주루 센스", s.speed - 71}};
    // Contact 78 and power 71 claim 7 and 2, so contact is named first and power only from overall
    // 73 up. Claims may be negative; the highest still counts, so nobody is left without a trait.
    for (const Trait& trait : Take(SortedByDescending(skills, &Trait::claim),
                                   player.primary_ovr >= kRegularOverall ? 2 : 1)) {
        player.traits.emplace_back(trait.name);
    }
    if (player.age <= 24) player.traits.emplace_back("젊은 피");
    // A 20-year-old with overall 60 gets both this trait and the one above.
    if (player.age <= 24 && player.primary_ovr <= 62) player.traits.emplace_back("육성 필요");
}

}  // namespace

// One point of one attribute moves the overall by far less than 1, so this cannot overshoot.
void SettleOnOverall(PlayerData& player, int overall) {
    // Both lever lists have seven entries. With different lengths the conditional would yield a
    // pointer, from which no span can be deduced.
    const std::span levers = player.IsPitcher() ? kPitcherLevers : kBatterLevers;
    SetOveralls(player);
    // Only an exact match ends the loop, so the wanted overall must be within reach of the levers.
    // A lever at its bound does not move, and the next one takes over.
    for (std::size_t turn = 0; player.primary_ovr != overall; ++turn) {
        Shift(player.stats, levers[turn % levers.size()], player.primary_ovr < overall ? 1 : -1);
        SetOveralls(player);
    }
}

void RatePlayer(PlayerData& player, int overall) {
    DrawAttributes(player, kAthleteCurves, overall);
    DrawAttributes(player, player.IsPitcher() ? kPitcherCurves : kBatterCurves, overall);
    // Has to come before the settling, because the leans themselves shift the overall.
    ApplyStyle(player);
    SettleOnOverall(player, overall);
    DrawBody(player);
    DrawRepertoire(player);
    ChooseTraits(player);
}
