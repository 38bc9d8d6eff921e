/*
 * Rates a player at a position by the mean of attributes picked for it, turns that rating into 0.5
 * to 5 dots, and takes dots off for positions further down his own list. The position's key
 * selects a rating function, `PositionSteps` finds how far down the list it is, and
 * `StandingAtSteps` joins the two into a pair that sorts by dots first and rating second. Pitching
 * roles follow a similar path with attribute sets of their own. Results are worked out afresh from
 * the player passed in, so they follow any change to his record.
 */
#include "engine/ratings/position_ratings.h"

#include "core/lists.h"
#include "core/numbers.h"
#include "core/text.h"
#include "data/records/positions.h"
#include "engine/ratings/player_scores.h"

namespace FreshLobbyRuntime {
namespace {

using S = PlayerStats;

// The nine ratings below lead from 0.5 to exactly this, 0.5 + 9 * 0.5, so `RatingToDots` needs no
// upper limit of its own.
constexpr float kMostDots = 5.0f;
// `StepsToLineupPositions` writes to this slot without looking the position up, so the last place
// of the lineup has to be the designated hitter.
static_assert(Positions::kLineup[kDesignatedHitterSlot] == Positions::kDesignatedHitter);
/// Each of these ratings, once reached, is worth another half dot. From the lowest up.
constexpr float kHalfDotRatings[] = {50.0f, 55.0f, 60.0f, 65.0f, 70.0f, 80.0f, 85.0f, 90.0f, 95.0f};

}  // namespace

bool IsPitcherPosition(std::string_view position) {
    return position == kAnyPitcherPosition || Positions::IsPitcher(position);
}

namespace {

float CatcherAbility(const PlayerData& player) {
    return MeanRating(player, {&S::catching, &S::throwing, &S::defense, &S::arm, &S::reflexes,
                               &S::focus, &S::judgement, &S::gameManagement});
}

float FirstBaseAbility(const PlayerData& player) {
    return MeanRating(
        player, {&S::catching, &S::defense, &S::power, &S::focus, &S::reflexes, &S::throwing});
}

float SecondBaseAbility(const PlayerData& player) {
    return MeanRating(player, {&S::defense, &S::throwing, &S::reflexes, &S::agility, &S::speed,
                               &S::judgement, &S::contact});
}

float ThirdBaseAbility(const PlayerData& player) {
    return MeanRating(player,
                      {&S::defense, &S::throwing, &S::arm, &S::reflexes, &S::power, &S::focus});
}

float ShortstopAbility(const PlayerData& player) {
    return MeanRating(player, {&S::defense, &S::throwing, &S::arm, &S::reflexes, &S::agility,
                               &S::speed, &S::judgement});
}

float LeftFieldAbility(const PlayerData& player) {
    return MeanRating(player,
                      {&S::defense, &S::speed, &S::reflexes, &S::throwing, &S::contact, &S::power});
}

float CenterFieldAbility(const PlayerData& player) {
    return MeanRating(
        player, {&S::defense, &S::speed, &S::reflexes, &S::agility, &S::judgement, &S::throwing});
}

float RightFieldAbility(const PlayerData& player) {
    return MeanRating(player,
                      {&S::defense, &S::throwing, &S::arm, &S::power, &S::reflexes, &S::speed});
}

/// A designated hitter fields nowhere, so his whole game as it stands today rates him: not the
/// overall he was created with, which a veteran's decline would leave him at.
float OverallAbility(const PlayerData& player) {
    return player.GetCurrentOverallRating();
}

}  // namespace

// The result is never null, so it can be called directly, and calling it for many players compares
// the key only once. "P" rates a man in his own role. A key for one particular role matches
// nothing here and gets the overall, so a caller who has such a role needs `PitcherRoleAbility`
// instead.
AbilityRule PositionAbilityRule(std::string_view position) {
    if (position == Positions::kCatcher) return CatcherAbility;
    if (position == Positions::kFirstBase) return FirstBaseAbility;
    if (position == Positions::kSecondBase) return SecondBaseAbility;
    if (position == Positions::kThirdBase) return ThirdBaseAbility;
    if (position == Positions::kShortstop) return ShortstopAbility;
    if (position == Positions::kLeftField) return LeftFieldAbility;
    if (position == Positions::kCenterField) return CenterFieldAbility;
    if (position == Positions::kRightField) return RightFieldAbility;
    return position == kAnyPitcherPosition ? PitcherAbility : OverallAbility;
}

float PositionAbility(const PlayerData& player, std::string_view position) {
    return PositionAbilityRule(position)(player);
}

float PitcherRoleAbility(const PlayerData& player, std::string_view role) {
    if (role == Positions::kReliever) {
        return MeanRating(player, {&S::control, &S::stuff, &S::breaking, &S::focus,
                                   &S::competitiveness, &S::pressure, &S::arm});
    }
    if (role == Positions::kCloser) {
        return MeanRating(player, {&S::stuff, &S::control, &S::focus, &S::pressure,
                                   &S::competitiveness, &S::clutch, &S::arm});
    }
    // The only set of the three with stamina and gameManagement, and the only one without
    // pressure. It is reached by any role other than the two tested above.
    return MeanRating(player, {&S::control, &S::stuff, &S::breaking, &S::gameManagement,
                               &S::stamina, &S::focus, &S::competitiveness, &S::arm});
}

float PitcherAbility(const PlayerData& player) {
    return PitcherRoleAbility(player, player.position);
}

// Pitchers are sent past `PositionAbility`, which would answer a pitching role's key with the
// overall rating.
float PositionPerformanceRating(const PlayerData& player) {
    return player.IsPitcher() ? PitcherAbility(player) : PositionAbility(player, player.position);
}

// A rating of 72 reaches five of the steps, 50 to 70, and gives 0.5 + 5 * 0.5 = 3 dots. The loop
// stops at the first step missed, which is right only while the steps ascend.
float RatingToDots(float rating) {
    float dots = kFewestPositionDots;
    for (const float step : kHalfDotRatings) {
        // Written as a negation so that a NaN rating stops at once with the fewest dots; `rating <
        // step` would be false for it at each step and hand it all five.
        if (!(rating >= step)) break;
        dots += 0.5f;
    }
    return dots;
}

// With shortstop as his own position and second and third base as alternatives, third base is at
// index 1 and so 2 steps away.
int PositionSteps(const PlayerData& player, std::string_view position) {
    if (player.position == position) return 0;
    const int alternative = IndexOf(player.alt_positions, position);
    return alternative < 0 ? kUnlistedPosition : alternative + 1;
}

namespace {

/// The place of a position in the lineup, or -1.
int LineupSlotOf(std::string_view position) {
    return IndexWhere(Positions::kLineup,
                      [&](std::string_view place) { return IsSameCode(place, position); });
}

}  // namespace

LineupSteps StepsToLineupPositions(const PlayerData& player) {
    LineupSteps steps;
    steps.fill(kUnlistedPosition);
    // From the last alternative back, so that the first listing of a position is the one kept.
    for (int alternative = Count(player.alt_positions) - 1; alternative >= 0; --alternative) {
        // A code outside the lineup has slot -1 and must not be used as an index.
        if (const int slot = LineupSlotOf(player.alt_positions[alternative]); slot >= 0)
            steps[slot] = alternative + 1;
    }
    // Comes after the alternatives so that his own position stays at 0 even if it is listed among
    // them again.
    if (const int slot = LineupSlotOf(player.position); slot >= 0) steps[slot] = 0;
    steps[kDesignatedHitterSlot] = 0;
    return steps;
}

// A base of 3.5 dots at 2 steps leaves 1.5. A base of 1 at 2 steps would be -1 and is held at 0.5.
// Negative steps are tested first, since subtracting `kUnlistedPosition` would add a dot.
float DotsAtSteps(float baseDots, int steps) {
    return steps < 0 ? kFewestPositionDots
                     : Clamp(baseDots - steps, kFewestPositionDots, kMostDots);
}

// The empty key is tested first because `PositionSteps` would count it as his own position, 0
// steps away, for a player whose record has no position either.
float ApplyPositionPenalty(const PlayerData& player, std::string_view position, float baseDots) {
    return position.empty() ? kFewestPositionDots
                            : DotsAtSteps(baseDots, PositionSteps(player, position));
}

float PositionSuitabilityDots(const PlayerData& player, std::string_view position) {
    return PositionStanding(player, position).first;
}

namespace {

/// A pitcher's dots in the role, and his ability in it.
std::pair<float, float> RoleStanding(const PlayerData& player, std::string_view role) {
    const float ability = PitcherRoleAbility(player, role);
    // The distance from his own role lowers only the dots. The ability beside them stays whole.
    return {ApplyPositionPenalty(player, role, RatingToDots(ability)), ability};
}

}  // namespace

float PitcherSuitabilityDots(const PlayerData& player, std::string_view role) {
    return RoleStanding(player, role).first;
}

// Only the dots carry the penalty, and the plain rating settles ties: at 0 steps, ratings of 81
// and 84 both have 3.5 dots, and the 84 sorts higher.
std::pair<float, float> StandingAtSteps(float ability, int steps) {
    // An unlisted position has the fewest dots, however good he is there.
    return {steps < 0 ? kFewestPositionDots : DotsAtSteps(RatingToDots(ability), steps), ability};
}

std::pair<float, float> PositionStanding(const PlayerData& player, std::string_view position) {
    // Lineups weigh every batter at every position: the ability is worked out once for both.
    // Every batter may be the designated hitter, as if it were his own position.
    const int steps = position == Positions::kDesignatedHitter ? 0
                      : position.empty()                       ? kUnlistedPosition
                                                               : PositionSteps(player, position);
    return StandingAtSteps(PositionAbility(player, position), steps);
}

// A pitcher who does not list the starter's role falls to 0.5 dots but keeps his starting rating
// in the pair, so such pitchers still sort among themselves by how well they would start.
std::pair<float, float> StarterStanding(const PlayerData& player) {
    return RoleStanding(player, Positions::kStarter);
}

Color PositionSlotOutlineColor(const PlayerRef& player, std::string_view position, Color clubColor,
                               Color goodColor) {
    constexpr Color kGreen = Color::Bytes(74, 220, 97);
    constexpr Color kYellow = Color::Bytes(241, 217, 79);
    constexpr Color kOrange = Color::Bytes(244, 143, 53);
    constexpr Color kRed = Color::Bytes(232, 76, 70);
    if (!player) return clubColor;
    // Tested before his own position, so even a player recorded as a designated hitter gets this
    // colour and not green.
    if (position == Positions::kDesignatedHitter) return goodColor;
    if (position == player->position) return kGreen;
    const int alternative = IndexOf(player->alt_positions, position);
    if (alternative < 0) return kRed;
    // Only the first alternative is yellow; each later one is orange, however far down the list.
    return alternative == 0 ? kYellow : kOrange;
}

}  // namespace FreshLobbyRuntime
