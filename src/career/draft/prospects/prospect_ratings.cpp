/*
 * Turns one talent level and a shared random stream into a prospect's attributes, pitch values and
 * overall ratings. The hitter and pitcher builders draw their skills through `DraftRating`, add
 * what the position brings, derive related skills from those already drawn, and finish with the
 * same general traits. Pitch names and pitch values are worked out from the finished attributes,
 * and the overalls read the whole player, so they belong at the end. The drawing steps share the
 * caller's `DraftRandom`, so one draw more or less shifts what follows.
 */
#include "career/draft/prospects/prospect_ratings.h"

#include "core/numbers.h"
#include "core/text.h"
#include "data/records/overalls.h"
#include "data/records/positions.h"

namespace SeasonSimulationStore {
namespace {

/// Draws attributes for one level of talent.
struct DraftRating {
    float quality;
    // A reference, so that each call advances the caller's stream instead of repeating the same
    // luck from a copy.
    DraftRandom& rng;

    /// The point between `low` and `high` that the talent reaches, give or take `spread`.
    int operator()(int low, int high, int spread) const {
        const int luck = rng.RandRange(-spread, spread + 1);
        // With quality 0.5, `rating(38, 76, 7)` centres on 19 + 38 = 57 and luck moves it by up to
        // 7. Bonuses that callers add to the result are outside this clamp.
        return ClampInt((high - low) * quality + low + luck, 20, 95);
    }
};

// `Count` is not a profile but the number of them, used as the bound of the draw. A drawn number
// is cast straight to a profile, so reordering the names changes who gets which.
enum class BattingProfile { Slugger, TableSetter, Glove, AllRound, FreeSwinger, Runner, Count };

struct HitterBonuses {
    int contact = 0;
    int power = 0;
    int eye = 0;
    int speed = 0;
    int defense = 0;
};

/// A profile's bonus takes the place of the position's; the two never add up.
HitterBonuses DrawHitterBonuses(std::string_view position, DraftRandom& rng) {
    HitterBonuses bonuses;
    if (IsOneOf(position, {Positions::kFirstBase, Positions::kDesignatedHitter})) bonuses.power = 9;
    if (IsOneOf(position, {Positions::kCenterField, Positions::kShortstop})) bonuses.speed = 8;
    if (IsOneOf(position, {Positions::kCatcher, Positions::kShortstop, Positions::kCenterField})) {
        bonuses.defense = 9;
    }
    // A case assigns only the fields it names, and the rest of the position's bonus stays: a first
    // baseman drawn as `TableSetter` has contact 7, eye 6 and still power 9, while as `Slugger` he
    // has power 10, not 19.
    switch (static_cast<BattingProfile>(rng.NextBelow(static_cast<int>(BattingProfile::Count)))) {
        case BattingProfile::Slugger:
            bonuses.power = 10;
            break;
        case BattingProfile::TableSetter:
            bonuses.contact = 7;
            bonuses.eye = 6;
            break;
        case BattingProfile::Glove:
            bonuses.defense = 9;
            break;
        case BattingProfile::FreeSwinger:
            bonuses.contact = -5;
            bonuses.eye = -7;
            break;
        case BattingProfile::Runner:
            bonuses.speed = 8;
            break;
        // `AllRound` ends up here and keeps just what the position gave.
        default:
            break;
    }
    return bonuses;
}

// Both builders call this last, so a draw added here leaves the same prospect's skills alone but
// shifts whatever is drawn after him.
void FillGeneralDraftStats(PlayerStats& stats, float quality, DraftRandom& rng) {
    const DraftRating rating{quality, rng};
    stats.height = 173 + rng.RandRange(0, 22);
    stats.weight = 72 + rng.RandRange(0, 28);
    stats.reputation = rating(28, 66, 8);
    stats.professionalism = rating(36, 72, 8);
    stats.consistency = rating(34, 70, 9);
    stats.pressure = rating(34, 72, 9);
    // Falls as talent rises: before luck it is about 47.7 at quality 0.18 and 38.3 at 0.90.
    stats.injuryFrequency = ClampInt(quality * -13.0f + 50.0f + rng.RandRange(-9, 10), 24, 70);
    stats.adaptability = rating(36, 72, 8);
}

/// Relievers throw harder than starters, who must last, and a closer hardest of all: so the clubs'
/// own leagues were made, and so each draft class keeps them.
int StuffBonus(std::string_view position) {
    // From a drawn 60, a starter ends at 58, a closer at 68 and any other position at 64.
    if (position == Positions::kStarter) return -2;
    return position == Positions::kCloser ? 8 : 4;
}

int StaminaBonus(std::string_view position) {
    // The trade runs the other way here: a drawn 57 becomes 69 for a starter, 51 for a closer and
    // 48 for the rest.
    if (position == Positions::kStarter) return 12;
    return position == Positions::kCloser ? -6 : -9;
}

}  // namespace

int ClampInt(float value, int low, int high) {
    return Clamp(RoundToInt(value), low, high);
}

PlayerStats CreateDraftHitterStats(std::string_view position, float quality, DraftRandom& rng) {
    const DraftRating rating{quality, rng};
    const HitterBonuses bonus = DrawHitterBonuses(position, rng);
    const bool catcher = position == Positions::kCatcher;
    const bool longThrow =
        catcher || IsOneOf(position, {Positions::kRightField, Positions::kThirdBase});
    const bool heavy =
        catcher || IsOneOf(position, {Positions::kFirstBase, Positions::kDesignatedHitter});

    PlayerStats stats;
    // The bonus goes inside the outer clamp, so even a `FreeSwinger` with -5 keeps a contact of at
    // least 28.
    stats.contact = Clamp(bonus.contact + rating(38, 76, 7), 28, 83);
    stats.power = Clamp(bonus.power + rating(34, 76, 8), 25, 86);
    stats.eye = Clamp(bonus.eye + rating(35, 74, 7), 26, 82);
    // Few batters bunt well, and the best of them are not the best batters: the clubs' own
    // leagues were made so, with first-teamers who bunt at about 35 whatever their bat. A class
    // drawn like its other skills would bunt at 60 by the first round, and twenty drafts on every
    // lineup would bunt three times as often.
    stats.bunt = rating(24, 40, 8);
    stats.defense = Clamp(bonus.defense + rating(38, 76, 7), 28, 88);
    // Reads `defense`, which must be set by now. A catcher's value follows it and stays at 52 or
    // more; other positions get a low rating of their own.
    stats.catching =
        catcher ? Clamp(stats.defense + rng.RandRange(0, 9), 52, 90) : rating(25, 48, 7);
    // `defense` already holds its bonus, so that bonus reaches the throw as well, and `arm` is
    // built on this value in turn.
    stats.throwing = Clamp(stats.defense + rng.RandRange(-3, 8) + (longThrow ? 5 : 0), 30, 88);
    stats.pickoff = rating(20, 38, 5);
    stats.control = rating(20, 36, 5);
    stats.stuff = rating(20, 36, 5);
    stats.breaking = rating(20, 36, 5);
    // Contact and eye must be final here. The integer division drops a half: 57 and 54 give 55
    // before luck.
    stats.focus = Clamp(rng.RandRange(-5, 6) + (stats.contact + stats.eye) / 2, 30, 84);
    stats.judgement =
        ClampInt(stats.eye * 0.7f + stats.contact * 0.3f + rng.RandRange(-5, 6), 30, 84);
    stats.clutch = rating(38, 76, 8);
    stats.competitiveness = rating(42, 78, 8);
    stats.leadership = rating(32, 62, 8);
    stats.teamwork = rating(38, 68, 8);
    stats.aggression = rating(38, 78, 8);
    stats.gameManagement = rating(32, 64, 8) + (catcher ? 8 : 0);
    // Must precede `reflexes` and `agility`, which mix speed with defense and so inherit both
    // bonuses.
    stats.speed = Clamp(bonus.speed + rating(36, 76, 9) - (heavy ? 6 : 0), 26, 88);
    stats.reflexes = Clamp(rng.RandRange(-5, 6) + (stats.speed + stats.defense) / 2, 30, 86);
    stats.arm = Clamp(stats.throwing + rng.RandRange(-3, 5), 30, 90);
    stats.agility =
        ClampInt(stats.speed * 0.62f + stats.defense * 0.38f + rng.RandRange(-5, 6), 30, 88);
    stats.stamina = rating(42, 74, 8);
    stats.flexibility = rating(38, 72, 9);
    FillGeneralDraftStats(stats, quality, rng);
    return stats;
}

PlayerStats CreateDraftPitcherStats(std::string_view position, float quality, DraftRandom& rng) {
    const DraftRating rating{quality, rng};
    PlayerStats stats;
    stats.control = rating(39, 73, 6);
    // The position's bonus reaches `throwing` and `arm` further down, and later the fastball,
    // because each is derived from this value.
    stats.stuff = rating(42, 78, 7) + StuffBonus(position);
    stats.breaking = rating(40, 76, 7);
    stats.pickoff = rating(38, 66, 8);
    stats.focus = rating(40, 72, 7);
    stats.judgement = rating(38, 70, 7);
    stats.clutch = rating(39, 73, 8) + (position == Positions::kCloser ? 5 : 0);
    stats.competitiveness = rating(44, 78, 7);
    stats.leadership = rating(34, 62, 8);
    stats.teamwork = rating(38, 68, 7);
    stats.aggression = rating(42, 78, 8);
    stats.gameManagement = rating(38, 72, 7);
    stats.throwing = Clamp(stats.stuff + rng.RandRange(-4, 5), 40, 82);
    stats.arm = Clamp(stats.throwing + rng.RandRange(-3, 5), 40, 84);
    stats.stamina = Clamp(StaminaBonus(position) + rating(42, 72, 8), 30, 86);
    stats.speed = rating(35, 60, 9);
    stats.reflexes = rating(38, 66, 8);
    stats.agility = rating(36, 64, 8);
    stats.flexibility = rating(42, 72, 9);
    stats.defense = rating(36, 60, 7);
    stats.catching = rating(22, 36, 5);
    stats.contact = rating(24, 40, 6);
    stats.power = rating(24, 42, 6);
    stats.bunt = rating(28, 50, 7);
    stats.eye = rating(25, 42, 6);
    FillGeneralDraftStats(stats, quality, rng);
    return stats;
}

std::vector<std::string> DraftPitchTypes(const PlayerStats& stats, DraftRandom& rng) {
    // Breaking of 58 still gives the curve, 59 the slider. With the three separate chances below,
    // the list has two to five names.
    std::vector<std::string> pitches = {"직구", stats.breaking > 58 ? "슬라이더" : "커브"};
    if (rng.Chance(0.55)) pitches.emplace_back("체인지업");
    if (rng.Chance(0.30)) pitches.emplace_back("커터");
    if (rng.Chance(0.22)) pitches.emplace_back("스플리터");
    return pitches;
}

void ApplyDraftPitchValues(PlayerData& pitcher, DraftRandom& rng) {
    const PlayerStats& stats = pitcher.stats;
    // Dividing by 2.0f keeps the half: stuff 65 and breaking 60 give 62.5.
    const float hardBreak = (stats.stuff + stats.breaking) / 2.0f;
    const float softBreak = (stats.control + stats.breaking) / 2.0f;
    const float command = (stats.control + stats.stuff) / 2.0f;
    // A failed chance gives 0 and skips the second draw, so the number of draws varies from
    // pitcher to pitcher.
    const auto extraPitch = [&rng](double chance, float base, int best) {
        return rng.Chance(chance) ? ClampInt(base + rng.RandRange(-5, 6), 0, best) : 0;
    };
    pitcher.fastball = Clamp(stats.stuff + rng.RandRange(-3, 6), 42, 86);
    // The fastball and slider are rated for every pitcher; the seven pitches below depend on
    // chance.
    pitcher.slider = ClampInt(hardBreak + rng.RandRange(-4, 6), 0, 84);
    pitcher.curve = extraPitch(0.52, static_cast<float>(stats.breaking), 82);
    pitcher.changeup = extraPitch(0.46, softBreak, 80);
    pitcher.cutter = extraPitch(0.28, command, 80);
    pitcher.two_seam = extraPitch(0.18, command, 78);
    pitcher.sinker = extraPitch(0.16, softBreak, 78);
    pitcher.splitter = extraPitch(0.20, command, 80);
    pitcher.forkball = extraPitch(0.06, hardBreak, 78);
}

void RecomputeDraftOveralls(PlayerData& player) {
    const Overalls overalls = ComputeOveralls(player);
    player.pitcher_ovr = ClampInt(overalls.pitcher, 35, 84);
    player.batter_ovr = ClampInt(overalls.batter, 35, 84);
    player.fielding_ovr = ClampInt(overalls.fielding, 35, 86);
    player.runner_ovr = ClampInt(overalls.runner, 35, 86);
    // Copied after the clamps above, so it lies between 35 and 84 for either kind of player.
    player.primary_ovr = player.IsPitcher() ? player.pitcher_ovr : player.batter_ovr;
}

}  // namespace SeasonSimulationStore
